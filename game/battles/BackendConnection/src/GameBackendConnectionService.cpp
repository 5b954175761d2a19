/*
 * Runs the backend session from start-up to shutdown. InitializePlayer retries until the session
 * opens, sets up the competition, receives the first notifications and then hands timing over to
 * OnUpdate, which polls when the shared deadline has passed. Handlers for game messages build
 * payloads and queue them with Push; requests that expect an answer also move the deadline or open
 * a faster polling window. Answers arrive in HandleIncomingNotification, which matches rename
 * replies by id and closes the windows again. Long-running coroutines test the lifetime token
 * after they resume, since the object may be going away while they wait.
 */
#include "game/BackendConnection/GameBackendConnectionService.h"

#include "engine/async/Awaiters.h"
#include "engine/core/DescribeException.h"
#include "engine/reflect/NamedJson.h"
#include "engine/runtime/Application.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/Backend/EventPayloads.h"
#include "game/Backend/HttpStatusNames.h"
#include "game/Backend/IBackendEventQueueService.h"
#include "game/Backend/IBackendNotificationService.h"
#include "game/Backend/IBackendService.h"
#include "game/Backend/IFeatureFlagsService.h"
#include "game/Backend/IPlayerIdentityService.h"
#include "game/Backend/NotificationPayloads.h"
#include "game/Battle/BattleResult.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/GameResult.h"
#include "game/Competitions/CompetitionMarketSlot.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CompetitionsShopPurchaseEventArgs.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Firebase/IFirebaseDBService.h"
#include "game/Map/IMapService.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Scripts::Runtime::Backend
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Scripts::Runtime::Events::ChannelId;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // A missing payload reads as none; one that is not its record throws.
        template <typename T> std::optional<T> PayloadOf(const NotificationItem& item)
        {
            if (item.Payload.is_null())
                return std::nullopt;
            return item.PayloadAs<T>();
        }

        // A value outside the enum goes as a hero, the backend's default item.
        const char* BackendItemType(Competitions::RewardType type)
        {
            const char* name = Competitions::RewardTypeName(type);
            return name != nullptr ? name : "Hero";
        }
    } // namespace

    GameBackendConnectionService::GameBackendConnectionService(const Settings::CompetitionsSettings* competitions,
                                                               const Settings::CurrencySettings* currencies)
        : m_CompetitionsSettings(competitions), m_Currencies(currencies)
    {
    }

    // Cancels the token that InitializePlayer, SetupCompetition and UpdateLocalPlayerStats copied
    // at their start. A coroutine that resumes later can test its own copy and return before it
    // uses members of this object.
    GameBackendConnectionService::~GameBackendConnectionService()
    {
        m_Lifetime.Cancel();
    }

    void GameBackendConnectionService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_CloudProfile = locator.Get<Firebase::IFirebaseDBService>();
        m_PlayerDetails = locator.Get<Player::IPlayerDetails>();
        m_BackendService = locator.Get<IBackendService>();
        m_EventQueue = locator.Get<IBackendEventQueueService>();
        m_Notifications = locator.Get<IBackendNotificationService>();
        m_Competitions = locator.Get<Competitions::ICompetitionsService>();
        m_MapService = locator.Get<Map::IMapService>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        m_Analytics = locator.Get<Analytics::IAnalyticsService>();
        m_GameStats = locator.Get<Analytics::IGameStatsTrackingService>();
        m_FeatureFlags = locator.Get<IFeatureFlagsService>();
        m_Connectivity = locator.Get<Korvel::Framework::Core::IConnectivityService>();
        m_PlayerIdentity = locator.Get<SignIn::IPlayerIdentityService>();
        // The handler captures `this`, so DeInitialize has to replace it with an empty one before
        // the object goes.
        if (m_Notifications != nullptr)
            m_Notifications->RegisterNotificationsHandler([this](const NotificationItem& item)
                                                          { return HandleIncomingNotification(item); });

        m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED,
                       {this, &GameBackendConnectionService::HandleCombatBattledResulted});
        m_Messages.Add(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED,
                       {this, &GameBackendConnectionService::HandleAdventureFinished});
        m_Messages.Add(ChannelId::CHEST_OPENED, {this, &GameBackendConnectionService::HandleChestOpened});
        m_Messages.Add(ChannelId::ARENA_MOVED, {this, &GameBackendConnectionService::HandleArenaMoved});
        m_Messages.Add(ChannelId::User::RENAME_REQUEST, {this, &GameBackendConnectionService::HandleRenameRequest});
        m_Messages.Add(ChannelId::Competitions::COMPETITIONS_SHOP_PURCHASED,
                       {this, &GameBackendConnectionService::HandleCompetitionMarketPurchase});
        m_Messages.Add(ChannelId::Map::PREMIUM_ZONE_OPENED,
                       {this, &GameBackendConnectionService::HandlePremiumZoneUnlocked});
        m_Messages.Add(ChannelId::Map::EXHAUST_INTERACTABLE,
                       {this, &GameBackendConnectionService::HandleInteractableExhausted});
    }

    // Cuts off both inputs, notifications and game messages. The lifetime token is left alone
    // here: the destructor cancels it, so coroutines already running carry on past this call.
    void GameBackendConnectionService::DeInitialize()
    {
        if (m_Notifications != nullptr)
            m_Notifications->RegisterNotificationsHandler({});
        m_Messages.Stop();
    }

    void GameBackendConnectionService::OnStart()
    {
        // Kept instead of forgotten, so that others can wait on Initialization().
        m_Initialization = InitializePlayer();
    }

    // Deadlines and windows are both set and compared through this one clock. Mixing in another
    // would stretch or shorten them by the difference between the two.
    Engine::DateTime GameBackendConnectionService::UtcNow() const
    {
        return m_TimeService != nullptr ? m_TimeService->UtcNow() : Engine::DateTime::UtcNow();
    }

    // Tested by the battle, chest and adventure handlers before they send anything. Without a
    // cloud profile service scoring stays on.
    bool GameBackendConnectionService::ScoringOffAfterLogout() const
    {
        return m_CloudProfile != nullptr && m_CloudProfile->IsLoggedOutAfterSignIn();
    }

    // Not awaited, so OnUpdate does not wait for the network. What is received comes back through
    // the handler registered in Initialize.
    void GameBackendConnectionService::Poll()
    {
        if (m_Notifications != nullptr)
            m_Notifications->ReceiveNotifications().Forget();
    }

    Engine::Task<> GameBackendConnectionService::InitializePlayer()
    {
        const Engine::CancellationToken token = m_Lifetime.Token();
        auto logger = LoggingConfiguration::GetLogger<GameBackendConnectionService>();
        // Each pass fetches the identity and posts the session start afresh. The loop ends when
        // the session is open or the token is cancelled; there is no limit on attempts.
        while (!m_SessionOpen && !token.IsCancellationRequested())
        {
            // C++ does not allow co_await inside a catch block, so the exception is stored here
            // and the waiting is done after the handler has ended.
            std::exception_ptr failure;
            try
            {
                if (m_PlayerIdentity == nullptr || m_BackendService == nullptr)
                    throw std::logic_error("The backend services are not registered.");
                // No advertising identifier on this platform: an empty one is valid.
                const std::string advertisingId;
                const PlayerIdentity identity = co_await m_PlayerIdentity->GetPlayerIdentityAsync(token);
                if (token.IsCancellationRequested())
                    co_return;
                // Set before the session is requested, so the player details have the id even
                // while the session start keeps failing. A retry sets it again.
                if (m_PlayerDetails != nullptr)
                    m_PlayerDetails->SetPlayerId(identity.PlayerId);
                // A missing profile or analytics service does not stop the session: its field goes
                // out as an empty string.
                PostSessionStartData data;
                data.AdvertisingId = advertisingId;
                data.Version = Engine::Application::Version();
                data.DataId = m_CloudProfile != nullptr ? m_CloudProfile->DataId() : std::string();
                data.KorvId = m_Analytics != nullptr ? m_Analytics->KorvId() : std::string();
                co_await m_BackendService->PostSessionStartAsync(identity, data, token);
                if (token.IsCancellationRequested())
                    co_return;
                // Reached only when the post returned without throwing, so a true flag means the
                // session start went through.
                m_SessionOpen = true;
            }
            catch (...)
            {
                // Also catches the exception of a cancelled request, which is why the token is
                // tested right below, before the failure is logged or retried.
                failure = std::current_exception();
            }
            if (token.IsCancellationRequested())
                co_return;
            if (!failure)
                break;
            try
            {
                // With a connection the fault lies elsewhere, so the next attempt waits two
                // seconds. Without one, trying again is pointless until the connection is back.
                if (m_Connectivity != nullptr && m_Connectivity->IsConnected())
                {
                    logger.Error("GameBackendConnectionService error. InitializePlayer: {} | {}",
                                 Engine::DescribeException(failure), ErrorTypeName(failure));
                    co_await Engine::DelayRealtime(2000, token);
                }
                else
                {
                    logger.Error("No internety. Can't initialize player. {}", Engine::DescribeException(failure));
                    // Looks once a second and retries as soon as the connection returns, without
                    // the two-second pause. A null connectivity service counts as offline, so the
                    // wait then lasts until cancellation.
                    while (!token.IsCancellationRequested() &&
                           !(m_Connectivity != nullptr && m_Connectivity->IsConnected()))
                        co_await Engine::DelayRealtime(1000, token);
                }
            }
            catch (const Engine::OperationCanceled&)
            {
                // A cancelled delay throws, and the exception must not leave this task as an
                // error.
                co_return;
            }
        }
        if (token.IsCancellationRequested())
            co_return;

        try
        {
            // Called with true so that a failure lands in the catch below, which logs it and lets
            // start-up go on: notifications are still received when the competition could not be
            // set up.
            co_await SetupCompetition(true);
        }
        catch (...)
        {
            const std::exception_ptr error = std::current_exception();
            if (token.IsCancellationRequested())
                co_return;
            logger.Error("GameBackendConnectionService.InitializePlayer: {} | {}", Engine::DescribeException(error),
                         ErrorTypeName(error));
        }
        if (token.IsCancellationRequested())
            co_return;
        // Awaited, unlike in Poll, so that Initialization() completes only after the first
        // receive.
        if (m_Notifications != nullptr)
            co_await m_Notifications->ReceiveNotifications();
        if (token.IsCancellationRequested())
            co_return;
        // Also over the minute a join at start-up asked for.
        m_NextNotificationUpdate = UtcNow().AddMilliseconds(static_cast<double>(NOTIFICATION_POLLING_TIME_LONG_MS));
        // Not awaited: Initialization() completes without the three-second delay and the profile
        // request that follow.
        UpdateLocalPlayerStats(true).Forget();
    }

    void GameBackendConnectionService::OnUpdate()
    {
        // Read once, so that the deadline, both windows and the new deadline are measured from the
        // same moment.
        const Engine::DateTime now = UtcNow();
        if (m_NextNotificationUpdate > now)
            return;
        Poll();
        // The interval is chosen anew after each timed poll, so a window that has run out falls
        // back by itself. The next deadline counts from now and not from the old one: after a long
        // pause there is one poll, not a burst to catch up.
        int64_t interval = NOTIFICATION_POLLING_TIME_LONG_MS;
        // Tested first because it is the faster one. After a rename at 0 s the polls come at about
        // 0.5 s, 1 s and so on up to 5 s; the first one past 5 s sets the 5 s interval if that
        // window is open, otherwise the hour.
        if (m_FrequentNotifPollingUntil >= now)
            interval = NOTIFICATION_POLLING_TIME_VERY_OFTEN_MS;
        else if (m_MediumNotifPollingUntil >= now)
            interval = NOTIFICATION_POLLING_TIME_OFTEN_MS;
        m_NextNotificationUpdate = now.AddMilliseconds(static_cast<double>(interval));
    }

    // With `often` true at 0 s, one poll goes out at once and the next at 60 s. OnUpdate then
    // finds the window open until 200 s and polls every 5 s, about 28 more times, before it
    // returns to the hour.
    void GameBackendConnectionService::CheckForNotifications(bool often)
    {
        const Engine::DateTime now = UtcNow();
        if (often)
            m_NextNotificationUpdate = now.AddMilliseconds(static_cast<double>(NOTIFICATION_POLLING_TIME_MEDIUM_MS));
        m_MediumNotifPollingUntil = now.AddMilliseconds(static_cast<double>(NOTIFICATION_POLLING_ABORT_OFTEN_MS));
        Poll();
    }

    // Without an event queue the event is dropped silently. Callers get no result, so nothing here
    // tells them whether an event has reached the backend.
    template <typename T> void GameBackendConnectionService::Push(const char* type, const T& payload)
    {
        if (m_EventQueue != nullptr)
            m_EventQueue->PushEvent(type, Engine::Reflect::NamedJson::ToValue(payload));
    }

    void GameBackendConnectionService::ReportPlayer(const std::string& playerId, bool reportedName,
                                                    bool reportedCheater)
    {
        Push(EventTypes::PlayerReported, EventPayloadPlayerReport{playerId, reportedName, reportedCheater});
    }

    // Queues the join first and polls afterwards. It does not wait for an outcome; the window
    // opened by CheckForNotifications is there to pick one up.
    void GameBackendConnectionService::RequestCompetitionJoin(const std::string& competitionId)
    {
        Push(EventTypes::CompetitionPlayerJoinRequested, EventPayloadCompetitionJoin{competitionId});
        CheckForNotifications(true);
    }

    // Asks for the status and then the list, with the same identity. A status decides the set-up,
    // with the first listed competition as an optional extra; without a status the list alone
    // decides; with neither, nothing is changed.
    Engine::Task<> GameBackendConnectionService::SetupCompetition(bool propagateExceptions)
    {
        const Engine::CancellationToken token = m_Lifetime.Token();
        try
        {
            if (m_PlayerIdentity == nullptr || m_BackendService == nullptr || m_Competitions == nullptr)
                throw std::logic_error("The backend or competitions services are not registered.");
            const PlayerIdentity identity = co_await m_PlayerIdentity->GetPlayerIdentityAsync(token);
            if (token.IsCancellationRequested())
                co_return;
            const std::optional<PostCompetitionsStatusResponseData> status = co_await StatusFor(identity, token);
            if (token.IsCancellationRequested())
                co_return;
            const std::optional<GetCompetitionsListResponseData> list =
                co_await m_BackendService->GetCompetitionListAsync(identity, token);
            if (token.IsCancellationRequested())
                co_return;
            // A missing list and an empty one are treated alike. Calling front() on an empty list
            // would be undefined behaviour, so each use below depends on this flag.
            const bool listed = list.has_value() && !list->Competitions.empty();
            if (status.has_value())
            {
                // Both pointers lead into locals of this coroutine and are valid only until it
                // returns. The list entry is null when nothing is listed.
                m_Competitions->SetupCompetition(&*status, listed ? &list->Competitions.front() : nullptr, false);
                co_return;
            }
            if (!listed)
                co_return;
            const CompetitionListItem& current = list->Competitions.front();
            // With a single entry, that entry stands for both current and next, so the call below
            // gets two valid pointers. With two or more, the second entry is next and the rest are
            // ignored.
            const CompetitionListItem& next = list->Competitions.size() > 1 ? list->Competitions[1] : current;
            // The join is requested only when the competitions service returns true for this
            // set-up; the status branch above does not request one.
            if (m_Competitions->SetupCompetition(&current, &next, true))
                RequestCompetitionJoin(current.Id);
        }
        catch (...)
        {
            const std::exception_ptr error = std::current_exception();
            // An error that arrives after cancellation is neither logged nor passed on, whatever
            // the caller asked for.
            if (token.IsCancellationRequested())
                co_return;
            LoggingConfiguration::GetLogger<GameBackendConnectionService>().Error(
                "GameBackendConnectionService.SetupCompetition: {} | {}", Engine::DescribeException(error),
                ErrorTypeName(error));
            // Logged first and then thrown again, so the exception ends up in the task and reaches
            // whoever awaits it.
            if (propagateExceptions)
                std::rethrow_exception(error);
        }
    }

    Engine::Task<std::optional<PostCompetitionsStatusResponseData>> GameBackendConnectionService::
        GetCompetitionStatusAsync(Engine::CancellationToken cancellationToken)
    {
        // Thrown inside a coroutine, so the caller meets it when awaiting the task, not at the
        // call itself.
        if (m_PlayerIdentity == nullptr)
            throw std::logic_error("The player identity service is not registered.");
        const PlayerIdentity identity = co_await m_PlayerIdentity->GetPlayerIdentityAsync(cancellationToken);
        co_return co_await StatusFor(identity, cancellationToken);
    }

    Engine::Task<std::optional<PostCompetitionsStatusResponseData>> GameBackendConnectionService::StatusFor(
        const PlayerIdentity& identity, Engine::CancellationToken token)
    {
        if (m_BackendService == nullptr)
            throw std::logic_error("The backend service is not registered.");
        std::optional<PostCompetitionsStatusResponseData> status =
            co_await m_BackendService->PostCompetitionStatusAsync(identity, token);
        // Runs Setup on each player in place, so both SetupCompetition and
        // GetCompetitionStatusAsync get prepared entries. No status is passed on as none and is
        // not an error.
        if (status.has_value())
            for (PostCompetitionsStatusPlayer& player : status->Players)
                player.Setup();
        co_return status;
    }

    // Fetches the caller's own identity for the request, then asks for the profile of `playerId`,
    // which may be another player. A profile that is found goes through Setup before it is
    // returned; one that is not found comes back as none.
    Engine::Task<std::optional<PlayerProfile>> GameBackendConnectionService::GetPlayerProfileAsync(
        const std::string& playerId, Engine::CancellationToken cancellationToken)
    {
        if (m_PlayerIdentity == nullptr || m_BackendService == nullptr)
            throw std::logic_error("The backend services are not registered.");
        const PlayerIdentity identity = co_await m_PlayerIdentity->GetPlayerIdentityAsync(cancellationToken);
        std::optional<PlayerProfile> profile =
            co_await m_BackendService->GetPlayerProfileAsync(identity, playerId, cancellationToken);
        if (profile.has_value())
            profile->Setup();
        co_return profile;
    }

    // Both callers forget the returned task: start-up with the delay, and a finished competition
    // without it. Nobody would see an exception, so the handlers below end each failure here.
    Engine::Task<> GameBackendConnectionService::UpdateLocalPlayerStats(bool withDelay)
    {
        const Engine::CancellationToken token = m_Lifetime.Token();
        try
        {
            if (withDelay)
                co_await Engine::DelayRealtime(3000, token);
            if (token.IsCancellationRequested())
                co_return;
            if (m_PlayerIdentity == nullptr)
                co_return;
            const PlayerIdentity identity = co_await m_PlayerIdentity->GetPlayerIdentityAsync(token);
            if (token.IsCancellationRequested())
                co_return;
            const std::optional<PlayerProfile> profile = co_await GetPlayerProfileAsync(identity.PlayerId, token);
            // The token is tested first: the later conditions are skipped once it is cancelled, so
            // m_GameStats is not read from an object that is going away.
            if (token.IsCancellationRequested() || !profile.has_value() || m_GameStats == nullptr)
                co_return;
            // A reference to the live statistics, so the assignments below change them in place.
            Analytics::TrackingStatistics& stats = m_GameStats->EditableGameStats();
            // Medals are only ever won: a profile that lags behind keeps the larger count.
            stats.CompetitionsMedalsBronze =
                std::max(stats.CompetitionsMedalsBronze, profile->GetMetricValue("competition_medals_bronze"));
            stats.CompetitionsMedalsSilver =
                std::max(stats.CompetitionsMedalsSilver, profile->GetMetricValue("competition_medals_silver"));
            stats.CompetitionsMedalsGold =
                std::max(stats.CompetitionsMedalsGold, profile->GetMetricValue("competition_medals_gold"));
            // Unlike medals, a streak can drop, so the profile's value simply replaces the local
            // one. With 3 local golds and a streak of 4, a profile that says 2 and 0 leaves 3
            // golds and a streak of 0.
            stats.CompetitionsWinStreak = profile->GetMetricValue("competition_win_streak");
        }
        catch (const Engine::OperationCanceled&)
        {
        }
        catch (...)
        {
            // A failed fetch leaves the statistics as they were.
            LoggingConfiguration::GetLogger<GameBackendConnectionService>().Warning(
                "The local player's statistics were not updated from the backend profile: {}",
                Engine::DescribeException(std::current_exception()));
        }
    }

    // Not a coroutine: it contains no co_await, does its work during the call and returns a
    // finished task. An unreadable payload therefore throws straight at the caller and not when
    // the task is awaited. A type that none of the branches knows is ignored without a log entry.
    Engine::Task<> GameBackendConnectionService::HandleIncomingNotification(const NotificationItem& item)
    {
        auto logger = LoggingConfiguration::GetLogger<GameBackendConnectionService>();
        // A notification without an id is logged and dropped before its type is looked at, so it
        // changes nothing.
        if (item.Id.empty())
        {
            logger.Error("Notification Id is null. Type: {}", item.Type);
            return Engine::Task<>::CompletedTask();
        }
        const std::string& type = item.Type;
        if (type == NotificationTypes::ResourceReceived)
        {
            const auto payload = PayloadOf<NotificationPayloadResourceReceived>(item);
            // A missing payload, missing settings or a name with no currency all end in null, and
            // then no reward is published.
            std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency =
                payload && m_Currencies != nullptr ? m_Currencies->GetCurrencyByName(payload->Type) : nullptr;
            if (currency != nullptr)
            {
                auto amount = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
                amount->Currency = currency;
                amount->Type = Korvel::Framework::MetaRewards::Amounts::AmountType::Amount;
                amount->SetAmount(payload->Amount);
                ::Scripts::Events::RewardsAcquiredArgs args = ::Scripts::Events::RewardsAcquiredArgs::Create(
                    {amount}, ::Scripts::Events::RewardSource::Shop, -1, "Player_Gift", "");
                // `args` is a local passed by address, so the pointer is good only until this
                // block ends.
                Messages::Publish(ChannelId::REWARDS_ACQUIRED, &args);
            }
        }
        else if (type == NotificationTypes::CompetitionFinished)
        {
            const auto payload = PayloadOf<NotificationPayloadCompetitionRewardsReceived>(item);
            // The competition is over, so the 5 s window closes and later polls go back to the
            // hour unless the rename window is open.
            m_MediumNotifPollingUntil = Engine::DateTime::MinValue();
            // A notification without a payload is still passed on, as a null pointer.
            if (m_Competitions != nullptr)
                m_Competitions->HandleCompetitionRewardsReceived(payload ? &*payload : nullptr);
            UpdateLocalPlayerStats(false).Forget();
        }
        else if (type == NotificationTypes::RequestSuccess || type == NotificationTypes::RequestFailure)
        {
            const bool success = type == NotificationTypes::RequestSuccess;
            const auto payload = PayloadOf<NotificationPayloadRequestResponse>(item);
            // The empty-id test keeps an answer from matching when no rename is waiting. The
            // comparison is on text because the request sent the id through the same ToString().
            const bool matches = payload.has_value() && !m_RenameNotificationId.IsEmpty() &&
                                 payload->RequestId == m_RenameNotificationId.ToString();
            if (matches)
            {
                // Copied out and cleared before it is called, so a callback that starts another
                // rename does not have its new id and callback wiped afterwards. It also means a
                // repeated answer no longer matches and cannot call it twice.
                const Engine::Delegate<void(bool)> callback = m_RenameCallback;
                m_RenameCallback = {};
                m_RenameNotificationId = Korvel::Framework::Settings::Guid::Empty;
                // Closed before the callback runs, so a rename started from a success callback
                // keeps the window it opens.
                if (success)
                    m_FrequentNotifPollingUntil = Engine::DateTime::MinValue();
                if (callback)
                    callback(success);
            }
            // A failure closes the fast window whoever it answers.
            if (!success)
                m_FrequentNotifPollingUntil = Engine::DateTime::MinValue();
        }
        else if (type == NotificationTypes::PlayerDetailsUpdated)
        {
            const auto payload = PayloadOf<NotificationPayloadPlayerDetailsUpdated>(item);
            // A blank name is ignored, and so is one the player already has: a repeated
            // notification does not trigger another change.
            if (payload && !payload->Name.empty() && m_PlayerDetails != nullptr &&
                payload->Name != m_PlayerDetails->Username())
                m_PlayerDetails->ChangeUsername(payload->Name);
        }
        else if (type == NotificationTypes::FeatureFlagsUpdated)
        {
            const auto payload = PayloadOf<NotificationPayloadFeatureFlagsUpdated>(item);
            if (payload && m_FeatureFlags != nullptr)
                for (const PayloadFeatureFlag& flag : payload->Flags)
                    m_FeatureFlags->SetFeatureFlag(flag.Name, flag.Value);
        }
        return Engine::Task<>::CompletedTask();
    }

    void GameBackendConnectionService::HandleRenameRequest(std::string newName, Engine::Delegate<void(bool)> callback)
    {
        // Id and callback are stored before the event is queued, so an answer finds both in place
        // whenever it comes.
        m_RenameNotificationId = Korvel::Framework::Settings::Guid::NewGuid();
        m_RenameCallback = std::move(callback);
        Push(EventTypes::PlayerDetailsUpdateRequested,
             EventPayloadPlayerDetailsUpdate{newName, m_RenameNotificationId.ToString()});
        const Engine::DateTime now = UtcNow();
        // No poll goes out at once; the first comes after 500 ms. The 5 s window sets the pace of
        // polling, not a time limit: an answer found by a later poll still matches and still
        // reaches the callback.
        m_NextNotificationUpdate = now.AddMilliseconds(static_cast<double>(NOTIFICATION_POLLING_TIME_VERY_OFTEN_MS));
        m_FrequentNotifPollingUntil =
            now.AddMilliseconds(static_cast<double>(NOTIFICATION_POLLING_ABORT_VERY_OFTEN_MS));
    }

    // Sends one event for the battle and, when the battle scored for an adventure objective, a
    // second one after it. Sends nothing for a null result or while scoring is off after a logout.
    void GameBackendConnectionService::HandleCombatBattledResulted(Core::BattleResult* result)
    {
        if (result == nullptr || ScoringOffAfterLogout())
            return;
        EventPayloadBattleFinished payload;
        const auto* scoreCurrency = m_Currencies != nullptr ? m_Currencies->Score.Get() : nullptr;
        // Only the first currency reward counts: the outer break ends the search after it, whether
        // or not it held the score currency. Inside it, the first matching entry is taken and
        // nothing is summed. With score entries of 20 in the first setup and 5 in a second, points
        // is 20.
        for (const auto& setup : result->RewardsObtained.GetRewards())
        {
            const auto* currencies = dynamic_cast<const Rewards::CurrencyRewardSetup*>(setup.get());
            if (currencies == nullptr)
                continue;
            // Compared by id, so two separate objects for the same currency still match. Without a
            // score currency in the settings nothing matches and points keeps its initial value.
            for (const auto& change : currencies->Rewards)
                if (scoreCurrency != nullptr && change.Currency.Get() != nullptr &&
                    change.Currency->Id() == scoreCurrency->Id())
                {
                    payload.points = change.Value;
                    break;
                }
            break;
        }
        const auto* stats = result->BattleStats.get();
        // Side one is read as the player: its units killed are sent as losses, and those of side
        // two as kills. A missing side counts as 0.
        payload.unitsLostCount =
            stats != nullptr && stats->PlayerOneResult ? stats->PlayerOneResult->GetUnitsKilled() : 0;
        payload.unitsKilledCount =
            stats != nullptr && stats->PlayerTwoResult ? stats->PlayerTwoResult->GetUnitsKilled() : 0;
        // Has to come after the count above, which it overwrites. In an ambush the losses are
        // still sent but the kills are not. A null source makes the cast yield null and leaves the
        // count alone.
        if (const auto* map = dynamic_cast<const Core::MapSourceData*>(result->Source.get()); map && map->IsAmbush)
            payload.unitsKilledCount = 0;
        // Adventure battles share one fixed label; other battles are named by their source, or
        // "unknown" when there is none.
        if (m_Competitions != nullptr && m_Competitions->IsAdventureBattle(result->Source.get()))
            payload.source = "adventure";
        else
            payload.source = result->Source != nullptr ? result->Source->ToString() : "unknown";
        const bool won = result->Won();
        // There are two outcomes: whatever Won() does not call a win is sent as -1.
        payload.result = won ? 1 : -1;
        Push(EventTypes::BattleFinished, payload);
        const int32_t score =
            m_Competitions != nullptr ? m_Competitions->GetAdventureBattleObjectiveScore(result->Source.get(), won) : 0;
        if (score >= 1)
            Push(EventTypes::AdventureObjectiveCompleted, EventPayloadScore{score});
    }

    void GameBackendConnectionService::HandleChestOpened(
        Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest, ::Scripts::Events::ChestSource source)
    {
        // Chest scores come from the competitions service alone, so without it there is nothing to
        // send.
        if (ScoringOffAfterLogout() || m_Competitions == nullptr)
            return;
        const int32_t score = m_Competitions->GetChestScore(chest, source);
        // Tests for non-zero, whereas the objective scores elsewhere have to be positive.
        if (score != 0)
            Push(EventTypes::ChestOpened, EventPayloadScore{score});
    }

    void GameBackendConnectionService::HandleArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args)
    {
        if (args != nullptr)
            Push(EventTypes::ArenaRankReached, EventPayloadArenaRank{args->MovedTo});
    }

    // Sends the same "adventure" label that battles fought in an adventure carry.
    void GameBackendConnectionService::HandleAdventureFinished()
    {
        if (!ScoringOffAfterLogout())
            Push(EventTypes::MapCompleted, EventPayloadSource{"adventure"});
    }

    // The event arguments are not needed: the score does not depend on which zone was opened. It
    // goes out under the same event type as a scored adventure battle.
    void GameBackendConnectionService::HandlePremiumZoneUnlocked(Events::PremiumGateUnlockEventArgs*)
    {
        const int32_t score = m_Competitions != nullptr ? m_Competitions->GetAdventurePremiumZoneScore() : 0;
        if (score > 0)
            Push(EventTypes::AdventureObjectiveCompleted, EventPayloadScore{score});
    }

    void GameBackendConnectionService::HandleInteractableExhausted(int32_t objectId)
    {
        // The message covers interactable objects in general, so those that are not VIP gates are
        // filtered out first. Without a map service this cannot be decided and nothing is sent.
        if (m_MapService == nullptr || !m_MapService->IsVipGate(objectId))
            return;
        const int32_t score = m_Competitions != nullptr ? m_Competitions->GetAdventureVipGateScore() : 0;
        if (score > 0)
            Push(EventTypes::AdventureObjectiveCompleted, EventPayloadScore{score});
    }

    void GameBackendConnectionService::HandleCompetitionMarketPurchase(Events::CompetitionsShopPurchaseEventArgs* args)
    {
        if (args == nullptr)
            return;
        const size_t weekly = m_CompetitionsSettings != nullptr ? m_CompetitionsSettings->WeeklyMarketSlots.size() : 0;
        EventPayloadCompetitionMarketPurchase payload;
        // Slot indexes run through the weekly slots first and then the monthly ones. With 3 weekly
        // slots, index 2 is weekly and index 3 is monthly. A negative index, or missing settings,
        // gives monthly.
        payload.type = args->SlotIndex >= 0 && static_cast<size_t>(args->SlotIndex) < weekly ? "weekly" : "monthly";
        // The index goes out as it came and is not counted anew for monthly slots: index 3 in the
        // example above stays 3.
        payload.positionIndex = args->SlotIndex;
        payload.itemType = BackendItemType(args->RewardType);
        payload.itemName = args->RewardName;
        Push(EventTypes::CompetitionMarketProductPurchaseRequested, payload);
    }
} // namespace Scripts::Runtime::Backend
