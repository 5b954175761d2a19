#include "game/Notifications/MiniNotificationsService.h"

#include "game/Notifications/MiniNotificationType.h"

namespace Scripts::Runtime::Notifications
{
    void MiniNotificationsService::SetNotification(const MiniNotificationType& type, int32_t count)
    {
        const std::string name = type.Name();
        auto found = m_Counts.find(name);
        const bool changed = found == m_Counts.end() ? count != 0 : found->second != count;
        m_Counts[name] = count;
        if (changed)
            m_OnNotificationChange.Invoke(name, count);
    }

    int32_t MiniNotificationsService::GetNotification(const std::string& typeName) const
    {
        auto found = m_Counts.find(typeName);
        return found != m_Counts.end() ? found->second : 0;
    }
} // namespace Scripts::Runtime::Notifications
