#pragma once

namespace Scripts::Runtime::Screens
{
    // The screen templates that exist so far (the battle hub and the battle result popup).
    void RegisterScreenContent();
} // namespace Scripts::Runtime::Screens
