/*
 * Stands in for the map service in tests, with its whole state in public fields. Loading, showing
 * and hiding append a line to Log in call order, and loading also moves Loaded, which LoadedMapId
 * answers. GetMap looks in Data, while the GetMaps overloads give an empty sequence whatever Data
 * holds. The remaining calls do nothing or return a fixed value.
 */
#pragma once

#include "game/Map/IMapService.h"
#include "game/Map/MapSettings.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Map::Testing
{
    // A map service that loads nothing: it writes down what it is asked to load, show and hide,
    // and answers the saved records it holds by map id. Tests set the fields they need.
    class MapServiceStub : public IMapService
    {
    public:
        ENGINE_DECLARE_BASES(MapServiceStub, IMapService);

        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnUpdate() override {}
        int32_t LoadedMapId() const override { return Loaded; }
        MapInstance* CurrentMap() const override { return nullptr; }
        IWorldMap* LoadedMap() const override { return World; }
        Engine::Task<void> LoadMapAsync(MapLoadSetup setup, Engine::CancellationToken) override
        {
            // setup.Map must not be null. Loading map 7 logs "load 7" and makes LoadedMapId answer
            // 7; the id need not be in Data.
            Log.push_back("load " + std::to_string(setup.Map->Id));
            Loaded = setup.Map->Id;
            co_return;
        }
        // Clearing leaves Loaded, Data and Log as they were, so a test that expects a cleared map
        // has to change the fields itself.
        Engine::Task<void> ClearMapAsync(int32_t, Engine::CancellationToken) override { co_return; }
        Engine::Task<void> UnlockMapAsync(int32_t, Engine::CancellationToken) override { co_return; }
        void ShowMap() override { Log.push_back("show"); }
        void HideMap() override { Log.push_back("hide"); }
        bool ClaimProgressReward(int32_t) override { return false; }
        MapStateSequence GetMaps(const std::vector<MapDefinition*>&, std::span<const int32_t>) override
        {
            return Nothing();
        }
        MapStateSequence GetMaps(const std::vector<MapDefinition*>&, int32_t) override { return Nothing(); }
        MapState GetMap(int32_t id) override
        {
            MapState state;
            // Uses find rather than operator[], so asking for an unknown id adds no record and
            // gives a null Data pointer.
            auto found = Data.find(id);
            // Points into the stub's own map: changes made through it are seen by later calls.
            // Adding other ids keeps it valid, erasing this id does not.
            state.Data = found != Data.end() ? &found->second : nullptr;
            return state;
        }
        Settings::MapSettingsCollection* GetMapCollection(int32_t) const override { return nullptr; }
        void MovePlayerToPosition(Engine::Vector3) override {}
        void MovePlayerToOrigin() override {}
        bool IsPlayerInWater() const override { return false; }
        void SetIsPlayerInWater(bool) override {}
        bool IsMovementRestricted() const override { return Restricted; }
        bool IsVipGate(int32_t) const override { return false; }
        MapDefinition* GetMaxRankMapIdReached() const override { return nullptr; }

        // The same "no map" id that MapService answers.
        int32_t Loaded = -1;
        IWorldMap* World = nullptr;
        bool Restricted = false;
        std::map<int32_t, Map::Data::MapData> Data;
        std::vector<std::string> Log;

    private:
        static MapStateSequence Nothing()
        {
            // The step function returns an empty optional at its first call, so the sequence
            // yields no map.
            return MapStateSequence([] { return std::optional<MapStateSequence::Step>(); });
        }
    };
} // namespace Scripts::Runtime::Map::Testing
