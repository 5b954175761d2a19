#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/Dungeons/DungeonUserData.h"
#include "game/Dungeons/IDungeonEvents.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Map/MapScreenData.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Persistence
{
    class IPersistenceManager;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Commands
{
    class ICommandService;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::DebugService
{
    class IDebugService;
}
namespace Scripts::Runtime::Map
{
    class IMapService;
    class MapSettings;
} // namespace Scripts::Runtime::Map
namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
}
namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}
namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Dungeons
{
    // Keeps "Dungeon_Data", unlocks dungeons for currency, enters and leaves their maps through
    // the map screen, records the finish and hands the reward claim to the command service.
    class DungeonService : public IDungeonService, public IDungeonEvents
    {
    public:
        ENGINE_DECLARE_BASES(DungeonService, IDungeonService, IDungeonEvents);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;
        void OnUpdate() override {}

        Engine::Event<DungeonData*>& OnDungeonEnter() override { return m_OnDungeonEnter; }
        Engine::Event<DungeonData*>& OnDungeonExit() override { return m_OnDungeonExit; }
        Engine::Event<DungeonData*, const Korvel::Framework::Currencies::CurrencyChange&>& OnDungeonUnlocked() override
        {
            return m_OnDungeonUnlocked;
        }

        int32_t CurrentDungeon() const override { return m_CurrentDungeon; }
        std::optional<std::vector<DungeonData*>> GetDungeons(Map::DungeonClass dungeonClass) override;
        DungeonData* GetDungeon(int32_t dungeonId) override;
        Engine::Task<> EnterDungeon(int32_t dungeonId) override;
        bool UnlockDungeon(int32_t dungeonId) override;
        void SetDungeonAccessible(int32_t dungeonId) override;
        void DungeonFinished(int32_t dungeonId) override;
        void CelebrationDone(int32_t dungeonId) override;
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> GetRewardPreview(
            int32_t dungeonId) override;
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t dungeonId) override;
        bool IsActive() override;
        void RewardWasClaimed(int32_t dungeonId) override;
        bool TryGetRewardChest(int32_t dungeonId, std::shared_ptr<Rewards::ZelvanRewardChest>& chest) override;
        Miskana::Settings::DungeonSettings* GetSettings(int32_t dungeonId) override;
        bool IsFinished(int32_t dungeonId) override;

        // The first crossing out of a map opens the dungeons placed on it for purchase.
        void HandleMapExit(int32_t fromMap, int32_t toMap, bool firstCross);

        // Debug menu hooks; this build has no debug menu.
        void RegisterDebugDungeonCommands() {}
        void ResetDungeons() {}
        void DebugAccessFirstDungeon() {}
        void DebugAccessAllDungeons() {}
        void DebugShowClaim() {}

    protected:
        // The definition of the dungeon's map, from the settings registry; null when unknown.
        virtual const Map::MapDefinition* DungeonMap(const DungeonData& record);
        // Shows the map screen with the data on top of the stack; waits until it is shown when
        // asked to.
        virtual Engine::Task<> ShowMapScreen(Screens::MapScreenData data, bool waitForShow);
        // The map settings already in the asset cache, without waiting; null when not loaded.
        virtual std::shared_ptr<Map::MapSettings> LoadedMapSettings(int32_t mapId);
        // Loads a map's settings, bounded by the service's token.
        virtual Engine::Task<std::shared_ptr<Map::MapSettings>> LoadMapSettingsAsync(const Map::MapDefinition& map);

    private:
        DungeonData& Record(int32_t dungeonId, const char* operation);
        void Save();
        void OnMapProgressChanged(int32_t mapId);
        void OnDungeonLeft();

        Engine::Event<DungeonData*> m_OnDungeonEnter;
        Engine::Event<DungeonData*> m_OnDungeonExit;
        Engine::Event<DungeonData*, const Korvel::Framework::Currencies::CurrencyChange&> m_OnDungeonUnlocked;
        int32_t m_CurrentDungeon = -1;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Commands::ICommandService* m_CommandService = nullptr;
        DebugService::IDebugService* m_DebugService = nullptr;
        Arena::IBattleProgressService* m_BattleProgressService = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Map::IMapService* m_MapService = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        std::unique_ptr<DungeonUserData> m_DungeonUserData;
        std::vector<DungeonData*> m_UnclaimedRewards;
        std::unique_ptr<Engine::CancellationTokenSource> m_CancellationTokenSource;
        // Last, so that they end first when the service goes: the map crossings from initializing
        // on, the map's progress while in a dungeon.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
        Korvel::Framework::Core::MessageSubscriptions m_ProgressMessages;
    };
} // namespace Scripts::Runtime::Dungeons
