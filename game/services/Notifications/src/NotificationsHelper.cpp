/*
 * Schedules the game's fixed notifications on the device and remembers which device id each game
 * id was given. The text table decides which ids exist: Init makes a channel for each of its
 * entries, and sending looks the text up in it. Sending files the notification under a channel
 * named after the game id, and Scheduled reads that name back to tell what is pending. Init should
 * run before the first send so that the channels are there.
 */
#include "game/Notifications/NotificationsHelper.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Timers/ITimer.h"

#include <charconv>

namespace Scripts::Runtime::Notifications
{
    namespace
    {
        // Game id to device id. The two are unrelated numbers: the first send of 1859 may be
        // stored as 1859 to 1.
        std::map<int32_t, int32_t>& Sent()
        {
            static std::map<int32_t, int32_t> sent;
            return sent;
        }
    } // namespace

    const Engine::InsertionOrderedMap<int32_t, std::string>& NotificationsHelper::NotificationsText()
    {
        // The order of the entries is the order in which Init registers the channels. A new id
        // needs an entry here, or it gets no channel and cannot be sent.
        static const Engine::InsertionOrderedMap<int32_t, std::string> texts{
            {ChestReadyNotificationId, "Chest ready to open"},
            {ArmyHealedNotificationId, "Army Fully Healed"},
            {ManaFillNotificationId, "Manna Full"},
            {DailyRewardNotificationId, "Daily reward ready"},
            {KillerChestReadyNotificationId, "Killer chest ready"},
            {LeaderboardEnded, "League ended"},
            {NewChallengeAvailable, "New challange available"},
            {TestNotificationId, "This is the test notification, let's play!"},
        };
        return texts;
    }

    const std::map<int32_t, int32_t>& NotificationsHelper::ScheduledNotifications()
    {
        return Sent();
    }

    bool NotificationsHelper::Init()
    {
        for (const auto& [id, text] : NotificationsText())
            DeviceNotificationCenter::RegisterNotificationChannel(CreateAndroidNotificationChannel(std::to_string(id)));
        return true;
    }

    NotificationChannel NotificationsHelper::CreateAndroidNotificationChannel(const std::string& channelId)
    {
        // Only the id differs between channels; name, description and importance are the same for
        // each one.
        NotificationChannel channel;
        channel.Id = channelId;
        channel.Name = "Default Channel";
        channel.Description = "Generic notifications";
        channel.Importance = 4;
        return channel;
    }

    void NotificationsHelper::SetNotification(int32_t id, const Timers::ITimer& timer)
    {
        SetNotification(id, timer.Expire());
    }

    void NotificationsHelper::SetNotification(int32_t id, Engine::DateTime time)
    {
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<NotificationsHelper>().Info(
            "####NotificationDebug: 0# setting notification id: {}, for time: {}", id, time.ToString());
        // Looked up before anything is cancelled or sent, so an id without a text throws and
        // leaves the device as it was. The reference stays good because the table is static.
        const std::string& text = NotificationsText().At(id);
        // Keeps one notification per id: if 1860 was sent as device id 1, sending it again cancels
        // 1 and stores 2. The entry may be left over from cancelling all, in which case the device
        // finds nothing to remove.
        if (Sent().contains(id))
            Cancel(id);
        DeviceNotification notification{text, text, "sm_icon", "lg_icon", time};
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<NotificationsHelper>().Info(
            "####NotificationDebug: 1# setting notification id: {}, text: {} for time: {}", id, text, time.ToString());
        // The channel name must be the plain decimal id, as Init registers it and Scheduled parses
        // it.
        const int32_t sent = DeviceNotificationCenter::SendNotification(std::move(notification), std::to_string(id));
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<NotificationsHelper>().Info(
            "####NotificationDebug: 2# setting notification id: {}, text: {} for time: {}", id, text, time.ToString());
        Sent()[id] = sent;
    }

    void NotificationsHelper::Cancel()
    {
        // The map of sent ids is left alone, so what is really pending has to be read from
        // Scheduled.
        DeviceNotificationCenter::CancelAllNotifications();
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<NotificationsHelper>().Info(
            "####NotificationDebug: canceling All notifications");
    }

    void NotificationsHelper::Cancel(int32_t id)
    {
        auto found = Sent().find(id);
        if (found == Sent().end())
            return;
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<NotificationsHelper>().Info(
            "####NotificationDebug: canceling notification #2: id: {} text: {}", id, Text(id));
        // The device knows only its own id, so the stored one is passed, and the entry is erased
        // after that use.
        DeviceNotificationCenter::CancelNotification(found->second);
        Sent().erase(found);
    }

    std::string NotificationsHelper::Text(int32_t id)
    {
        // TryGet answers null for an unknown id where At would throw, so this can be asked about
        // any id.
        const std::string* text = NotificationsText().TryGet(id);
        return text != nullptr ? *text : std::string();
    }

    std::map<int32_t, Engine::DateTime> NotificationsHelper::Scheduled()
    {
        std::map<int32_t, Engine::DateTime> scheduled;
        for (const SentNotification& each : DeviceNotificationCenter::Pending())
        {
            int32_t id = 0;
            const char* first = each.ChannelId.data();
            const char* last = first + each.ChannelId.size();
            // The name counts only if parsing reached its end: "1860" gives 1860, while "18x"
            // stops at the x and is skipped.
            if (std::from_chars(first, last, id).ptr == last)
                scheduled[id] = each.Notification.FireTime;
        }
        return scheduled;
    }

    void NotificationsHelper::Reset()
    {
        // Both sides are cleared together: the device starts its ids again at 1, and an old entry
        // could otherwise cancel a new notification.
        Sent().clear();
        DeviceNotificationCenter::Reset();
    }
} // namespace Scripts::Runtime::Notifications
