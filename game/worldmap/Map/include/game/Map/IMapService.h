#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector3.h"
#include "framework/Core/IService.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionMap.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapLoadSetup.h"
#include "game/Map/MapState.h"
#include "game/Map/MapStateSequence.h"
#include "game/Settings/MapDefinition.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Scripts::Runtime::Settings
{
    class MapSettingsCollection;
}

namespace Scripts::Runtime::Map
{
    class IWorldMap;

    // The service through which the rest of the game works with world maps.
    // It is also the loaded map as its objects' behaviours see it (Interaction::IInteractionMap).
    class IMapService : public Interaction::IInteractionMap,
                        public Boothstrap::IInitializableContext,
                        public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(IMapService, Interaction::IInteractionMap, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IUpdateable);

        // -1 when no map is loaded.
        virtual int32_t LoadedMapId() const = 0;
        virtual MapInstance* CurrentMap() const = 0;
        virtual IWorldMap* LoadedMap() const = 0;
        // Unloads the current map and loads the requested one.
        virtual Engine::Task<void> LoadMapAsync(MapLoadSetup loadSetup, Engine::CancellationToken token) = 0;
        // Erases every saved state of a map.
        virtual Engine::Task<void> ClearMapAsync(int32_t mapId, Engine::CancellationToken token) = 0;
        // Gives a never-entered map its full saved record.
        virtual Engine::Task<void> UnlockMapAsync(int32_t mapId, Engine::CancellationToken token) = 0;
        virtual void ShowMap() = 0;
        virtual void HideMap() = 0;
        virtual bool ClaimProgressReward(int32_t index) = 0;
        // The states of the listed maps (hidden ones left out), made as the walk reaches them; a
        // newly unlocked map without a record gets a placeholder once the walk moves past it.
        virtual MapStateSequence GetMaps(const std::vector<MapDefinition*>& settings,
                                         std::span<const int32_t> newMapIDs) = 0;
        virtual MapStateSequence GetMaps(const std::vector<MapDefinition*>& settings, int32_t newMapUnlock) = 0;
        virtual MapState GetMap(int32_t id) = 0;
        virtual Settings::MapSettingsCollection* GetMapCollection(int32_t mapId) const = 0;
        virtual void MovePlayerToOrigin() = 0;
        virtual bool IsPlayerInWater() const = 0;
        // Saves the loaded map's record.
        virtual void SetIsPlayerInWater(bool inWater) = 0;
        // False when no map is loaded.
        virtual bool IsMovementRestricted() const = 0;
        virtual bool IsVipGate(int32_t objectId) const = 0;
        // The highest-ranked map with a saved record, or null.
        virtual MapDefinition* GetMaxRankMapIdReached() const = 0;
    };
} // namespace Scripts::Runtime::Map
