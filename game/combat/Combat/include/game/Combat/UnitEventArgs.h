/*
 * Plain data records handed to listeners of unit events, with no behaviour of their own. Units and
 * cells are only forward-declared and held as raw pointers, so a record neither owns them nor
 * keeps them alive.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/Combat/AttackResult.h"

#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;

    namespace Grid
    {
        class Cell;
    }

    // The payloads of the battle unit's events; the unit itself is the sender.

    struct AttackEventArgs
    {
        IUnit* Attacker = nullptr;
        IUnit* Defender = nullptr;
        AttackResultPtr Damage;
    };

    // Has no field for the dead unit, since that is the sender.
    struct UnitDiedEventArgs
    {
        // The killing result.
        AttackResultPtr Damage;
    };

    struct UnitCombatEffectEventArgs
    {
        IUnit* Target = nullptr;
        std::string Caption;
        Engine::Color Color;
    };

    struct MovementEventArgs
    {
        Grid::Cell* OriginCell = nullptr;
        Grid::Cell* DestinationCell = nullptr;
        // The list belongs to the record, the cells in it do not.
        std::vector<Grid::Cell*> Path;
        bool StillMoving = false;
    };

    struct TargetPreviewArgs
    {
        IUnit* Target = nullptr;
        AttackPreview Preview;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
