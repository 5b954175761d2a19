#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Map/Data/MapDataCollection.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Map::Data
{
    // The player's saved progress on every map, one record per map id.
    class IMapDataManager : public Korvel::Framework::Core::IService,
                            public Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<
                                std::shared_ptr<MapDataCollection>, std::shared_ptr<MapDataCollection>>,
                            public Boothstrap::IInitializableContext,
                            public Korvel::Framework::Core::IStarteable,
                            public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(IMapDataManager, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable, Korvel::Framework::Core::IUpdateable);

        using Record = std::shared_ptr<MapDataCollection>;

        // Raised once the start-up load is done.
        virtual Engine::Event<>& OnLoaded() = 0;
        virtual int32_t PlayingMap() const = 0;
        virtual float ZoomAmount() const = 0;
        // The table's own record (edits are edits of the saved state), or null.
        virtual MapData* LoadMap(int32_t mapId) = 0;
        virtual void SetCurrentMap(int32_t mapId) = 0;
        virtual void SetMapZoom(float zoomAmount) = 0;
        // Replaces or adds the record under its MapId and saves at once.
        virtual void SaveData(const MapData& data) = 0;
        virtual void DeleteData(int32_t mapId) = 0;
        virtual std::vector<MapData> GetLoadedMaps() const = 0;
    };
} // namespace Scripts::Runtime::Map::Data
