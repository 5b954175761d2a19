/*
 * Ties the running game to its backend in both directions. Game messages come in through private
 * handlers and leave as events through Push, while notifications come back through
 * HandleIncomingNotification and change currencies, the user name, feature flags or competitions.
 * Both directions share the polling deadlines and the pending rename, so a handler that sends a
 * request also decides how soon the next poll comes. Initialize has to run before OnStart, because
 * the start-up coroutine works with the service pointers that Initialize fills in.
 */
#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Delegate.h"
#include "engine/text/DateTime.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Settings/Guid.h"
#include "game/Backend/IGameBackendConnectionService.h"
#include "game/Backend/NotificationRecords.h"
#include "game/Backend/PlayerIdentity.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>
#include <string>

namespace Korvel::Framework::Core
{
    class IConnectivityService;
    class ITimeService;
} // namespace Korvel::Framework::Core

namespace Korvel::Framework::MetaRewards::RewardChest
{
    class RewardChest;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleResult;
}

namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
    enum class ChestSource : int32_t;
} // namespace Scripts::Events

namespace Scripts::Runtime
{
    namespace Analytics
    {
        class IAnalyticsService;
        class IGameStatsTrackingService;
    } // namespace Analytics
    namespace Competitions
    {
        class ICompetitionsService;
    }
    namespace Events
    {
        class CompetitionsShopPurchaseEventArgs;
        class PremiumGateUnlockEventArgs;
    } // namespace Events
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
    namespace Settings
    {
        class CompetitionsSettings;
        class CurrencySettings;
    } // namespace Settings
    namespace SignIn
    {
        class IPlayerIdentityService;
    }
} // namespace Scripts::Runtime

namespace Scripts::Runtime::Backend
{
    class IBackendEventQueueService;
    class IBackendNotificationService;
    class IBackendService;
    class IFeatureFlagsService;

    // Opens the backend session at start (retrying until it works), then polls the notifications
    // hourly, every 5 s for 200 s after a competition join or end, and every 500 ms for 5 s after a
    // name change; acts on each notification; turns the game's messages into backend events; and
    // sets up the competitions from the backend's status and list.
    class GameBackendConnectionService final : public IGameBackendConnectionService,
                                               public Boothstrap::IInitializableContext,
                                               public Korvel::Framework::Core::IStarteable,
                                               public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(GameBackendConnectionService, IGameBackendConnectionService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable,
                             Korvel::Framework::Core::IUpdateable);

        // The resting interval of one hour, used when neither polling window is open.
        static constexpr int64_t NOTIFICATION_POLLING_TIME_LONG_MS = 3600000;
        // Delay to the next timed poll after CheckForNotifications(true); the polls after that one
        // follow the interval OnUpdate picks.
        static constexpr int64_t NOTIFICATION_POLLING_TIME_MEDIUM_MS = 60000;
        static constexpr int64_t NOTIFICATION_POLLING_TIME_OFTEN_MS = 5000;
        static constexpr int64_t NOTIFICATION_POLLING_TIME_VERY_OFTEN_MS = 500;
        // The two ABORT values are lengths of windows, not intervals: 5000 ms at one poll per 500
        // ms gives about ten polls.
        static constexpr int64_t NOTIFICATION_POLLING_ABORT_VERY_OFTEN_MS = 5000;
        static constexpr int64_t NOTIFICATION_POLLING_ABORT_OFTEN_MS = 200000;

        // Both settings are kept as plain pointers and not owned, so they have to outlive this
        // object. Either may be null; the handlers then send their fallback values.
        GameBackendConnectionService(const Settings::CompetitionsSettings* competitions,
                                     const Settings::CurrencySettings* currencies);
        ~GameBackendConnectionService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;
        void OnUpdate() override;

        // Errors are logged in either case; `propagateExceptions` decides whether the caller sees
        // them too. Cancellation ends the task quietly even when it is true.
        Engine::Task<> SetupCompetition(bool propagateExceptions) override;
        // Runs on the caller's token, not on the object's own. Throws std::logic_error when the
        // identity or backend service is null, and lets request errors through to the caller.
        Engine::Task<std::optional<PostCompetitionsStatusResponseData>> GetCompetitionStatusAsync(
            Engine::CancellationToken cancellationToken) override;
        // Polls at once whatever `often` is; when it is true, the next timed poll also moves to
        // one minute from now.
        void CheckForNotifications(bool often) override;
        void ReportPlayer(const std::string& playerId, bool reportedName, bool reportedCheater) override;
        // `playerId` is held by reference across the first wait, so the string has to live until
        // the task has finished.
        Engine::Task<std::optional<PlayerProfile>> GetPlayerProfileAsync(
            const std::string& playerId, Engine::CancellationToken cancellationToken) override;

        // Acts on one notification at once; a payload that cannot be read throws.
        Engine::Task<> HandleIncomingNotification(const NotificationItem& item);

        // Turns true once the backend has accepted the session start and does not go back.
        // Competition set-up may still be running, or may have failed, at that point.
        bool IsSessionOpen() const { return m_SessionOpen; }
        // The largest date-time until the session is open.
        Engine::DateTime NextNotificationUpdate() const { return m_NextNotificationUpdate; }
        // Completes when the start-up session, competition set-up and first poll are done.
        const Engine::Task<>& Initialization() const { return m_Initialization; }
        // The player's own profile's competition medals into the local statistics, after
        // `withDelay` seconds of real time when set.
        Engine::Task<> UpdateLocalPlayerStats(bool withDelay);

    private:
        Engine::Task<> InitializePlayer();
        // Takes an identity already fetched, so that SetupCompetition can use the same one for the
        // status and the list.
        Engine::Task<std::optional<PostCompetitionsStatusResponseData>> StatusFor(const PlayerIdentity& identity,
                                                                                  Engine::CancellationToken token);
        void RequestCompetitionJoin(const std::string& competitionId);
        void Poll();
        Engine::DateTime UtcNow() const;
        bool ScoringOffAfterLogout() const;
        // Defined in the .cpp, so it can be used only from there.
        template <typename T> void Push(const char* type, const T& payload);

        void HandleCombatBattledResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result);
        void HandleAdventureFinished();
        void HandleChestOpened(Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
                               ::Scripts::Events::ChestSource source);
        void HandleArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args);
        void HandleRenameRequest(std::string newName, Engine::Delegate<void(bool)> callback);
        void HandleCompetitionMarketPurchase(Events::CompetitionsShopPurchaseEventArgs* args);
        void HandlePremiumZoneUnlocked(Events::PremiumGateUnlockEventArgs* args);
        void HandleInteractableExhausted(int32_t objectId);

        const Settings::CompetitionsSettings* m_CompetitionsSettings = nullptr;
        const Settings::CurrencySettings* m_Currencies = nullptr;

        // From here to m_PlayerIdentity the pointers come from the service locator and are not
        // owned. Code that uses one tests it for null first.
        Firebase::IFirebaseDBService* m_CloudProfile = nullptr;
        Player::IPlayerDetails* m_PlayerDetails = nullptr;
        IBackendService* m_BackendService = nullptr;
        IBackendEventQueueService* m_EventQueue = nullptr;
        IBackendNotificationService* m_Notifications = nullptr;
        Competitions::ICompetitionsService* m_Competitions = nullptr;
        Map::IMapService* m_MapService = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Analytics::IAnalyticsService* m_Analytics = nullptr;
        Analytics::IGameStatsTrackingService* m_GameStats = nullptr;
        IFeatureFlagsService* m_FeatureFlags = nullptr;
        Korvel::Framework::Core::IConnectivityService* m_Connectivity = nullptr;
        SignIn::IPlayerIdentityService* m_PlayerIdentity = nullptr;

        // The largest value keeps OnUpdate from polling before start-up has finished, unless a
        // rename or CheckForNotifications sets an earlier time.
        Engine::DateTime m_NextNotificationUpdate = Engine::DateTime::MaxValue();
        // End of the 500 ms window; the smallest value means closed. While open, it takes
        // precedence over the 5 s window below.
        Engine::DateTime m_FrequentNotifPollingUntil = Engine::DateTime::MinValue();
        Engine::DateTime m_MediumNotifPollingUntil = Engine::DateTime::MinValue();
        // Id of the one rename that waits for an answer; empty when none does. A second request
        // replaces it together with the callback, so an answer to the first no longer matches.
        Korvel::Framework::Settings::Guid m_RenameNotificationId;
        Engine::Delegate<void(bool)> m_RenameCallback;
        bool m_SessionOpen = false;
        Engine::Task<> m_Initialization;
        // Cancelled by the destructor; the object's own coroutines copy its token before their
        // first wait.
        Engine::CancellationTokenSource m_Lifetime;
        // Last, so that it ends first when the object goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::Backend
