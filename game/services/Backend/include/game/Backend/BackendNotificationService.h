#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/text/DateTime.h"
#include "game/Backend/IBackendNotificationService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>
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

namespace Scripts::Runtime::Backend
{
    class IBackendService;

    // Polls the notifications route at most once per NOTIFICATION_MIN_DELAY_MS, hands each
    // notification to the handler and acknowledges it after the handler succeeded. A notification
    // whose handler failed three times in a row (with a connection each time) is reported and
    // dropped on its fourth delivery; a failed handler also schedules one retry poll after five
    // minutes of game time. An id already handled in this run (its acknowledgement was lost, or
    // two polls overlapped) is acknowledged again without reaching the handler a second time.
    class BackendNotificationService final : public IBackendNotificationService,
                                             public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(BackendNotificationService, IBackendNotificationService,
                             Boothstrap::IInitializableContext);

        static constexpr int32_t NOTIFICATION_MIN_DELAY_MS = 450;
        static constexpr double RetryDelaySeconds = 300;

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

        IBackendService* m_BackendService = nullptr;
        Handler m_Handler;
        ProcessAttempts m_NotificationProcessAttempts;
        Korvel::Framework::Core::IConnectivityService* m_ConnectivityService = nullptr;
        SignIn::IPlayerIdentityService* m_PlayerIdentityService = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Engine::DateTime m_LastNotificationRequestTime = Engine::DateTime::MinValue();
        // Handled in this run, and under way in a poll.
        std::unordered_set<std::string> m_HandledIds;
        std::unordered_set<std::string> m_InProgressIds;
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Scripts::Runtime::Backend
