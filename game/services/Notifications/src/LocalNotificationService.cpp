/*
 * Keeps timers paired with notification ids and turns the pairs into scheduled notifications on
 * request. Registering a timer adds it to the bindings and hooks its expiry; expiry removes both
 * the binding and the hook. Scheduling reads the bindings without consuming them, so it can be
 * repeated. Initialize should come before scheduling, since it registers the channels the
 * notifications are sent on.
 */
#include "game/Notifications/LocalNotificationService.h"

#include "framework/Core/ITimeService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/Timers/ITimer.h"

#include <algorithm>

namespace Scripts::Runtime::Notifications
{
    LocalNotificationService::~LocalNotificationService()
    {
        // The hooks point at this object, so they are taken off timers that outlive it. A timer
        // already gone locks to null and is skipped.
        for (const auto& listened : m_Listened)
            if (auto timer = listened.lock())
                timer->OnTimerExpired().Remove({this, &LocalNotificationService::OnExpired});
    }

    void LocalNotificationService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_TimeService = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        NotificationsHelper::Init();
    }

    void LocalNotificationService::DeInitialize()
    {
        SetNotifications();
    }

    void LocalNotificationService::RegisterNotification(int32_t id, std::shared_ptr<Timers::ITimer> timer)
    {
        if (timer == nullptr)
            return;
        // The search is by timer, not by id, so several timers may share one id.
        const bool known = std::any_of(m_Registered.begin(), m_Registered.end(),
                                       [&](const Registration& each) { return each.Timer == timer; });
        if (known)
            return;
        // A timer taken off by Cancel and bound again is still in this list; without the check it
        // would be hooked twice.
        const bool listened =
            std::any_of(m_Listened.begin(), m_Listened.end(),
                        [&](const std::weak_ptr<Timers::ITimer>& each) { return each.lock() == timer; });
        if (!listened)
        {
            timer->OnTimerExpired().Add({this, &LocalNotificationService::OnExpired});
            m_Listened.push_back(timer);
        }
        m_Registered.push_back({id, std::move(timer)});
    }

    void LocalNotificationService::CancelAll()
    {
        // As the bindings stay, a later SetNotifications puts the running ones back.
        NotificationsHelper::Cancel();
    }

    void LocalNotificationService::Cancel(int32_t id)
    {
        NotificationsHelper::Cancel(id);
        std::erase_if(m_Registered, [&](const Registration& each) { return each.Id == id; });
    }

    void LocalNotificationService::SetNotifications()
    {
        // Without a clock (a service nobody initialized) the device's clock decides.
        const Engine::DateTime now = m_TimeService != nullptr ? m_TimeService->Now() : Engine::DateTime::Now();
        const std::vector<Registration> bindings = m_Registered;
        // A timer expiring exactly now is skipped. When two running timers share id 1860, the one
        // bound later replaces the earlier one on the device.
        for (const Registration& each : bindings)
            if (each.Timer->Expire() > now)
                NotificationsHelper::SetNotification(each.Id, each.Timer->Expire());
    }

    void LocalNotificationService::OnExpired(Timers::ITimer& timer, Engine::TimeSpan sinceExpiry)
    {
        (void)sinceExpiry;
        // Comes first because erasing the binding may release the timer's last owner; after that
        // only its address is compared.
        timer.OnTimerExpired().Remove({this, &LocalNotificationService::OnExpired});
        std::erase_if(m_Registered, [&](const Registration& each) { return each.Timer.get() == &timer; });
        std::erase_if(m_Listened, [&](const std::weak_ptr<Timers::ITimer>& each)
                      { return each.expired() || each.lock().get() == &timer; });
    }
} // namespace Scripts::Runtime::Notifications
