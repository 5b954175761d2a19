/*
 * Stands in for the map service by recording calls and answering from public fields. LoadMapAsync
 * logs the request, waits if HoldLoads is set, and only then changes Loaded, so a test can look at
 * the state in between and end it with ReleaseLoads. Loading does not touch Current or World,
 * which a test sets itself. Log keeps loads, shows and hides in one order, while player moves go
 * to a list of their own.
 */
#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapSettings.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // A map service that loads nothing: it writes down what it is asked to load, show and hide,
    // and answers the saved records it holds by map id; a load may be held to show a map still
    // loading. Tests set the fields they need.
    class MapServiceStub : public Scripts::Runtime::Map::IMapService
    {
    public:
        ENGINE_DECLARE_BASES(MapServiceStub, IMapService);

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnUpdate() override {}
        int32_t LoadedMapId() const override { return Loaded; }
        Scripts::Runtime::Map::MapInstance* CurrentMap() const override { return Current; }
        Scripts::Runtime::Map::IWorldMap* LoadedMap() const override { return World; }
        // The setup is taken by value, so it lives in the coroutine and is still there after a
        // wait. Its Map must not be null, since the id is read at once. The token is ignored, so
        // cancelling does not end a held load.
        Engine::Task<void> LoadMapAsync(Scripts::Runtime::Map::MapLoadSetup setup, Engine::CancellationToken) override
        {
            // Logged before the wait, so a held load of map 7 already shows as "load 7" while
            // LoadedMapId still gives the earlier id, -1 if there was none.
            Log.push_back("load " + std::to_string(setup.Map->Id));
            // HoldLoads is read once for each load, at this point; clearing it later does not free
            // a load that is already waiting.
            if (HoldLoads)
                co_await m_LoadReleased.GetTask();
            Loaded = setup.Map->Id;
            co_return;
        }
        Engine::Task<void> ClearMapAsync(int32_t, Engine::CancellationToken) override { co_return; }
        Engine::Task<void> UnlockMapAsync(int32_t, Engine::CancellationToken) override { co_return; }
        void ShowMap() override { Log.push_back("show"); }
        // Only the call is logged; Loaded keeps its id, so a hidden map still counts as the loaded
        // one.
        void HideMap() override { Log.push_back("hide"); }
        bool ClaimProgressReward(int32_t) override { return false; }
        Scripts::Runtime::Map::MapStateSequence GetMaps(const std::vector<Scripts::Runtime::Map::MapDefinition*>&,
                                                        std::span<const int32_t>) override
        {
            return Nothing();
        }
        Scripts::Runtime::Map::MapStateSequence GetMaps(const std::vector<Scripts::Runtime::Map::MapDefinition*>&,
                                                        int32_t) override
        {
            return Nothing();
        }
        Scripts::Runtime::Map::MapState GetMap(int32_t id) override
        {
            Scripts::Runtime::Map::MapState state;
            // Using find keeps a query from adding a record, and an unknown id gives a state whose
            // Data is null. For a known id, Data points into the map, so changes made through it
            // stay, and the pointer holds until that record is erased.
            auto found = Data.find(id);
            state.Data = found != Data.end() ? &found->second : nullptr;
            return state;
        }
        Scripts::Runtime::Settings::MapSettingsCollection* GetMapCollection(int32_t) const override { return nullptr; }
        // The request is recorded and nothing is moved; repeated positions are kept in call order.
        void MovePlayerToPosition(Engine::Vector3 position) override { Moved.push_back(position); }
        void MovePlayerToOrigin() override {}
        bool IsPlayerInWater() const override { return InWater; }
        void SetIsPlayerInWater(bool inWater) override { InWater = inWater; }
        bool IsMovementRestricted() const override { return Restricted; }
        bool IsVipGate(int32_t) const override { return false; }
        Scripts::Runtime::Map::MapDefinition* GetMaxRankMapIdReached() const override { return nullptr; }
        const Scripts::Runtime::Map::MapDefinition* CurrentMapDefinition() const override
        {
            return Current != nullptr ? Current->Definition() : nullptr;
        }
        bool IsWorldMapLoaded() const override { return false; }
        bool RevealArea(Engine::Vector3, Engine::Vector2) override { return false; }

        // While held, a load lasts until released.
        void ReleaseLoads() { m_LoadReleased.TrySetResult(); }

        int32_t Loaded = -1;
        // The loaded map a test hands out; none by default.
        Scripts::Runtime::Map::MapInstance* Current = nullptr;
        Scripts::Runtime::Map::IWorldMap* World = nullptr;
        bool Restricted = false;
        bool InWater = false;
        bool HoldLoads = false;
        std::map<int32_t, Scripts::Runtime::Map::Data::MapData> Data;
        std::vector<std::string> Log;
        std::vector<Engine::Vector3> Moved;

    private:
        Engine::TaskCompletionSource<> m_LoadReleased;

        // The step function returns an empty optional from its first call, so both GetMaps
        // overloads give a sequence without maps, whatever is in Data.
        static Scripts::Runtime::Map::MapStateSequence Nothing()
        {
            return Scripts::Runtime::Map::MapStateSequence(
                [] { return std::optional<Scripts::Runtime::Map::MapStateSequence::Step>(); });
        }
    };
} // namespace Scripts::Testing
