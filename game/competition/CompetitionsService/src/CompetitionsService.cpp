/*
 * Tracks the current timed competition, decides whether the player may score in it, and hands over
 * the final result with its rewards. OnUpdate drives the timing: one due time, m_NextUpdate, says
 * when to ask the connection for a new set-up or for notifications, and Setup turns the record it
 * gets into cached times, a type and flags. The scoring methods work from that cached state. A
 * reward notification is saved first, published by a later OnUpdate, and overwritten in storage
 * once claimed. Initialize has to run before OnStart, which relies on the services and the storage
 * registration it sets.
 */
#include "game/CompetitionsService/CompetitionsService.h"

#include "engine/core/DescribeException.h"
#include "engine/text/DateTimeParse.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Backend/HttpStatusNames.h"
#include "game/Backend/IGameBackendConnectionService.h"
#include "game/Backend/NotificationPayloads.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Data/IGameStateDataService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Firebase/IFirebaseDBService.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/Player/IPlayerDetails.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"

#include <algorithm>
#include <exception>

namespace Scripts::Runtime::Competitions
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Scripts::Runtime::Events::ChannelId;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // The map is a function-local static, so it is built on first use and shared by all
        // instances of the service. GetScreenData refills it.
        std::map<int32_t, std::vector<Korvel::Framework::Currencies::CurrencyChange>>& SharedRewardsByRankIndex()
        {
            static std::map<int32_t, std::vector<Korvel::Framework::Currencies::CurrencyChange>> rewards;
            return rewards;
        }

        // A start that does not parse never comes; an end that does not parse has passed.
        Engine::DateTime ParsedOr(const std::string& text, Engine::DateTime fallback)
        {
            std::optional<Engine::DateTime> parsed = Engine::Text::ParseUtc(text);
            return parsed ? *parsed : fallback;
        }

        // Gives the zero-based place of the first player with this id, or -1 when the list does
        // not hold it. Setup takes the order of the list as the ranking.
        int32_t IndexOf(const std::vector<Backend::PostCompetitionsStatusPlayer>& players, const std::string& id)
        {
            for (size_t index = 0; index < players.size(); ++index)
                if (players[index].Id == id)
                    return static_cast<int32_t>(index);
            return -1;
        }
    } // namespace

    // Matches the type text exactly, including case. Text outside the table becomes None, which
    // IsCompetitionTypeAllowed refuses, so a competition of an unknown kind is still cached but
    // never counts as allowed.
    CompetitionType CompetitionsService::TypeOf(const std::string& type)
    {
        static const std::pair<const char*, CompetitionType> names[] = {
            {"arena_points_earned", CompetitionType::ArenaPointsEarned},
            {"arena_chests_opened", CompetitionType::ArenaChestsOpened},
            {"units_killed", CompetitionType::UnitsKilled},
            {"adventures_completed", CompetitionType::AdventuresCompleted},
            {"arena_chests_opened_with_rarity", CompetitionType::ArenaChestsOpenedWithRarity},
            {"arena_units_killed", CompetitionType::ArenaUnitsKilled},
            {"adventure_units_killed", CompetitionType::AdventureUnitsKilled},
            {"chests_opened", CompetitionType::ChestsOpened},
            {"adventure_objectives_completed", CompetitionType::AdventureObjectivesCompleted},
        };
        for (const auto& [name, value] : names)
            if (type == name)
                return value;
        return CompetitionType::None;
    }

    // Callers get a reference to the shared map, not a copy: its content changes when
    // GetScreenData next receives a status or when ResetStatics runs. Keys start at 0 for the
    // first place.
    const std::map<int32_t, std::vector<Korvel::Framework::Currencies::CurrencyChange>>& CompetitionsService::
        RewardsByRankIndex()
    {
        return SharedRewardsByRankIndex();
    }

    // The shared rewards outlive any single service, so code that builds several services in one
    // process clears them here.
    void CompetitionsService::ResetStatics()
    {
        SharedRewardsByRankIndex().clear();
    }

    // Only the storage is mandatory, because it is used without a null test. The two settings
    // pointers are not owned and may be null; the methods test them and fall back to zero scores
    // or empty rewards.
    CompetitionsService::CompetitionsService(std::unique_ptr<Storage> storage,
                                             const Settings::CompetitionsSettings* settings,
                                             const Settings::CurrencySettings* currencies)
        : m_DataStorage(std::move(storage)), m_Settings(settings), m_Currencies(currencies)
    {
        // Tests the member, since the parameter has already been moved from at this point.
        if (m_DataStorage == nullptr)
            throw std::invalid_argument("CompetitionsService needs its data storage");
    }

    CompetitionsService::~CompetitionsService()
    {
        // A GetScreenData call may still be waiting for its answer. Cancelling tells it, through
        // the token it copied, to finish without touching this object.
        m_Lifetime.Cancel();
    }

    // The pointers fetched here may stay null. The methods below test them, directly or through a
    // helper, so a missing service switches off its part of the work instead of stopping the game.
    void CompetitionsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_PlayerDetails = locator.Get<Player::IPlayerDetails>();
        m_Connection = locator.Get<Backend::IGameBackendConnectionService>();
        m_CloudProfile = locator.Get<Firebase::IFirebaseDBService>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        m_Inventory = locator.Get<Currencies::ICurrencyInventory>();
        m_GameStateData = locator.Get<Data::IGameStateDataService>();
        m_AdventureService = locator.Get<Adventure::IAdventureService>();
        m_MapService = locator.Get<Map::IMapService>();
        // The delay is read once, here. Without a remote configuration the field keeps the value
        // it already has.
        if (auto* remote = locator.Get<RemoteConfig::IZelvanRemoteConfigService>(); remote && remote->Config())
            m_UpdateDelaySeconds = remote->Config()->CompetitionsUpdateCheckTimerSeconds;
        if (auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>())
        {
            // The loads and saves in this class are all guarded by m_Registered, so without a
            // persistence manager a result lives in memory only and is lost on restart.
            m_DataStorage->RegisterToManager(*persistence);
            m_Registered = true;
        }
        else
            LoggingConfiguration::GetLogger<CompetitionsService>().Error(
                "A competition result is not kept: no persistence manager is registered.");
        m_Messages.Add(ChannelId::ARENA_MOVED, {this, &CompetitionsService::OnArenaMoved});
    }

    // Ends what the subscription in Initialize began. Pending requests are not cancelled here; the
    // destructor does that.
    void CompetitionsService::DeInitialize()
    {
        m_Messages.Stop();
    }

    // Picks up a result that was saved but not claimed before the last shutdown, so the next
    // OnUpdate publishes it again. It also takes the first reading of the arena rank, which
    // OnArenaMoved then keeps current.
    void CompetitionsService::OnStart()
    {
        std::shared_ptr<CompetitionFinishedData> saved;
        // A claimed result is stored with rank -1, so the test for a rank of 0 or more keeps it
        // from being announced again.
        if (m_Registered && m_DataStorage->TryLoadData(saved) && saved != nullptr && saved->CompetitionRank >= 0)
            m_CompetitionFinishedData = saved;
        // Without settings the minimum is 0. Without battle progress, competitions stay disabled
        // whatever the minimum is.
        const int32_t minimum = m_Settings != nullptr ? m_Settings->MinArenaRank : 0;
        m_AreCompetitionsEnabled =
            m_BattleProgress != nullptr && m_BattleProgress->Progress().ArenaProgres.ArenaRank >= minimum;
    }

    Engine::DateTime CompetitionsService::UtcNow() const
    {
        return m_TimeService != nullptr ? m_TimeService->UtcNow() : Engine::DateTime::UtcNow();
    }

    // Caps a wait at the regular delay, and otherwise adds one second so that the check falls just
    // after the awaited moment, not just before it. With a delay of 3600, 7200 seconds remaining
    // give 3600, 100 give 101, and -5 gives the floor of 1.
    double CompetitionsService::WaitSeconds(double remainingSeconds) const
    {
        if (remainingSeconds > m_UpdateDelaySeconds)
            return m_UpdateDelaySeconds;
        return std::max(remainingSeconds + 1.0, 1.0);
    }

    // The task is not awaited, so callers go on at once and cannot learn here whether the request
    // worked.
    void CompetitionsService::LaunchSetup()
    {
        if (m_Connection != nullptr)
            m_Connection->SetupCompetition(false).Forget();
    }

    // Called repeatedly by the game loop. A waiting result is published on the first call, before
    // the time test, so it does not have to wait for the next due time.
    void CompetitionsService::OnUpdate()
    {
        if (m_CompetitionFinishedData != nullptr)
        {
            // The field is emptied before publishing, so a handler that causes a new result to be
            // stored does not have it wiped afterwards. The local pointer keeps the data alive
            // while the handlers run.
            const std::shared_ptr<CompetitionFinishedData> finished = std::move(m_CompetitionFinishedData);
            m_CompetitionFinishedData.reset();
            Messages::Publish(ChannelId::Competitions::COMPETITION_FINISHED, finished.get());
        }
        const Engine::DateTime now = UtcNow();
        if (now < m_NextUpdate)
            return;
        if (!m_IsCompetitionActiveTime)
        {
            // The due time is set before the request. If the request leads to a Setup call
            // straight away, the more exact time computed there is the one that stays.
            m_NextUpdate = now.AddSeconds(m_UpdateDelaySeconds);
            LaunchSetup();
            return;
        }
        if (now >= m_CompetitionEnd)
        {
            // Clearing the flag makes this branch run once per competition: the next due update
            // takes the inactive branch above and asks for a new set-up.
            m_IsCompetitionActiveTime = false;
            m_NextUpdate = now.AddSeconds(m_UpdateDelaySeconds);
            // The result notification comes soon.
            if (m_Connection != nullptr)
                m_Connection->CheckForNotifications(false);
            return;
        }
        // While the competition runs, the status is refreshed at the regular delay, and the last
        // wait is shortened to land just past the end.
        m_NextUpdate = now.AddSeconds(WaitSeconds((m_CompetitionEnd - now).TotalSeconds()));
        LaunchSetup();
    }

    // Copies the caller's record into shared ownership, because it is kept as the cached status
    // after the call returns. The one copy serves both as the list item and as the leaderboard
    // source.
    bool CompetitionsService::SetupCompetition(const StatusRecord* current, const CompetitionListItem* next, bool)
    {
        std::shared_ptr<const StatusRecord> status =
            current != nullptr ? std::make_shared<const StatusRecord>(*current) : nullptr;
        return Setup(status.get(), status, next);
    }

    // A plain list item carries no players, so this path clears the cached status.
    // GetOldScreenData then has no current competition, and the next rank comparison has nothing
    // to start from.
    bool CompetitionsService::SetupCompetition(const CompetitionListItem* current, const CompetitionListItem* next,
                                               bool)
    {
        return Setup(current, nullptr, next);
    }

    // Both overloads end here. A null current record returns false and leaves the cached state as
    // it was. Otherwise the result says whether the competition type is allowed, not whether the
    // competition is running.
    bool CompetitionsService::Setup(const CompetitionListItem* current, std::shared_ptr<const StatusRecord> status,
                                    const CompetitionListItem* next)
    {
        if (current == nullptr)
            return false;
        // Places are comparable only within one competition, so both records must have the same
        // id. This has to run before the cached status is replaced below.
        if (status != nullptr && m_CachedStatus != nullptr && status->Id == m_CachedStatus->Id &&
            m_PlayerDetails != nullptr)
        {
            const std::string playerId = m_PlayerDetails->PlayerId();
            const int32_t oldIndex = IndexOf(m_CachedStatus->Players, playerId);
            const int32_t newIndex = IndexOf(status->Players, playerId);
            // Moves add up over several set-ups, and a positive number means falling down the
            // list. Going from index 4 to 2 adds -2, and then from 2 to 5 adds 3, leaving 1.
            if (oldIndex >= 0 && newIndex >= 0 && oldIndex != newIndex)
                m_CompetitionRankChange += newIndex - oldIndex;
        }
        m_CachedCompetitionListItem = *current;
        // When current points into the status record, it stays valid after this move, because
        // m_CachedStatus now owns that same record.
        m_CachedStatus = std::move(status);
        m_NextCompetitionListItem = next != nullptr ? std::optional<CompetitionListItem>(*next) : std::nullopt;

        const Engine::DateTime now = UtcNow();
        // The fallbacks make a record with an unreadable start or end inactive: the start then
        // lies in the far future, or the end in the far past.
        m_CompetitionStartTime = ParsedOr(current->DatetimeStart, Engine::DateTime::MaxValue());
        m_CompetitionEnd = ParsedOr(current->DatetimeEnd, Engine::DateTime::MinValue());
        m_NextCompetitionStart = next != nullptr ? ParsedOr(next->DatetimeStart, Engine::DateTime::MaxValue())
                                                 : Engine::DateTime::MaxValue();
        m_NextCompetitionEnd =
            next != nullptr ? ParsedOr(next->DatetimeEnd, Engine::DateTime::MinValue()) : Engine::DateTime::MinValue();
        // A next competition that is already over is shown as having no start. An end that could
        // not be read takes the same path, since its fallback is earlier than now.
        if (m_NextCompetitionEnd < now)
            m_NextCompetitionStart = Engine::DateTime::MaxValue();

        m_CurrentCompetitionType = TypeOf(current->Type);
        m_IsCompetitionAllowed = IsCompetitionTypeAllowed(m_CurrentCompetitionType);
        // Both limits count as inside the competition.
        m_IsCompetitionActiveTime = m_CompetitionStartTime <= now && now <= m_CompetitionEnd;

        // Waits for the next moment that matters: the end when running, the start when still to
        // come, otherwise the regular delay. A competition starting in 90 seconds is checked after
        // 91, provided the delay is at least 90.
        double wait = m_UpdateDelaySeconds;
        if (m_IsCompetitionActiveTime)
            wait = WaitSeconds((m_CompetitionEnd - now).TotalSeconds());
        else if (m_CompetitionStartTime >= now)
            wait = WaitSeconds((m_CompetitionStartTime - now).TotalSeconds());
        m_NextUpdate = now.AddSeconds(wait);
        return m_IsCompetitionAllowed;
    }

    bool CompetitionsService::IsAdventureType(CompetitionType type) const
    {
        return type == CompetitionType::AdventuresCompleted || type == CompetitionType::AdventureUnitsKilled ||
               type == CompetitionType::AdventureObjectivesCompleted;
    }

    // Adventure competitions depend on the adventure feature being unlocked, and are refused when
    // that service is absent. The other known types have no condition of their own; the minimum
    // arena rank is tracked separately in m_AreCompetitionsEnabled.
    bool CompetitionsService::IsCompetitionTypeAllowed(CompetitionType type) const
    {
        if (type == CompetitionType::None)
            return false;
        if (IsAdventureType(type))
            return m_AdventureService != nullptr && m_AdventureService->IsUnlocked();
        return true;
    }

    // A move can raise the player over the minimum rank or unlock adventures, so both flags are
    // worked out again.
    void CompetitionsService::OnArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args)
    {
        if (args == nullptr)
            return;
        const bool wasAllowed = m_IsCompetitionAllowed;
        m_AreCompetitionsEnabled = args->MovedTo >= (m_Settings != nullptr ? m_Settings->MinArenaRank : 0);
        m_IsCompetitionAllowed = IsCompetitionTypeAllowed(m_CurrentCompetitionType);
        // Only the change from refused to allowed asks for a new set-up; other moves leave the
        // schedule alone.
        if (!wasAllowed && m_IsCompetitionAllowed)
            LaunchSetup();
    }

    // Turns the notification into a finished result. It is not published here: the result is
    // saved, flagged in the game state, and left for the next OnUpdate.
    void CompetitionsService::HandleCompetitionRewardsReceived(
        const Backend::NotificationPayloadCompetitionRewardsReceived* payload)
    {
        if (payload == nullptr)
            return;
        std::vector<CurrencyChange> rewards;
        for (const Backend::NotificationPayloadCompetitionReward& reward : payload->Rewards)
        {
            std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency =
                m_Currencies != nullptr ? m_Currencies->GetCurrencyByName(reward.Resource) : nullptr;
            // A resource name without a matching currency is left out, and the remaining rewards
            // are still delivered.
            if (currency == nullptr)
                continue;
            CurrencyChange change;
            change.Currency = currency;
            change.Value = reward.Amount;
            rewards.push_back(std::move(change));
        }
        auto data = std::make_shared<CompetitionFinishedData>();
        data->CompetitionRank = payload->PlayerPosition;
        if (m_Currencies != nullptr)
            data->Rewards = Settings::CurrencyRewardsSerialised(rewards, *m_Currencies);
        // Saving comes before the in-memory hand-over, so a shutdown before the player claims
        // still finds the result in OnStart.
        if (m_Registered)
            m_DataStorage->SaveData(data);
        if (m_GameStateData != nullptr)
            m_GameStateData->SetValue(HAS_COMPETITION_REWARD_DATA_KEY, true);
        m_CompetitionFinishedData = std::move(data);
    }

    // Adds the rewards to the inventory, then clears the game-state flag and the stored result.
    // The method has no check of its own against a second call, so the caller must claim a result
    // once.
    void CompetitionsService::ClaimCompetitionReward(const std::vector<CurrencyChange>& rewards)
    {
        if (m_Inventory != nullptr)
        {
            // The transaction object is destroyed at the end of this block, before the flag is
            // cleared and the claimed marker is saved.
            std::unique_ptr<Currencies::ICurrencyTransaction> transaction =
                m_Inventory->WithReason(std::string("competition_reward"), std::nullopt);
            for (const CurrencyChange& change : rewards)
                transaction->Add(change);
        }
        if (m_GameStateData != nullptr)
            m_GameStateData->SetValue(HAS_COMPETITION_REWARD_DATA_KEY, false);
        // The stored result is overwritten rather than deleted; rank -1 is the value that OnStart
        // skips.
        auto claimed = std::make_shared<CompetitionFinishedData>();
        claimed->CompetitionRank = -1;
        if (m_Registered)
            m_DataStorage->SaveData(std::move(claimed));
    }

    // Reads the stored result, not the pending one, so it still works after OnUpdate has published
    // and dropped the in-memory copy. Without usable saved data the screen keeps its default
    // values.
    CompetitionFinishedScreenData CompetitionsService::GetCompetitionFinishedScreenData() const
    {
        CompetitionFinishedScreenData screen;
        std::shared_ptr<CompetitionFinishedData> saved;
        if (m_Registered && m_DataStorage->TryLoadData(saved) && saved != nullptr)
        {
            screen.CompetitionRank = saved->CompetitionRank;
            if (m_Currencies != nullptr)
                screen.Rewards = saved->Rewards.AsGameRewards(*m_Currencies);
        }
        return screen;
    }

    // Fetches a fresh status, refreshes the shared rewards and the cached state with it, and
    // builds the screen from it. An empty result means failure or cancellation; an answer without
    // a status still gives a screen holding the next competition's times.
    Engine::Task<std::optional<CompetitionsScreenData>> CompetitionsService::GetScreenData()
    {
        // The token is copied into the coroutine because the service may be destroyed during the
        // wait. After the wait it must be tested before any member is used, in the error path too.
        const Engine::CancellationToken gone = m_Lifetime.Token();
        try
        {
            // This is caught by the handler below, so the caller sees an empty result and a log
            // entry, not an exception.
            if (m_Connection == nullptr)
                throw std::logic_error("The backend connection service is not registered.");
            std::optional<StatusRecord> status = co_await m_Connection->GetCompetitionStatusAsync(gone);
            if (gone.IsCancellationRequested())
                co_return std::nullopt;
            if (status.has_value())
            {
                // Runs before SetupCompetition copies the record, so the cached players have been
                // through the same preparation as those on the screen.
                for (Backend::PostCompetitionsStatusPlayer& player : status->Players)
                    player.Setup();
                auto& rewardsByRank = SharedRewardsByRankIndex();
                rewardsByRank.clear();
                for (const Backend::RewardData& reward : status->Rewards)
                {
                    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency =
                        m_Currencies != nullptr ? m_Currencies->GetCurrencyByName(reward.Resource) : nullptr;
                    if (currency == nullptr)
                        continue;
                    // Turns amounts listed per resource into rewards listed per rank. Gold with
                    // 100 and 50 plus Gems with 5 gives rank 0 both 100 Gold and 5 Gems, and rank
                    // 1 only 50 Gold.
                    for (size_t index = 0; index < reward.Amounts.size(); ++index)
                    {
                        CurrencyChange change;
                        change.Currency = currency;
                        change.Value = reward.Amounts[index];
                        rewardsByRank[static_cast<int32_t>(index)].push_back(std::move(change));
                    }
                }
                // Passes a copy, because Setup assigns the very field the pointer would otherwise
                // point into. The fresh status replaces only the current competition, so the known
                // next one is handed back unchanged.
                const std::optional<CompetitionListItem> next = m_NextCompetitionListItem;
                SetupCompetition(&*status, next ? &*next : nullptr, false);
            }
            CompetitionsScreenData screen = ScreenDataOf(status ? &*status : nullptr);
            screen.NextCompetitionStart = m_NextCompetitionStart;
            screen.NextCompetitionEnd = m_NextCompetitionEnd;
            co_return screen;
        }
        catch (...)
        {
            if (gone.IsCancellationRequested())
                co_return std::nullopt;
            const std::exception_ptr error = std::current_exception();
            LoggingConfiguration::GetLogger<CompetitionsService>().Error("CompetitionsService.GetScreenData: {} || {}",
                                                                         Engine::DescribeException(error),
                                                                         Backend::ErrorTypeName(error));
        }
        co_return std::nullopt;
    }

    // Shared by the fresh and the cached screen. It fills only the current competition, in the
    // order the players arrive; GetScreenData adds the next competition's times itself.
    CompetitionsScreenData CompetitionsService::ScreenDataOf(const StatusRecord* status) const
    {
        CompetitionsScreenData screen;
        if (status == nullptr)
            return screen;
        CompetitionsScreenData::CompetitionData competition;
        for (const Backend::PostCompetitionsStatusPlayer& player : status->Players)
            competition.Leaderboard.push_back(
                {player.Id, player.Name, player.Score, player.GetMetricValue(WinStreakMetric)});
        competition.CompetitionStart = ParsedOr(status->DatetimeStart, Engine::DateTime::MaxValue());
        competition.CompetitionEnd = ParsedOr(status->DatetimeEnd, Engine::DateTime::MinValue());
        competition.LocalPlayerID = m_PlayerDetails != nullptr ? m_PlayerDetails->PlayerId() : std::string();
        screen.CurrentCompetition = std::move(competition);
        return screen;
    }

    // Answers at once from the last cached status, without a request. After a set-up from a plain
    // list item there is no such status, and the screen has no current competition.
    CompetitionsScreenData CompetitionsService::GetOldScreenData() const
    {
        return ScreenDataOf(m_CachedStatus.get());
    }

    bool CompetitionsService::IsCompetitionScoringDisabledForLogout() const
    {
        return m_CloudProfile != nullptr && m_CloudProfile->IsLoggedOutAfterSignIn();
    }

    // All four conditions have to hold: arena rank, running time, allowed type and no logout after
    // sign-in. The time flag is as fresh as the last Setup or OnUpdate, not computed at the call.
    bool CompetitionsService::IsCompetitionActiveAndAllowed() const
    {
        return m_AreCompetitionsEnabled && m_IsCompetitionActiveTime && m_IsCompetitionAllowed &&
               !IsCompetitionScoringDisabledForLogout();
    }

    // Gives the arena rank that unlocks adventures for adventure competitions, and 0 for the
    // others.
    int32_t CompetitionsService::GetCompetitionRequiredLevel() const
    {
        if (IsAdventureType(m_CurrentCompetitionType) && m_AdventureService != nullptr)
            return m_AdventureService->GetUnlockArenaRank();
        return 0;
    }

    // Scores a chest by the current competition type alone. Whether the competition is running is
    // not tested here; GetRewardForChestOpened does that first.
    int32_t CompetitionsService::GetChestScore(const RewardChest* chest, ::Scripts::Events::ChestSource source) const
    {
        if (m_Settings == nullptr || chest == nullptr)
            return 0;
        const bool arena = source == ::Scripts::Events::ChestSource::Arena;
        const auto chestScore = [&]
        {
            const auto* type = chest->Type.Get();
            return m_Settings->GetChestScore(chest->Id, type != nullptr ? type->Name() : std::string());
        };
        switch (m_CurrentCompetitionType)
        {
        // With 5 points per chest, an arena chest gives 5 and a chest from another source gives 0.
        // ChestsOpened is the one type that accepts chests from any source.
        case CompetitionType::ArenaChestsOpened:
            return arena ? m_Settings->ScorePerChestOpen : 0;
        case CompetitionType::ArenaChestsOpenedWithRarity:
            return arena ? chestScore() : 0;
        case CompetitionType::ChestsOpened:
            return chestScore();
        default:
            return 0;
        }
    }

    // Returns null when there is nothing to grant, including a score of 0, so callers must test
    // the result before using it.
    std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> CompetitionsService::
        GetRewardForChestOpened(const RewardChest* chest, ::Scripts::Events::ChestSource source) const
    {
        if (!IsCompetitionActiveAndAllowed())
            return nullptr;
        const int32_t score = GetChestScore(chest, source);
        if (score == 0 || m_Currencies == nullptr)
            return nullptr;
        auto amount = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
        amount->Currency = m_Currencies->CompetitionsScorePoints;
        amount->Type = Korvel::Framework::MetaRewards::Amounts::AmountType::Amount;
        amount->SetAmount(score);
        return amount;
    }

    // A true result also guarantees that the adventure and map services are present, which
    // GetAdventureBattleObjectiveScore relies on. The loaded map must belong to the adventure, so
    // objectives met elsewhere do not count.
    bool CompetitionsService::AreAdventureObjectivesScoring() const
    {
        return m_CurrentCompetitionType == CompetitionType::AdventureObjectivesCompleted &&
               IsCompetitionActiveAndAllowed() && m_AdventureService != nullptr &&
               m_AdventureService->IsAdventureInProgress() && m_MapService != nullptr &&
               m_AdventureService->IsAdventureMap(m_MapService->LoadedMapId());
    }

    // Does not look at the competition at all. A null source fails the cast and gives false.
    bool CompetitionsService::IsAdventureBattle(const BattleSourceData* source) const
    {
        return dynamic_cast<const Core::MapSourceData*>(source) != nullptr && m_AdventureService != nullptr &&
               m_AdventureService->IsAdventureInProgress() && m_MapService != nullptr &&
               m_AdventureService->IsAdventureMap(m_MapService->LoadedMapId());
    }

    // Only a won battle on an adventure map scores. The points for the target and the bonus for
    // the last castle add up: with 10 per building and 50 for finishing, a last castle found among
    // the buildings gives 60.
    int32_t CompetitionsService::GetAdventureBattleObjectiveScore(const BattleSourceData* source, bool won) const
    {
        const auto* map = dynamic_cast<const Core::MapSourceData*>(source);
        if (!won || map == nullptr || m_Settings == nullptr || !AreAdventureObjectivesScoring())
            return 0;
        // No null test on the map service is needed, because AreAdventureObjectivesScoring has
        // already made it.
        const Map::MapInstance* current = m_MapService->CurrentMap();
        if (current == nullptr || current->Settings == nullptr || current->Settings->InteractableSettings == nullptr)
            return 0;
        const auto& interactables = *current->Settings->InteractableSettings;
        const int32_t id = map->InteractableId;
        const auto* adventure = dynamic_cast<const Core::AdventureSourceData*>(source);
        const int32_t finish =
            adventure != nullptr && adventure->IsLastCastle ? m_Settings->ScorePerAdventureFinish : 0;
        // A building counts when the battle was against it or against its guard. A guard id of 0
        // is ignored, so a battle with id 0 does not match buildings through that value. Buildings
        // are searched first, and the first match ends the search.
        for (const auto& building : interactables.Buildings)
            if (building != nullptr &&
                (building->Id() == id || (building->GuardId() != 0 && building->GuardId() == id)))
                return finish + m_Settings->ScorePerAdventureBuildingDefeated;
        for (const auto& battle : interactables.Battles)
            if (battle.Id() == id)
                return finish + m_Settings->ScorePerAdventureArmyDefeated;
        // A target found in neither list earns only the finishing bonus, or 0 when this was not
        // the last castle.
        return finish;
    }

    // Uses the same conditions as battle objectives, so unlocking a zone outside an objectives
    // competition gives 0.
    int32_t CompetitionsService::GetAdventurePremiumZoneScore() const
    {
        return AreAdventureObjectivesScoring() && m_Settings != nullptr
                   ? m_Settings->ScorePerAdventurePremiumZoneUnlocked
                   : 0;
    }

    int32_t CompetitionsService::GetAdventureVipGateScore() const
    {
        return AreAdventureObjectivesScoring() && m_Settings != nullptr ? m_Settings->ScorePerAdventureVipZoneUnlocked
                                                                        : 0;
    }
} // namespace Scripts::Runtime::Competitions
