#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
}

namespace Scripts::AI::Brains
{
    // One reusable step of a computer unit's turn (move, attack, wait, cast). Keeps no state
    // between calls, so one instance may serve any unit and turn.
    class IGameAction
    {
    public:
        virtual ~IGameAction() = default;
        virtual Engine::Task<void> Action(External_Assets::HexCombat::Scripts::Core::BattleContext& battleContext,
                                          Engine::CancellationToken cancellationToken) = 0;
    };
} // namespace Scripts::AI::Brains
