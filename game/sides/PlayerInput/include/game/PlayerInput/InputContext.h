#pragma once

#include "game/PlayerInput/Input.h"

namespace Scripts::Runtime::Spells
{
    class DynamicHeroSpell;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // The player's pending taps and the cancel flag, shared by the brain and its input states.
    class InputContext
    {
    public:
        Input<Grid::Cell*> ClickedCell;
        Input<IUnit*> ClickedUnit;
        Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*> ClickedSpell;
        // Set by a touch on a control of the combat screen, or by a state that cannot use a tap.
        bool CancelAction = false;

        void Clear()
        {
            ClickedCell.Flush();
            ClickedUnit.Flush();
            ClickedSpell.Flush();
            CancelAction = false;
        }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
