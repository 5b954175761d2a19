#pragma once

#include "game/PlayerArmy/IPlayerArmy.h"

namespace Scripts::Runtime::Screens
{
    class ColorizeComponent;
}

namespace Scripts::UI::Prefabs
{
    // Colours the parts in the colour of the stack's faction; a stack without one, or no parts,
    // leaves them as they are.
    void ShowStackFaction(Scripts::Runtime::Screens::ColorizeComponent* colors,
                          const Scripts::Runtime::Player::ArmyStackCard& card);
} // namespace Scripts::UI::Prefabs
