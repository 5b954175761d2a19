#pragma once

#include "engine/core/Event.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/MapOverlays.h"
#include "game/Map/MapScreenData.h"

#include <functional>

namespace Scripts::Runtime::Screens
{
    // The screen's panels of widgets.
    struct MapControlPanels
    {
        // Parent of the right-hand widgets.
        Engine::ObjectRef<Engine::SceneObject> RightPanel;
    };

    // The map navigation screen: loads and shows the map of its set-up through the map service
    // and tells its opener when the map is left.
    class MapScreen : public Korvel::Framework::Screens::ScreenView<MapScreen, MapScreenData>,
                      public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/MapScreen";

        // Raised with the screen each time it is shown.
        static Engine::Event<MapScreen*>& OnShowed();

        MapControlPanels ControlPanels;
        Engine::ObjectRef<MapOverlays> Overlays;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    protected:
        Engine::Task<> OnSetupBeforeShow(MapScreenData data) override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        Map::IMapService* m_MapService = nullptr;
        std::function<void()> m_OnMapLeft;
    };
} // namespace Scripts::Runtime::Screens
