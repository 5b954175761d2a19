#pragma once

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::AdventureScreens
{
    // The name of the map screen's button that opens the adventure map's info popup.
    inline constexpr const char* AdventureMapInfoButtonName = "AdventureMapInfoButton";
    // The name of the map screen's button that opens the adventure shop.
    inline constexpr const char* AdventureShopButtonName = "AdventureShopButton";

    // Files the adventure's popup templates and lets scene documents place the finishing object
    // and the perk spot. Once per run is enough; again does no harm.
    void RegisterAdventureScreensContent();

    // Makes the map screen's adventure info and shop buttons (button objects of those names, which
    // the map screen shows on the adventure map only) open the info popup and the shop.
    void AttachAdventureMapButtons(Engine::SceneObject* mapScreen);
} // namespace Scripts::Runtime::AdventureScreens
