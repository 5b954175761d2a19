#pragma once

#include "framework/Screens/ScreenView.h"
#include "game/Screens/MapScreenData.h"

namespace Scripts::Runtime::Screens
{
    // The map navigation screen, shown with the map to load. So far only its class exists: the
    // command service tells it apart when it comes on top.
    class MapScreen : public Korvel::Framework::Screens::ScreenView<MapScreen, MapScreenData>
    {
    protected:
        Engine::Task<> OnSetupBeforeShow(MapScreenData data) override
        {
            (void)data;
            return Engine::Task<>::CompletedTask();
        }
    };
} // namespace Scripts::Runtime::Screens
