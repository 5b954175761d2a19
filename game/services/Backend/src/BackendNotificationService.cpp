/*
 * Polls the backend for notifications, passes each new one to the registered handler and then
 * acknowledges it. ReceiveNotifications limits how often a Poll starts; a poll that throws
 * schedules DelayedNotificationRetry, which leads back to ReceiveNotifications. Handled ids are
 * remembered for the run, and those still to be acknowledged are also kept in the game state, so
 * that after a restart they are acknowledged without being handled again. Polls can overlap while
 * they wait, and the set of ids in progress keeps two of them off the same notification.
 */
#include "game/Backend/BackendNotificationService.h"

#include "engine/async/Awaiters.h"
#include "engine/core/DescribeException.h"
#include "engine/platform/CrashReporter.h"
#include "engine/reflect/Json.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Backend/HttpStatusNames.h"
#include "game/Backend/IBackendService.h"
#include "game/Backend/IPlayerIdentityService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Data/IGameStateDataService.h"

#include <exception>
#include <stdexcept>

namespace Scripts::Runtime::Backend
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // Stands in until a handler is registered, so Poll can call m_Handler without a test.
        // Notifications that arrive in that time count as handled and are acknowledged.
        Engine::Task<> NoHandler(const NotificationItem&)
        {
            co_return;
        }
    } // namespace

    BackendNotificationService::BackendNotificationService() : m_Handler(&NoHandler) {}

    BackendNotificationService::~BackendNotificationService()
    {
        // Polls and delayed retries run on after the service is destroyed; they test their copy of
        // this token after a wait, before they touch a member.
        m_Lifetime.Cancel();
    }

    void BackendNotificationService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_BackendService = locator.Get<IBackendService>();
        m_ConnectivityService = locator.Get<Korvel::Framework::Core::IConnectivityService>();
        m_PlayerIdentityService = locator.Get<SignIn::IPlayerIdentityService>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        m_GameStateData = locator.Get<Data::IGameStateDataService>();
    }

    // Read on the first poll, not in Initialize: the store loads when it starts.
    void BackendNotificationService::LoadUnacknowledged()
    {
        if (m_UnacknowledgedLoaded || m_GameStateData == nullptr)
            return;
        // Set before the read, so an absent or damaged list is looked at once and not on each
        // poll. Without a data service it stays unset, and the next poll tries again.
        m_UnacknowledgedLoaded = true;
        auto logger = LoggingConfiguration::GetLogger<BackendNotificationService>();
        std::string stored;
        if (!m_GameStateData->TryGetValue(HandledIdsKey, stored))
        {
            logger.Debug("No unacknowledged notifications are stored; starting with none.");
            return;
        }
        using Json = Engine::Reflect::Json::Any;
        // The last argument turns exceptions off: broken text gives a value that is no array and
        // ends in the warning below.
        const Json list = Json::parse(stored, nullptr, false);
        bool readable = list.is_array();
        if (readable)
        {
            // A stored list of "a", 7 and "b" keeps "a" and "b" and is still reported as damaged
            // because of the 7.
            for (const Json& id : list)
            {
                if (id.is_string())
                    m_UnacknowledgedIds.insert(id.get<std::string>());
                else
                    readable = false;
            }
        }
        // A damaged list must not stop the notifications; what could be read still guards.
        if (!readable)
            logger.Warning("The stored unacknowledged notifications are damaged ({}); keeping {} readable ids.", stored,
                           m_UnacknowledgedIds.size());
        // Marked as handled as well, so that Poll skips the handler for these ids and goes
        // straight to the acknowledgement.
        m_HandledIds.insert(m_UnacknowledgedIds.begin(), m_UnacknowledgedIds.end());
    }

    void BackendNotificationService::SaveUnacknowledged() const
    {
        if (m_GameStateData == nullptr)
            return;
        // Starts as an array so that an empty set is stored as an empty list, which loads again as
        // readable.
        Engine::Reflect::Json::Any list = Engine::Reflect::Json::Any::array();
        for (const std::string& id : m_UnacknowledgedIds)
            list.push_back(id);
        m_GameStateData->SetValue(HandledIdsKey, list.dump());
    }

    void BackendNotificationService::RegisterNotificationsHandler(Handler handler)
    {
        // An empty handler brings the default back, so m_Handler can be called at any time.
        m_Handler = handler ? std::move(handler) : Handler(&NoHandler);
    }

    bool BackendNotificationService::IsConnected() const
    {
        return m_ConnectivityService != nullptr && m_ConnectivityService->IsConnected();
    }

    // MinValue means that no request has been made yet. If the minimum delay were 1000 ms and the
    // last request came at 5000, a call at 5800 would get a completed task and no poll, while one
    // at 6000 would poll. The time is noted before the poll starts, so a failed poll counts too.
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
        // Id of the notification whose handler is running. If the handler throws, the erase after
        // it is skipped, and the code after the try uses this id to make up for it.
        std::string underWay;
        try
        {
            if (m_PlayerIdentityService == nullptr || m_BackendService == nullptr)
                throw std::logic_error("The backend services are not registered.");
            LoadUnacknowledged();
            const PlayerIdentity identity = co_await m_PlayerIdentityService->GetPlayerIdentityAsync(gone);
            if (gone.IsCancellationRequested())
                co_return;
            std::optional<PostNotificationsResponseData> response =
                co_await m_BackendService->PostNotificationsAsync(identity, gone);
            // A poll without a response ends here quietly and schedules no retry.
            if (gone.IsCancellationRequested() || !response.has_value())
                co_return;
            for (const NotificationItem& item : response->Notifications)
            {
                // Another poll is handling it and acknowledges it when done.
                if (m_InProgressIds.contains(item.Id))
                    continue;
                if (!m_HandledIds.contains(item.Id))
                {
                    // Counts attempts for the latest id alone. If its handler keeps throwing, an
                    // id passes here with counts 0, 1 and 2 and is handled each time; at 3 it is
                    // given up. Another new id in between starts the count afresh.
                    if (m_NotificationProcessAttempts.notificationID != item.Id)
                        m_NotificationProcessAttempts = {item.Id, 0};
                    else
                        ++m_NotificationProcessAttempts.retryCount;

                    // An id that is given up still goes on to be marked as handled and
                    // acknowledged, so it does not hold up the notifications behind it for good.
                    if (m_NotificationProcessAttempts.retryCount > 2)
                    {
                        const std::string payload = item.Payload.dump();
                        auto logger = LoggingConfiguration::GetLogger<BackendNotificationService>();
                        Engine::Platform::CrashReporter::RecordException(
                            "TimeoutException: ZelvanBackendException: We failed to process notification " + item.Id +
                            " 3 times in a row. Type: " + item.Type + " Payload: " + payload);
                        logger.Error("Notification {} of type {} was not processed. THIS IS VELKÝ ŠPATNÝ\n{}", item.Id,
                                     item.Type, payload);
                    }
                    else
                    {
                        underWay = item.Id;
                        // Entered before the handler is awaited, because another poll may start
                        // during that wait and receive the same notification.
                        m_InProgressIds.insert(item.Id);
                        co_await m_Handler(item);
                        if (gone.IsCancellationRequested())
                            co_return;
                        m_InProgressIds.erase(item.Id);
                        underWay.clear();
                    }
                    m_HandledIds.insert(item.Id);
                    // Saved before the acknowledgement: a restart in between must not grant it again.
                    if (m_UnacknowledgedIds.insert(item.Id).second)
                        SaveUnacknowledged();
                    // Closes the count for this id. A delayed retry that remembers the old state
                    // sees the difference and does nothing.
                    m_NotificationProcessAttempts.notificationID.clear();
                }
                PostNotificationsAcknowledgeRequestData acknowledge;
                acknowledge.Notifications.push_back({item.Id});
                co_await m_BackendService->PostNotificationsAcknowledgeAsync(identity, acknowledge, gone);
                if (gone.IsCancellationRequested())
                    co_return;
                // The server has it now; the store keeps only what is still owed an acknowledgement.
                if (m_UnacknowledgedIds.erase(item.Id) > 0)
                    SaveUnacknowledged();
            }
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (gone.IsCancellationRequested() || !failure)
            co_return;
        // Without this, later polls would take the notification for one in progress and skip it.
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

    // Polls again after a delay, unless the attempt record has changed meanwhile. If a poll failed
    // at A with count 0 and another has since raised it to 1, this older retry drops out and
    // leaves the matter to the newer one. It goes through ReceiveNotifications, so the minimum
    // delay applies here too.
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
