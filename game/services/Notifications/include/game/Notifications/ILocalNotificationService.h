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
    // Binds game timers to the fixed local notifications; the bound ones reach the device when
    // the game goes to the background.
    class ILocalNotificationService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ILocalNotificationService, Korvel::Framework::Core::IService);

        // A timer already bound keeps its first id; the binding goes when the timer expires.
        virtual void RegisterNotification(int32_t id, std::shared_ptr<Timers::ITimer> timer) = 0;
        // Everything on the device; the bindings stay.
        virtual void CancelAll() = 0;
        // The id's notification on the device, and every timer bound to the id.
        virtual void Cancel(int32_t id) = 0;
        // Puts every binding whose timer is still running on the device.
        virtual void SetNotifications() = 0;
    };
} // namespace Scripts::Runtime::Notifications
