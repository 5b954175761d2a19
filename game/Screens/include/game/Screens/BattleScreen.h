#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens
{
    // The game's main screen, the battle hub: the first screen shown and the bottom of the stack.
    // So far it shows the game's name and the arena panel.
    class BattleScreen : public Korvel::Framework::Screens::ScreenView<BattleScreen>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/BattleScreen";
    };
} // namespace Scripts::Runtime::Screens
