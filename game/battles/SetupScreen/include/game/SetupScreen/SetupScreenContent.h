#pragma once

namespace Scripts::UI::SetupScreen
{
    // The set-up screen's template, and the versus control added to the battle hub's template
    // (registered before this is called); the control opens the set-up screen.
    void RegisterSetupScreenContent();
} // namespace Scripts::UI::SetupScreen
