#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Map/IMapService.h"

namespace Scripts::Runtime::Map
{
    // The map service as far as the start needs it: it is there. The maps themselves come
    // with the world map.
    class MapService final : public IMapService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(MapService, IMapService, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
    };
} // namespace Scripts::Runtime::Map
