#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Scripts::Runtime::Notifications
{
    // A channel the device files notifications under.
    struct NotificationChannel
    {
        std::string Id;
        std::string Name;
        std::string Description;
        // The platform's scale: 4 is high.
        int32_t Importance = 0;
        std::string Group;
        bool CanBypassDnd = false;
        bool CanShowBadge = false;
        bool EnableLights = false;
        bool EnableVibration = false;
        int32_t LockScreenVisibility = 0;
        std::vector<int64_t> VibrationPattern;
    };

    struct DeviceNotification
    {
        std::string Title;
        std::string Text;
        std::string SmallIcon;
        std::string LargeIcon;
        Engine::DateTime FireTime;
    };

    // A notification the device holds, under the id it answered when it was sent.
    struct SentNotification
    {
        int32_t Id = 0;
        std::string ChannelId;
        DeviceNotification Notification;
    };

    // The desktop has no notification centre: this one keeps what a device would hold in memory,
    // answers increasing ids, always has the permission, and says each call in the log.
    class DeviceNotificationCenter
    {
    public:
        // A channel of a known id is replaced in its place.
        static void RegisterNotificationChannel(NotificationChannel channel);
        // The device's id of the notification: 1, 2, ... in sending order.
        static int32_t SendNotification(DeviceNotification notification, const std::string& channelId);
        static void CancelNotification(int32_t id);
        static void CancelAllNotifications();
        static bool HasPostPermission() { return true; }

        static const std::vector<NotificationChannel>& Channels();
        // Sent and not cancelled, in sending order.
        static const std::vector<SentNotification>& Pending();
        // Every call made to the device, one line each ("send 3 on 1860", "cancel 3", "cancel all").
        static const std::vector<std::string>& Calls();
        // Forgets everything (test fixtures).
        static void Reset();
    };
} // namespace Scripts::Runtime::Notifications
