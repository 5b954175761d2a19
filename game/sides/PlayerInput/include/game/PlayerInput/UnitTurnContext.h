#pragma once

#include "engine/async/CancellationToken.h"
#include "game/Combat/IUnit.h"

#include <optional>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // The play of the current unit, shared by the brain and its input states.
    class UnitTurnContext
    {
    public:
        // The cells the playing unit can move to now; none until the first play.
        std::optional<CellList> PathsInRange;
        // The enemies it can attack from where it stands or after moving; none until the first play.
        std::optional<std::vector<IUnit*>> PossibleTargets;
        // A move or an attack of the unit is in progress.
        bool WaitForAction = false;
        // No more input for this unit: the grid must be cleaned.
        bool InputFinished = false;
        // The unit's play is over.
        bool TurnFinished = false;
        // The token of the current play, handed to moves, attacks and casts.
        Engine::CancellationToken CancellationToken;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
