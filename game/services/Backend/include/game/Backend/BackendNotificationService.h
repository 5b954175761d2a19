#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/text/DateTime.h"
#include "game/Backend/IBackendNotificationService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>
#include <set>
#include <string>
#include <unordered_set>

namespace Korvel::Framework::Core
{
    class IConnectivityService;
    class ITimeService;
} // namespace Korvel::Framework::Core

namespace Scripts::Runtime::SignIn
{
    class IPlayerIdentityService;
}

namespace Scripts::Runtime::Data
{
    class IGameStateDataService;
}

namespace Scripts::Runtime::Backend
{
    class IBackendService;

    // Polls the notifications route at most once per NOTIFICATION_MIN_DELAY_MS, hands each
    // notification to the handler and acknowledges it after the handler succeeded. A notification
    // whose handler failed three times in a row (with a connection each time) is reported and
    // dropped on its fourth delivery; a failed handler also schedules one retry poll after five
    // minutes of game time. An id already handled in this run (its acknowledgement was lost, or
    // two polls overlapped) is acknowledged again without reaching the handler a second time.
    // Ids handled but not yet acknowledged are kept in the game-state store under
    // HandledIdsKey, so a restart before the acknowledgement does not grant them again.
    class BackendNotificationService final : public IBackendNotificationService,
                                             public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(BackendNotificationService, IBackendNotificationService,
                             Boothstrap::IInitializableContext);

        static constexpr int32_t NOTIFICATION_MIN_DELAY_MS = 450;
        static constexpr double RetryDelaySeconds = 300;
        static constexpr const char* HandledIdsKey = "BackendNotifications_HandledIds";

        struct ProcessAttempts
        {
            std::string notificationID;
            int32_t retryCount = -1;
            friend bool operator==(const ProcessAttempts&, const ProcessAttempts&) = default;
        };

        BackendNotificationService();
        ~BackendNotificationService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void RegisterNotificationsHandler(Handler handler) override;
        Engine::Task<> ReceiveNotifications() override;

        const ProcessAttempts& NotificationProcessAttempts() const { return m_NotificationProcessAttempts; }

    private:
        Engine::Task<> Poll();
        Engine::Task<> DelayedNotificationRetry();
        bool IsConnected() const;
        void LoadUnacknowledged();
        void SaveUnacknowledged() const;

        IBackendService* m_BackendService = nullptr;
        Handler m_Handler;
        ProcessAttempts m_NotificationProcessAttempts;
        Korvel::Framework::Core::IConnectivityService* m_ConnectivityService = nullptr;
        SignIn::IPlayerIdentityService* m_PlayerIdentityService = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Data::IGameStateDataService* m_GameStateData = nullptr;
        Engine::DateTime m_LastNotificationRequestTime = Engine::DateTime::MinValue();
        // Handled in this run or stored unacknowledged, the stored ones, and those under way in a poll.
        std::unordered_set<std::string> m_HandledIds;
        std::set<std::string> m_UnacknowledgedIds;
        bool m_UnacknowledgedLoaded = false;
        std::unordered_set<std::string> m_InProgressIds;
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Scripts::Runtime::Backend
