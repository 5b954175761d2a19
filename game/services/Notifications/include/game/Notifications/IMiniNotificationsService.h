#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Notifications/MiniNotification.h"

#include <cstdint>

namespace Scripts::Runtime::Notifications
{
    class MiniNotificationType;

    // The badge counts of the meta screens, kept in memory by badge kind.
    class IMiniNotificationsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IMiniNotificationsService, Korvel::Framework::Core::IService);

        // (the service, the changed badge).
        using ChangeEvent = Engine::Event<IMiniNotificationsService&, const MiniNotification&>;

        // None for a kind never counted or cleared since.
        virtual const MiniNotification* GetNotification(const MiniNotificationType& type) const = 0;
        // Always tells the listeners, whatever the count.
        virtual void AddNotification(const MiniNotificationType& type, int32_t count) = 0;
        // Tells them when the count changed; a new kind only when the count is not 0.
        virtual void SetNotification(const MiniNotificationType& type, int32_t count) = 0;
        // Never below 0 nor above the count; tells them when it changed.
        virtual void RemoveNotification(const MiniNotificationType& type, int32_t countToRemove) = 0;
        // Forgets the kind and always tells them of a count of 0.
        virtual void ClearNotifications(const MiniNotificationType& type) = 0;
        virtual ChangeEvent& OnNotificationChange() = 0;
    };
} // namespace Scripts::Runtime::Notifications
