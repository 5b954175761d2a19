#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/ObjectRef.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/Map/IMapService.h"

#include <memory>
#include <optional>

namespace Engine
{
    class Component;
    class Scene;
} // namespace Engine
namespace Scripts::Events
{
    class ObjectPickupArgs;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}
namespace Scripts::Runtime::Settings
{
    class MapsSettingsFolder;
}

namespace Scripts::Runtime::Map
{
    class IDataPathProvider;
    class IMerchantService;
    namespace Data
    {
        class IMapDataManager;
        struct MapData;
    } // namespace Data

    // The one service through which the game works with world maps: loads a map's scene with
    // its settings, keeps the map's saved record current while it is loaded and answers the
    // map lists.
    class MapService final : public IMapService
    {
    public:
        ENGINE_DECLARE_BASES(MapService, IMapService);

        // The folder may be null (no map is then defined).
        explicit MapService(const Settings::MapsSettingsFolder* settings) : m_Settings(settings) {}
        ~MapService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnUpdate() override;

        int32_t LoadedMapId() const override { return m_LoadedMapId; }
        const MapDefinition* CurrentMapDefinition() const override;
        bool IsWorldMapLoaded() const override;
        bool RevealArea(Engine::Vector3 center, Engine::Vector2 size) override;
        MapInstance* CurrentMap() const override { return m_CurrentMapInstance.get(); }
        IWorldMap* LoadedMap() const override;
        // MapLoadingException when the scene cannot be loaded or has no root; OperationCanceled
        // when the token is cancelled meanwhile.
        Engine::Task<void> LoadMapAsync(MapLoadSetup loadSetup, Engine::CancellationToken token) override;
        Engine::Task<void> ClearMapAsync(int32_t mapId, Engine::CancellationToken token) override;
        // std::invalid_argument for an id no map has.
        Engine::Task<void> UnlockMapAsync(int32_t mapId, Engine::CancellationToken token) override;
        void ShowMap() override;
        void HideMap() override;
        bool ClaimProgressReward(int32_t index) override;
        MapStateSequence GetMaps(const std::vector<MapDefinition*>& settings,
                                 std::span<const int32_t> newMapIDs) override;
        MapStateSequence GetMaps(const std::vector<MapDefinition*>& settings, int32_t newMapUnlock) override;
        // std::invalid_argument for an id no map has.
        MapState GetMap(int32_t id) override;
        Settings::MapSettingsCollection* GetMapCollection(int32_t mapId) const override;
        void MovePlayerToPosition(Engine::Vector3 position) override;
        void MovePlayerToOrigin() override;
        bool IsPlayerInWater() const override;
        void SetIsPlayerInWater(bool inWater) override;
        bool IsMovementRestricted() const override;
        bool IsVipGate(int32_t objectId) const override;
        MapDefinition* GetMaxRankMapIdReached() const override;

        // Every defined map, hidden ones included.
        MapStateSequence GetAllMaps();
        // Every exit, failed or cancelled included, leaves no map loaded.
        Engine::Task<void> UnloadCurrentMapAsync(Engine::CancellationToken token);
        void SaveState();

    private:
        const Data::MapData* CurrentRecord() const;
        Data::MapData* CurrentRecord();
        MapState MakeState(MapDefinition* definition, int32_t newMapUnlock) const;
        void InitializeMapScene(Engine::Scene* scene, const MapDefinition& definition,
                                const std::shared_ptr<MapSettings>& settings, const MapLoadSetup& request);
        void SetupCurrentMap(const MapDefinition& definition, const std::shared_ptr<MapSettings>& settings,
                             const MapLoadSetup& request);
        void SaveDefaultRecord(const MapDefinition& definition);
        void HandOutProgress();
        Engine::Task<void> PassGateAsync(MapDefinition* target);
        void OnPickup(Scripts::Events::ObjectPickupArgs* pickup);
        void OnExhausted(int32_t objectId);
        void OnGate(int32_t mapId);
        void OnApplicationExit();

        int32_t m_LoadedMapId = -1;
        const Settings::MapsSettingsFolder* m_Settings = nullptr;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        IWorldMap* m_CurrentMonoMap = nullptr;
        // The scene root's component, to tell when its scene is gone.
        Engine::ObjectRef<Engine::Component> m_CurrentMonoMapObject;
        // The record of the loaded (or last loaded) map, by id: records are owned by the data
        // manager.
        std::optional<int32_t> m_CurrentMapState;
        std::unique_ptr<MapInstance> m_CurrentMapInstance;
        Data::IMapDataManager* m_MapDataManager = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        IDataPathProvider* m_PathProvider = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        IMerchantService* m_MerchantService = nullptr;
        std::unique_ptr<Engine::CancellationTokenSource> m_CancellationTokenSource;
        // Last, so that it ends first when the service goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::Map
