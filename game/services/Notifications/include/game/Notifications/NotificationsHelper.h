#pragma once

#include "engine/core/InsertionOrderedMap.h"
#include "engine/text/DateTime.h"
#include "game/Notifications/DeviceNotificationCenter.h"

#include <cstdint>
#include <map>
#include <string>

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::Notifications
{
    // The game's fixed local notifications, one device channel each, and the way to schedule and
    // cancel them on the device. At most one notification per id is on the device.
    class NotificationsHelper
    {
    public:
        static constexpr int32_t ChestReadyNotificationId = 1859;
        static constexpr int32_t ArmyHealedNotificationId = 1860;
        static constexpr int32_t DailyRewardNotificationId = 1861;
        static constexpr int32_t KillerChestReadyNotificationId = 1862;
        static constexpr int32_t ManaFillNotificationId = 1863;
        static constexpr int32_t LeaderboardEnded = 1864;
        static constexpr int32_t NewChallengeAvailable = 1865;
        static constexpr int32_t TestNotificationId = 7777;

        // The text of each id (title and body alike), in channel order.
        static const Engine::InsertionOrderedMap<int32_t, std::string>& NotificationsText();
        // The device's id of the notification last sent for each id. Cancelling all leaves these
        // in place; cancelling them again later is harmless.
        static const std::map<int32_t, int32_t>& ScheduledNotifications();

        // Registers one channel per id.
        static bool Init();
        static NotificationChannel CreateAndroidNotificationChannel(const std::string& channelId);

        static void SetNotification(int32_t id, const Timers::ITimer& timer);
        // Replaces an earlier one of the id; std::out_of_range for an id without a text.
        static void SetNotification(int32_t id, Engine::DateTime time);
        // Everything on the device.
        static void Cancel();
        // The one last sent for the id; nothing when none was.
        static void Cancel(int32_t id);

        // The text of an id; empty for an id the game has none for.
        static std::string Text(int32_t id);
        // What the device holds now: the fire time by id.
        static std::map<int32_t, Engine::DateTime> Scheduled();
        // Forgets what was sent, on the device too (test fixtures).
        static void Reset();
    };
} // namespace Scripts::Runtime::Notifications
