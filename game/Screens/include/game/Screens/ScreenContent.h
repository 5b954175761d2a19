#pragma once

namespace Scripts::Runtime::Screens
{
    // The screen templates that exist so far (the battle hub) and the screen registry's record class.
    void RegisterScreenContent();
} // namespace Scripts::Runtime::Screens
