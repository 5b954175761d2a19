#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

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
    };
} // namespace Scripts::Runtime::Notifications
