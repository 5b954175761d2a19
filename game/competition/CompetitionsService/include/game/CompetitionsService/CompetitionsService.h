/*
 * Holds the running competition, the one after it and the last finished result in one object that
 * the screens, the score queries and the update loop all read. Set-ups come in either as a status
 * record or as a plain list item, and the private Setup has room for both forms. Until the first
 * set-up the fields describe no competition: the type is None, the flags are false and the start
 * and end are the smallest date-time. The finished result is kept apart from this, in its own
 * storage, so that it can outlast the competition it came from.
 */
#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/Backend/CompetitionRecords.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/CompetitionsService/CompetitionFinishedData.h"

#include "engine/async/CancellationTokenSource.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Core
{
    // The services below are held or passed only by pointer, so their names are enough here. Code
    // that calls them has to include their headers.
    class ITimeService;
}

namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
}

namespace Scripts::Runtime
{
    namespace Adventure
    {
        class IAdventureService;
    }
    namespace Arena
    {
        class IBattleProgressService;
    }
    namespace Backend
    {
        class IGameBackendConnectionService;
    }
    namespace Currencies
    {
        class ICurrencyInventory;
    }
    namespace Data
    {
        class IGameStateDataService;
    }
    namespace Firebase
    {
        class IFirebaseDBService;
    }
    namespace Map
    {
        class IMapService;
    }
    namespace Player
    {
        class IPlayerDetails;
    }
    namespace RemoteConfig
    {
        class IZelvanRemoteConfigService;
    }
    namespace Settings
    {
        class CompetitionsSettings;
        class CurrencySettings;
    } // namespace Settings
} // namespace Scripts::Runtime

namespace Scripts::Runtime::Competitions
{
    // The current competition as the backend last described it. Its times decide when it asks
    // the connection service for a new set-up: every check period, and one second after a start
    // or an end it waits for. The finished result is saved until it is claimed and announced
    // on COMPETITION_FINISHED by the next update, also after a restart.
    class CompetitionsService final : public ICompetitionsService,
                                      public Boothstrap::IInitializableContext,
                                      public Korvel::Framework::Core::IStarteable,
                                      public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionsService, ICompetitionsService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable, Korvel::Framework::Core::IUpdateable);

        using Storage =
            Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<CompetitionFinishedData>>;
        using CompetitionListItem = Backend::CompetitionListItem;
        using StatusRecord = Backend::PostCompetitionsStatusResponseData;

        // Not the key of the saved result, which is CompetitionFinishedData::PersistenceKey with
        // the value "CompetitionsRewards".
        static constexpr const char* HAS_COMPETITION_REWARD_DATA_KEY = "CompetitionReward";
        static constexpr const char* WinStreakMetric = "competition_win_streak";

        // The type of a backend type string; None for any other (the match is exact).
        static CompetitionType TypeOf(const std::string& type);
        // Rewards of the current competition by leaderboard index, 0 for the first place; shared by
        // every instance, as the screens read it.
        static const std::map<int32_t, std::vector<CurrencyChange>>& RewardsByRankIndex();
        // The reward table belongs to the class and does not go with an instance, so clearing it
        // needs a call of its own.
        static void ResetStatics();

        // The service takes over the storage but only borrows the two settings objects, which must
        // outlive it.
        CompetitionsService(std::unique_ptr<Storage> storage, const Settings::CompetitionsSettings* settings,
                            const Settings::CurrencySettings* currencies);
        ~CompetitionsService() override;

        // The service pointers below are null after construction, so whatever needs them has to
        // wait until the context has been handed over here.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;
        void OnUpdate() override;

        // The task can end without a value, so callers must handle an empty result as well as the
        // wait.
        Engine::Task<std::optional<CompetitionsScreenData>> GetScreenData() override;
        // Gives its answer at once and always as a value, for callers that cannot wait for
        // GetScreenData.
        CompetitionsScreenData GetOldScreenData() const override;
        bool IsCompetitionActiveAndAllowed() const override;
        bool AreCompetitionsEnabled() const override { return m_AreCompetitionsEnabled; }
        bool IsCompetitionScoringDisabledForLogout() const override;
        bool IsCompetitionActiveTime() const override { return m_IsCompetitionActiveTime; }
        bool IsCompetitionAllowed() const override { return m_IsCompetitionAllowed; }
        Engine::DateTime CompetitionStartTime() const override { return m_CompetitionStartTime; }
        CompetitionType CurrentCompetitionType() const override { return m_CurrentCompetitionType; }
        // The two overloads differ only in the type of the first pointer. A bare nullptr for it
        // fits both and does not compile, so a caller without a current competition must pass a
        // typed null pointer.
        bool SetupCompetition(const StatusRecord* current, const CompetitionListItem* next, bool firstTime) override;
        bool SetupCompetition(const CompetitionListItem* current, const CompetitionListItem* next,
                              bool firstTime) override;
        void HandleCompetitionRewardsReceived(
            const Backend::NotificationPayloadCompetitionRewardsReceived* payload) override;
        // A claimed result is marked by the rank -1, which is also the rank a new
        // CompetitionFinishedData starts with.
        void ClaimCompetitionReward(const std::vector<CurrencyChange>& rewards) override;
        CompetitionFinishedScreenData GetCompetitionFinishedScreenData() const override;
        // Reading does not clear the value. The same change is returned until
        // SetCompetitionRankChangeDisplayed sets it to 0, so a screen has to call that once it has
        // shown it.
        int32_t GetCompetitionRankChangeSinceLastDisplay() const override { return m_CompetitionRankChange; }
        void SetCompetitionRankChangeDisplayed() override { m_CompetitionRankChange = 0; }
        // Stays true however often it is read, until DisableNewCompetitionNotification clears it.
        bool ShouldShowNewCompetitionNotification() const override { return m_ShowNewCompetitionNotification; }
        void DisableNewCompetitionNotification() override { m_ShowNewCompetitionNotification = false; }
        int32_t GetCompetitionRequiredLevel() const override;
        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> GetRewardForChestOpened(
            const RewardChest* chest, ::Scripts::Events::ChestSource source) const override;
        int32_t GetChestScore(const RewardChest* chest, ::Scripts::Events::ChestSource source) const override;
        int32_t GetAdventureBattleObjectiveScore(const BattleSourceData* source, bool won) const override;
        int32_t GetAdventurePremiumZoneScore() const override;
        int32_t GetAdventureVipGateScore() const override;
        bool IsAdventureBattle(const BattleSourceData* source) const override;

        // When OnUpdate next asks the backend; the largest date-time before the first set-up.
        Engine::DateTime NextUpdate() const { return m_NextUpdate; }
        // Before a next competition is known this is the smallest date-time, which compares as
        // long past and not as missing.
        Engine::DateTime NextCompetitionStart() const { return m_NextCompetitionStart; }

    private:
        // The status comes as a shared pointer because m_CachedStatus may hold it beyond the call,
        // which the raw pointer of the public overload would not allow.
        bool Setup(const CompetitionListItem* current, std::shared_ptr<const StatusRecord> status,
                   const CompetitionListItem* next);
        bool IsCompetitionTypeAllowed(CompetitionType type) const;
        bool IsAdventureType(CompetitionType type) const;
        bool AreAdventureObjectivesScoring() const;
        // The wait before a check for a moment `remainingSeconds` away.
        double WaitSeconds(double remainingSeconds) const;
        Engine::DateTime UtcNow() const;
        CompetitionsScreenData ScreenDataOf(const StatusRecord* status) const;
        void OnArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args);
        // Returns no task, so a caller can neither wait for the set-up nor learn from the call how
        // it ended.
        void LaunchSetup();

        std::unique_ptr<Storage> m_DataStorage;
        const Settings::CompetitionsSettings* m_Settings = nullptr;
        const Settings::CurrencySettings* m_Currencies = nullptr;
        bool m_Registered = false;

        // These services are borrowed, not owned: the destructor frees none of them.
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Player::IPlayerDetails* m_PlayerDetails = nullptr;
        Backend::IGameBackendConnectionService* m_Connection = nullptr;
        Firebase::IFirebaseDBService* m_CloudProfile = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Currencies::ICurrencyInventory* m_Inventory = nullptr;
        Data::IGameStateDataService* m_GameStateData = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
        Map::IMapService* m_MapService = nullptr;

        CompetitionType m_CurrentCompetitionType = CompetitionType::None;
        // Start and end both begin at the smallest date-time, so no present moment falls between
        // them.
        Engine::DateTime m_CompetitionStartTime = Engine::DateTime::MinValue();
        Engine::DateTime m_CompetitionEnd = Engine::DateTime::MinValue();
        // The largest date-time keeps a comparison with the clock from coming due, so no check is
        // made by time before a set-up has put a real moment here.
        Engine::DateTime m_NextUpdate = Engine::DateTime::MaxValue();
        // One hour between checks until another period is set.
        int32_t m_UpdateDelaySeconds = 3600;
        // A copy and not a pointer, so it stays valid after the list it came from is gone. Empty
        // means that no competition is cached.
        std::optional<CompetitionListItem> m_CachedCompetitionListItem;
        // Set when the cached item came from the status call.
        std::shared_ptr<const StatusRecord> m_CachedStatus;
        // Empty when no competition follows, which the two dates below cannot express by
        // themselves.
        std::optional<CompetitionListItem> m_NextCompetitionListItem;
        Engine::DateTime m_NextCompetitionStart = Engine::DateTime::MinValue();
        Engine::DateTime m_NextCompetitionEnd = Engine::DateTime::MinValue();
        bool m_IsCompetitionActiveTime = false;
        bool m_IsCompetitionAllowed = false;
        bool m_AreCompetitionsEnabled = false;
        int32_t m_CompetitionRankChange = 0;
        bool m_ShowNewCompetitionNotification = false;
        // Null until a result is loaded or created, so it needs a check before its rank or rewards
        // are read.
        std::shared_ptr<CompetitionFinishedData> m_CompetitionFinishedData;
        // Declared before m_Messages and therefore destroyed after it: the subscriptions have
        // ended by the time this source goes.
        Engine::CancellationTokenSource m_Lifetime;
        // Last, so that it ends first when the object goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::Competitions
