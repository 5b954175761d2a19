#include "game/Notifications/LocalNotificationService.h"

#include "game/Notifications/NotificationsHelper.h"
#include "game/Timers/ITimer.h"

#include <algorithm>

namespace Scripts::Runtime::Notifications
{
    LocalNotificationService::~LocalNotificationService()
    {
        for (const Registration& each : m_Registered)
            each.Timer->OnTimerExpired().Remove({this, &LocalNotificationService::OnExpired});
    }

    void LocalNotificationService::CancelAll()
    {
        for (const Registration& each : m_Registered)
            NotificationsHelper::Cancel(each.Id);
    }

    void LocalNotificationService::SetNotifications()
    {
        for (const Registration& each : m_Registered)
            NotificationsHelper::SetNotification(each.Id, each.Timer->Expire());
    }

    void LocalNotificationService::RegisterNotification(int32_t id, std::shared_ptr<Timers::ITimer> timer)
    {
        if (timer == nullptr)
            return;
        const bool known = std::any_of(m_Registered.begin(), m_Registered.end(),
                                       [&](const Registration& each) { return each.Timer == timer; });
        if (known)
            return;
        timer->OnTimerExpired().Add({this, &LocalNotificationService::OnExpired});
        NotificationsHelper::SetNotification(id, timer->Expire());
        m_Registered.push_back({id, std::move(timer)});
    }

    void LocalNotificationService::OnExpired(Timers::ITimer& timer, Engine::TimeSpan sinceExpiry)
    {
        (void)sinceExpiry;
        timer.OnTimerExpired().Remove({this, &LocalNotificationService::OnExpired});
        std::erase_if(m_Registered, [&](const Registration& each) { return each.Timer.get() == &timer; });
    }
} // namespace Scripts::Runtime::Notifications
