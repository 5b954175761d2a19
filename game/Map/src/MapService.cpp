/*
 * Answers the map service's calls by reporting each one under the "map" tag, without loading,
 * saving or moving anything. The asynchronous calls finish without waiting, so a caller that
 * awaits them goes straight on. Only the map lists carry real content, built from the definitions
 * passed in.
 */
#include "game/Map/MapService.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

#include <string>

namespace Scripts::Runtime::Map
{
    void MapService::Initialize(Boothstrap::IZelvanGameContext&)
    {
        Boothstrap::StandIns::Say("map", "the real service would load the maps of the world and their saved states; "
                                         "no maps yet (stand-in)");
    }

    Engine::Task<void> MapService::LoadMapAsync(MapLoadSetup loadSetup, Engine::CancellationToken)
    {
        // A setup without a map is reported as map -1 instead of being dereferenced.
        Boothstrap::StandIns::Say("map", "the real service would load map " +
                                             std::to_string(loadSetup.Map != nullptr ? loadSetup.Map->Id : -1) +
                                             " (stand-in: nothing is loaded)");
        // With no co_await in the body, this statement is what makes the function a coroutine; the
        // same holds for the two tasks below.
        co_return;
    }

    Engine::Task<void> MapService::ClearMapAsync(int32_t mapId, Engine::CancellationToken)
    {
        Boothstrap::StandIns::Say("map", "the real service would clear the saved state of map " +
                                             std::to_string(mapId) + " (stand-in)");
        co_return;
    }

    Engine::Task<void> MapService::UnlockMapAsync(int32_t mapId, Engine::CancellationToken)
    {
        Boothstrap::StandIns::Say("map", "the real service would unlock map " + std::to_string(mapId) + " (stand-in)");
        co_return;
    }

    void MapService::ShowMap()
    {
        Boothstrap::StandIns::Say("map", "the real service would show the loaded map");
    }

    void MapService::HideMap()
    {
        Boothstrap::StandIns::Say("map", "the real service would hide the loaded map");
    }

    bool MapService::ClaimProgressReward(int32_t index)
    {
        Boothstrap::StandIns::Say("map", "the real service would claim progress reward " + std::to_string(index) +
                                             " of the loaded map; no map is loaded (stand-in)");
        // False tells the caller that no reward was granted, whatever the index.
        return false;
    }

    std::vector<MapState> MapService::GetMaps(const std::vector<MapDefinition*>& settings, std::span<const int32_t>)
    {
        // The int argument selects the other overload, which ignores its value, so both forms give
        // the same list.
        return GetMaps(settings, -1);
    }

    std::vector<MapState> MapService::GetMaps(const std::vector<MapDefinition*>& settings, int32_t)
    {
        Boothstrap::StandIns::Say("map", "the real service would list the maps with their saved states (stand-in: "
                                         "no saved states)");
        std::vector<MapState> states;
        // Null and hidden definitions are skipped and the order is kept: from A, null, a hidden B
        // and C come the states of A and C.
        for (MapDefinition* map : settings)
            if (map != nullptr && !map->Hidden)
            {
                MapState state;
                // The state points at the caller's definition, which must outlive it; the other
                // members keep their defaults.
                state.Definition = map;
                states.push_back(state);
            }
        return states;
    }

    MapState MapService::GetMap(int32_t id)
    {
        Boothstrap::StandIns::Say("map", "the real service would give the state of map " + std::to_string(id));
        // The id only goes into the message; the state returned is a default one for any id.
        return {};
    }

    void MapService::MovePlayerToPosition(Engine::Vector3)
    {
        Boothstrap::StandIns::Say("map", "the real service would move the hero on the loaded map");
    }

    void MapService::MovePlayerToOrigin()
    {
        Boothstrap::StandIns::Say("map", "the real service would move the hero to the map's origin");
    }

    void MapService::SetIsPlayerInWater(bool)
    {
        Boothstrap::StandIns::Say("map", "the real service would save the hero's water state on the loaded map");
    }
} // namespace Scripts::Runtime::Map
