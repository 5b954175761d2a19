#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/TimeSpan.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Notifications/ILocalNotificationService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Notifications
{
    // The bindings of timers to notification ids, kept in memory in binding order; they are
    // scheduled through NotificationsHelper only when asked to, and once more when the services
    // are torn down.
    class LocalNotificationService final : public ILocalNotificationService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(LocalNotificationService, ILocalNotificationService, Boothstrap::IInitializableContext);

        ~LocalNotificationService() override;

        // Takes the clock and registers the channels.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void RegisterNotification(int32_t id, std::shared_ptr<Timers::ITimer> timer) override;
        void CancelAll() override;
        void Cancel(int32_t id) override;
        void SetNotifications() override;

        struct Registration
        {
            int32_t Id = 0;
            std::shared_ptr<Timers::ITimer> Timer;
        };
        const std::vector<Registration>& Registered() const { return m_Registered; }

    private:
        void OnExpired(Timers::ITimer& timer, Engine::TimeSpan sinceExpiry);

        std::vector<Registration> m_Registered;
        // Timers listened to, bound or not: one taken off by Cancel is still heard expiring.
        std::vector<std::weak_ptr<Timers::ITimer>> m_Listened;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
    };
} // namespace Scripts::Runtime::Notifications
