#include "game/Backend/BackendNotificationService.h"

#include "engine/async/Awaiters.h"
#include "engine/core/DescribeException.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Backend/HttpStatusNames.h"
#include "game/Backend/IBackendService.h"
#include "game/Backend/IPlayerIdentityService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <exception>
#include <stdexcept>

namespace Scripts::Runtime::Backend
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        Engine::Task<> NoHandler(const NotificationItem&)
        {
            co_return;
        }
    } // namespace

    BackendNotificationService::BackendNotificationService() : m_Handler(&NoHandler) {}

    BackendNotificationService::~BackendNotificationService()
    {
        m_Lifetime.Cancel();
    }

    void BackendNotificationService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_BackendService = locator.Get<IBackendService>();
        m_ConnectivityService = locator.Get<Korvel::Framework::Core::IConnectivityService>();
        m_PlayerIdentityService = locator.Get<SignIn::IPlayerIdentityService>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
    }

    void BackendNotificationService::RegisterNotificationsHandler(Handler handler)
    {
        m_Handler = handler ? std::move(handler) : Handler(&NoHandler);
    }

    bool BackendNotificationService::IsConnected() const
    {
        return m_ConnectivityService != nullptr && m_ConnectivityService->IsConnected();
    }

    Engine::Task<> BackendNotificationService::ReceiveNotifications()
    {
        const Engine::DateTime now = m_TimeService != nullptr ? m_TimeService->UtcNow() : Engine::DateTime::UtcNow();
        if (m_LastNotificationRequestTime != Engine::DateTime::MinValue() &&
            m_LastNotificationRequestTime.AddMilliseconds(NOTIFICATION_MIN_DELAY_MS) > now)
            return Engine::Task<>::CompletedTask();
        m_LastNotificationRequestTime = now;
        return Poll();
    }

    Engine::Task<> BackendNotificationService::Poll()
    {
        const Engine::CancellationToken gone = m_Lifetime.Token();
        std::exception_ptr failure;
        std::string underWay;
        try
        {
            if (m_PlayerIdentityService == nullptr || m_BackendService == nullptr)
                throw std::logic_error("The backend services are not registered.");
            const PlayerIdentity identity = co_await m_PlayerIdentityService->GetPlayerIdentityAsync(gone);
            if (gone.IsCancellationRequested())
                co_return;
            std::optional<PostNotificationsResponseData> response =
                co_await m_BackendService->PostNotificationsAsync(identity, gone);
            if (gone.IsCancellationRequested() || !response.has_value())
                co_return;
            for (const NotificationItem& item : response->Notifications)
            {
                // Another poll is handling it and acknowledges it when done.
                if (m_InProgressIds.contains(item.Id))
                    continue;
                if (!m_HandledIds.contains(item.Id))
                {
                    if (m_NotificationProcessAttempts.notificationID != item.Id)
                        m_NotificationProcessAttempts = {item.Id, 0};
                    else
                        ++m_NotificationProcessAttempts.retryCount;

                    if (m_NotificationProcessAttempts.retryCount > 2)
                    {
                        const std::string payload = item.Payload.dump();
                        auto logger = LoggingConfiguration::GetLogger<BackendNotificationService>();
                        logger.Debug("crash reports: non-fatal time-out: ZelvanBackendException: We failed to "
                                     "process notification {} 3 times in a row. Type: {} Payload: {}",
                                     item.Id, item.Type, payload);
                        logger.Error("Notification {} of type {} was not processed. THIS IS VELKÝ ŠPATNÝ\n{}", item.Id,
                                     item.Type, payload);
                    }
                    else
                    {
                        underWay = item.Id;
                        m_InProgressIds.insert(item.Id);
                        co_await m_Handler(item);
                        if (gone.IsCancellationRequested())
                            co_return;
                        m_InProgressIds.erase(item.Id);
                        underWay.clear();
                    }
                    m_HandledIds.insert(item.Id);
                    m_NotificationProcessAttempts.notificationID.clear();
                }
                PostNotificationsAcknowledgeRequestData acknowledge;
                acknowledge.Notifications.push_back({item.Id});
                co_await m_BackendService->PostNotificationsAcknowledgeAsync(identity, acknowledge, gone);
                if (gone.IsCancellationRequested())
                    co_return;
            }
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (gone.IsCancellationRequested() || !failure)
            co_return;
        if (!underWay.empty())
            m_InProgressIds.erase(underWay);
        LoggingConfiguration::GetLogger<BackendNotificationService>().Error(
            "BackendNotificationService.ReceiveNotifications: {} | {}", Engine::DescribeException(failure),
            ErrorTypeName(failure));
        // A failure of a lost connection is no attempt.
        if (!IsConnected())
            m_NotificationProcessAttempts.notificationID.clear();
        DelayedNotificationRetry().Forget();
    }

    Engine::Task<> BackendNotificationService::DelayedNotificationRetry()
    {
        const Engine::CancellationToken gone = m_Lifetime.Token();
        const ProcessAttempts remembered = m_NotificationProcessAttempts;
        try
        {
            co_await Engine::Delay(RetryDelaySeconds, gone);
        }
        catch (const Engine::OperationCanceled&)
        {
            co_return;
        }
        if (gone.IsCancellationRequested())
            co_return;
        if (m_NotificationProcessAttempts == remembered)
            ReceiveNotifications().Forget();
    }
} // namespace Scripts::Runtime::Backend
