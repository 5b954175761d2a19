/*
 * Keeps a count per badge kind and tells listeners through one event when it changes. The methods
 * that change a count update the map first and raise the event afterwards, so a listener that asks
 * for the count gets the new state. They differ in when they stay silent.
 */
#include "game/Notifications/MiniNotificationsService.h"

#include "game/Notifications/MiniNotificationType.h"

namespace Scripts::Runtime::Notifications
{
    const MiniNotification* MiniNotificationsService::GetNotification(const MiniNotificationType& type) const
    {
        auto found = m_Notifications.find(type.Name());
        // Points into the map: adding other kinds leaves it valid, clearing this kind does not.
        return found != m_Notifications.end() ? &found->second : nullptr;
    }

    void MiniNotificationsService::AddNotification(const MiniNotificationType& type, int32_t count)
    {
        // A new kind starts at the count itself; an existing one with 2 that gets 3 more ends at
        // 5.
        auto [found, added] = m_Notifications.try_emplace(type.Name(), MiniNotification{&type, count});
        if (!added)
            found->second.Count += count;
        Raise(found->second);
    }

    void MiniNotificationsService::SetNotification(const MiniNotificationType& type, int32_t count)
    {
        auto [found, added] = m_Notifications.try_emplace(type.Name(), MiniNotification{&type, count});
        if (added)
        {
            // A new kind set to 0 is stored silently, so GetNotification then finds an entry
            // instead of null.
            if (count != 0)
                Raise(found->second);
            return;
        }
        if (found->second.Count == count)
            return;
        found->second.Count = count;
        Raise(found->second);
    }

    void MiniNotificationsService::RemoveNotification(const MiniNotificationType& type, int32_t countToRemove)
    {
        auto found = m_Notifications.find(type.Name());
        if (found == m_Notifications.end())
            return;
        // With 3 stored, removing 5 gives -2 and ends at 0; removing -2 gives 5, is held at 3 and
        // raises nothing.
        const int32_t old = found->second.Count;
        // Clamped as the engine clamps: the floor first, so a count below zero goes up to it.
        int32_t count = old - countToRemove;
        if (count < 0)
            count = 0;
        else if (count > old)
            count = old;
        if (count == old)
            return;
        found->second.Count = count;
        Raise(found->second);
    }

    void MiniNotificationsService::ClearNotifications(const MiniNotificationType& type)
    {
        m_Notifications.erase(type.Name());
        // The entry is gone by now, so the event carries a temporary with count 0.
        Raise(MiniNotification{&type, 0});
    }

    void MiniNotificationsService::Raise(const MiniNotification& notification)
    {
        // A copy: a listener may change or clear the stored one while the others hear it.
        const MiniNotification heard = notification;
        m_OnNotificationChange.Invoke(*this, heard);
    }
} // namespace Scripts::Runtime::Notifications
