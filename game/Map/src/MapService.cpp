#include "game/Map/MapService.h"

#include "engine/log/Log.h"

namespace Scripts::Runtime::Map
{
    void MapService::Initialize(Boothstrap::IZelvanGameContext&)
    {
        Engine::Console::Info("map: the real service would load the maps of the world and their saved states; "
                              "no maps yet (stand-in)");
    }
} // namespace Scripts::Runtime::Map
