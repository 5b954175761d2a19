#include "game/Map/MapService.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Map
{
    void MapService::Initialize(Boothstrap::IZelvanGameContext&)
    {
        Boothstrap::StandIns::Say("map", "the real service would load the maps of the world and their saved states; "
                                         "no maps yet (stand-in)");
    }
} // namespace Scripts::Runtime::Map
