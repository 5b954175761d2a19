#pragma once

#include "game/Map/IMapService.h"

#include <functional>

namespace Scripts::Runtime::Screens
{
    // What the map screen is shown with.
    struct MapScreenData
    {
        Map::MapLoadSetup MapSetup;
        bool ForceMapReload = false;
        bool Navigation = true;
        std::function<void()> OnMapLeft;
        bool SetUiVisible = true;
        bool SetPlusButtonsVisible = true;
    };
} // namespace Scripts::Runtime::Screens
