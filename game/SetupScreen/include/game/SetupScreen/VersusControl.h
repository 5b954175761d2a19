#pragma once

#include "framework/Screens/ScreenWidget.h"

namespace Scripts::UI::SetupScreen
{
    // The battle hub's versus control: opens the test-battle set-up screen on top of the stack
    // of the screen it is a widget of.
    class VersusControl : public Engine::Behaviour<VersusControl, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        // Bound to the control's button.
        void Open();
    };
} // namespace Scripts::UI::SetupScreen
