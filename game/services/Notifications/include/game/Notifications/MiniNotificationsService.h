#pragma once

#include "game/Notifications/IMiniNotificationsService.h"

#include <map>
#include <string>

namespace Scripts::Runtime::Notifications
{
    // The badge counts, stored by the name of their kind's asset: two kinds of one name share a
    // count, while the badges on screen tell changes apart by the kind's id.
    class MiniNotificationsService final : public IMiniNotificationsService
    {
    public:
        ENGINE_DECLARE_BASES(MiniNotificationsService, IMiniNotificationsService);

        const MiniNotification* GetNotification(const MiniNotificationType& type) const override;
        void AddNotification(const MiniNotificationType& type, int32_t count) override;
        void SetNotification(const MiniNotificationType& type, int32_t count) override;
        void RemoveNotification(const MiniNotificationType& type, int32_t countToRemove) override;
        void ClearNotifications(const MiniNotificationType& type) override;
        ChangeEvent& OnNotificationChange() override { return m_OnNotificationChange; }

    private:
        void Raise(const MiniNotification& notification);

        std::map<std::string, MiniNotification> m_Notifications;
        ChangeEvent m_OnNotificationChange;
    };
} // namespace Scripts::Runtime::Notifications
