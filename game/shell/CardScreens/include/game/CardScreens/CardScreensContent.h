#pragma once

namespace Scripts::Runtime::CardScreens
{
    // The card screen's template, and its tab in the battle hub's navigation bar (the hub's
    // template is registered before this is called).
    void RegisterCardScreensContent();
} // namespace Scripts::Runtime::CardScreens
