#include "game/Map/MapScreen.h"

#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Screens
{
    Engine::Event<MapScreen*>& MapScreen::OnShowed()
    {
        static Engine::Event<MapScreen*> event;
        return event;
    }

    void MapScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
        // The screen still shows and reports leaving; it only has no map to load.
        if (m_MapService == nullptr)
            LoggingConfiguration::GetLogger<MapScreen>().Error(
                "No map service (IMapService) is registered: the map screen shows no map.");
    }

    void MapScreen::DeInitialize()
    {
        m_MapService = nullptr;
    }

    Engine::Task<> MapScreen::OnSetupBeforeShow(MapScreenData data)
    {
        m_OnMapLeft = data.OnMapLeft;
        if (m_MapService == nullptr || data.MapSetup.Map == nullptr)
            co_return;
        // The map already there stays, unless a reload is asked for.
        if (data.ForceMapReload || m_MapService->LoadedMapId() != data.MapSetup.Map->Id)
            co_await m_MapService->LoadMapAsync(data.MapSetup, DestroyToken());
    }

    void MapScreen::OnShow(bool isOnTop)
    {
        if (m_MapService != nullptr && m_MapService->LoadedMapId() != -1)
            m_MapService->ShowMap();
        OnShowed().Invoke(this);
        (void)isOnTop;
    }

    void MapScreen::OnHide(bool stayOnStack, bool isOnTop)
    {
        (void)isOnTop;
        if (m_MapService != nullptr)
            m_MapService->HideMap();
        if (stayOnStack)
            return;
        // Closed: the player has left the map.
        if (std::function<void()> onMapLeft = std::move(m_OnMapLeft))
            onMapLeft();
    }
} // namespace Scripts::Runtime::Screens
