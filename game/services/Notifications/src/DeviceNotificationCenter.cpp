/*
 * Imitates a device's notification centre with one process-wide state that the static methods
 * share. A call that changes the state is first recorded through Say and then applied, so the call
 * list also shows cancels that matched nothing. Sending yields a number that the caller must keep
 * in order to cancel that notification later.
 */
#include "game/Notifications/DeviceNotificationCenter.h"

#include "game/BoothstrapCore/StandIns.h"

#include <algorithm>
#include <utility>

namespace Scripts::Runtime::Notifications
{
    namespace
    {
        struct Device
        {
            std::vector<NotificationChannel> Channels;
            std::vector<SentNotification> Pending;
            std::vector<std::string> Calls;
            // Cancelling does not lower it, so an id is not used again until Reset: send, cancel,
            // send answers 1 and then 2.
            int32_t LastId = 0;
        };

        Device& State()
        {
            // Built on first use, so calls made during static initialization find it ready.
            static Device device;
            return device;
        }

        void Say(std::string call)
        {
            Boothstrap::StandIns::Say("local notifications", call);
            State().Calls.push_back(std::move(call));
        }
    } // namespace

    void DeviceNotificationCenter::RegisterNotificationChannel(NotificationChannel channel)
    {
        // The id is read here and in the search before the channel is moved into the list.
        Say("channel " + channel.Id);
        auto& channels = State().Channels;
        auto found = std::find_if(channels.begin(), channels.end(),
                                  [&](const NotificationChannel& each) { return each.Id == channel.Id; });
        if (found != channels.end())
            *found = std::move(channel);
        else
            channels.push_back(std::move(channel));
    }

    int32_t DeviceNotificationCenter::SendNotification(DeviceNotification notification, const std::string& channelId)
    {
        const int32_t id = ++State().LastId;
        Say("send " + std::to_string(id) + " on " + channelId);
        State().Pending.push_back({id, channelId, std::move(notification)});
        return id;
    }

    void DeviceNotificationCenter::CancelNotification(int32_t id)
    {
        Say("cancel " + std::to_string(id));
        // An id that is not pending removes nothing.
        std::erase_if(State().Pending, [&](const SentNotification& each) { return each.Id == id; });
    }

    void DeviceNotificationCenter::CancelAllNotifications()
    {
        Say("cancel all");
        State().Pending.clear();
    }

    const std::vector<NotificationChannel>& DeviceNotificationCenter::Channels()
    {
        return State().Channels;
    }

    const std::vector<SentNotification>& DeviceNotificationCenter::Pending()
    {
        return State().Pending;
    }

    const std::vector<std::string>& DeviceNotificationCenter::Calls()
    {
        return State().Calls;
    }

    void DeviceNotificationCenter::Reset()
    {
        // Drops the recorded calls too and starts the ids again, so the next send answers 1.
        State() = Device{};
    }
} // namespace Scripts::Runtime::Notifications
