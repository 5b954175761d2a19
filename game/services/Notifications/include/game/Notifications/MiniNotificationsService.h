#pragma once

#include "game/Notifications/IMiniNotificationsService.h"

#include <map>

namespace Scripts::Runtime::Notifications
{
    // The badge counts kept in memory by kind name; the buttons that show them read them here.
    class MiniNotificationsService final : public IMiniNotificationsService
    {
    public:
        ENGINE_DECLARE_BASES(MiniNotificationsService, IMiniNotificationsService);

        void SetNotification(const MiniNotificationType& type, int32_t count) override;
        int32_t GetNotification(const std::string& typeName) const override;
        ChangeEvent& OnNotificationChange() override { return m_OnNotificationChange; }

    private:
        std::map<std::string, int32_t> m_Counts;
        ChangeEvent m_OnNotificationChange;
    };
} // namespace Scripts::Runtime::Notifications
