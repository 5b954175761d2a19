#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/TimeSpan.h"
#include "game/Notifications/ILocalNotificationService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Notifications
{
    // The desktop's local notifications: the registered timers are kept by id in memory and
    // each is scheduled through NotificationsHelper for its timer's expiry.
    class LocalNotificationService final : public ILocalNotificationService
    {
    public:
        ENGINE_DECLARE_BASES(LocalNotificationService, ILocalNotificationService);

        ~LocalNotificationService() override;

        void CancelAll() override;
        void SetNotifications() override;
        void RegisterNotification(int32_t id, std::shared_ptr<Timers::ITimer> timer) override;

        struct Registration
        {
            int32_t Id = 0;
            std::shared_ptr<Timers::ITimer> Timer;
        };
        const std::vector<Registration>& Registered() const { return m_Registered; }

    private:
        void OnExpired(Timers::ITimer& timer, Engine::TimeSpan sinceExpiry);

        std::vector<Registration> m_Registered;
    };
} // namespace Scripts::Runtime::Notifications
