#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::Notifications
{
    // The device's local notifications.
    class ILocalNotificationService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ILocalNotificationService, Korvel::Framework::Core::IService);

        virtual void CancelAll() = 0;
        // Schedules the current local notifications.
        virtual void SetNotifications() = 0;
        // The notification of the id goes off when the timer expires; a timer already
        // registered is kept with its first id, and forgotten once it expires.
        virtual void RegisterNotification(int32_t id, std::shared_ptr<Timers::ITimer> timer) = 0;
    };
} // namespace Scripts::Runtime::Notifications
