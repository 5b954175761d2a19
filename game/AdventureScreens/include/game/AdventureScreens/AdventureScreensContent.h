#pragma once

namespace Scripts::Runtime::AdventureScreens
{
    // Files the adventure's popup templates and lets scene documents place the finishing object
    // and the perk spot. Once per run is enough; again does no harm.
    void RegisterAdventureScreensContent();
} // namespace Scripts::Runtime::AdventureScreens
