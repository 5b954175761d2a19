/*
 * Checks how timers bound to notification ids turn into pending entries on the device. The fixture
 * resets the static helper, puts a manual clock in a fake context and initializes the service; the
 * tests then bind fake timers and call Pause(), which cancels first and sends afterwards. Three
 * places hold state: the service keeps the bindings, NotificationsHelper the last sent ids and
 * DeviceNotificationCenter the pending list. The last two are reached through static calls, so
 * what one test leaves there would be seen by the next without the resets. The closing test drives
 * the helper directly, with no service.
 */
#include "game/Notifications/LocalNotificationService.h"

#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Notifications/DeviceNotificationCenter.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/ServicesTesting/FakeTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Notifications;
using Engine::DateTime;
using Engine::TimeSpan;
using Scripts::Testing::FakeTimer;

namespace
{
    class LocalNotificationServiceTest : public ::testing::Test
    {
    protected:
        LocalNotificationServiceTest()
        {
            NotificationsHelper::Reset();
            // The clock goes into the dependency manager before Initialize() receives the context,
            // so the service and the timers made by Timer() can work from one and the same time.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&clock}});
            service.Initialize(context);
        }
        ~LocalNotificationServiceTest() override { NotificationsHelper::Reset(); }

        // The expiry is an absolute time fixed when the timer is made: 30 minutes on the fixture's
        // clock give 12:30. The tests don't move the clock; they call GoOff() to make a timer
        // expire.
        std::shared_ptr<FakeTimer> Timer(TimeSpan fromNow)
        {
            return std::make_shared<FakeTimer>(clock.Now() + fromNow);
        }

        // What the game does when it goes to the background.
        void Pause()
        {
            // Cancelling comes first so that entries of an earlier pause don't stay beside the new
            // ones. It leaves the bindings alone, which is why the next call still has something
            // to send.
            service.CancelAll();
            service.SetNotifications();
        }

        // Lists the channel ids in the order of the pending list. A channel id is the notification
        // id as decimal text, so the result tells which notifications were sent.
        static std::vector<std::string> PendingChannels()
        {
            std::vector<std::string> channels;
            for (const SentNotification& each : DeviceNotificationCenter::Pending())
                channels.push_back(each.ChannelId);
            return channels;
        }

        // Declared before context and service, and so destroyed after them: the dependency manager
        // is given this object's address.
        Korvel::Framework::Testing::ManualClock clock{DateTime(2026, 3, 1, 12, 0, 0)};
        Scripts::Testing::FakeGameContext context;
        LocalNotificationService service;
    };
} // namespace

TEST_F(LocalNotificationServiceTest, EveryIdGetsAHighImportanceChannelInTheGamesOrder)
{
    std::vector<std::string> ids;
    for (const NotificationChannel& channel : DeviceNotificationCenter::Channels())
    {
        ids.push_back(channel.Id);
        EXPECT_EQ(channel.Name, "Default Channel");
        EXPECT_EQ(channel.Description, "Generic notifications");
        EXPECT_EQ(channel.Importance, 4);
        EXPECT_TRUE(channel.Group.empty());
        EXPECT_FALSE(channel.CanBypassDnd || channel.CanShowBadge || channel.EnableLights || channel.EnableVibration);
    }
    // Comparing vectors makes the order part of the check: 1863 stands before 1861, so the ids are
    // not simply ascending.
    EXPECT_EQ(ids, (std::vector<std::string>{"1859", "1860", "1863", "1861", "1862", "1864", "1865", "7777"}));
    EXPECT_TRUE(DeviceNotificationCenter::HasPostPermission());
}

TEST_F(LocalNotificationServiceTest, BindingOnlyRemembersAndPausingSendsTheRunningOnes)
{
    auto healed = Timer(TimeSpan::FromMinutes(30));
    service.RegisterNotification(NotificationsHelper::ArmyHealedNotificationId, healed);
    EXPECT_TRUE(DeviceNotificationCenter::Pending().empty()) << "nothing reaches the device while the game runs";

    Pause();
    ASSERT_EQ(DeviceNotificationCenter::Pending().size(), 1u);
    const SentNotification& sent = DeviceNotificationCenter::Pending()[0];
    EXPECT_EQ(sent.ChannelId, "1860");
    EXPECT_EQ(sent.Notification.Title, "Army Fully Healed");
    EXPECT_EQ(sent.Notification.Text, "Army Fully Healed");
    EXPECT_EQ(sent.Notification.SmallIcon, "sm_icon");
    EXPECT_EQ(sent.Notification.LargeIcon, "lg_icon");
    EXPECT_EQ(sent.Notification.FireTime, healed->Expire());

    service.CancelAll();
    EXPECT_TRUE(DeviceNotificationCenter::Pending().empty());
    EXPECT_EQ(NotificationsHelper::ScheduledNotifications().at(1860), sent.Id) << "cancelling all keeps the last ids";
    Pause();
    EXPECT_EQ(PendingChannels(), std::vector<std::string>{"1860"}) << "the binding outlives cancelling all";
}

TEST_F(LocalNotificationServiceTest, ATimerBoundTwiceKeepsItsFirstId)
{
    auto timer = Timer(TimeSpan::FromHours(1));
    service.RegisterNotification(NotificationsHelper::ChestReadyNotificationId, timer);
    // The same timer under a second id: the service recognizes the timer, not the id, and ignores
    // the call. The list stays at one entry with 1859, and the pause sends nothing for 1864.
    service.RegisterNotification(NotificationsHelper::LeaderboardEnded, timer);

    ASSERT_EQ(service.Registered().size(), 1u);
    EXPECT_EQ(service.Registered()[0].Id, 1859);
    Pause();
    EXPECT_EQ(PendingChannels(), std::vector<std::string>{"1859"});
}

TEST_F(LocalNotificationServiceTest, OnlyTimersEndingAfterNowAreSent)
{
    // The limit is strict. A timer ending at 12:00:00, exactly now, is left out, while one ending
    // at 12:00:01 is sent.
    service.RegisterNotification(NotificationsHelper::ChestReadyNotificationId, Timer(TimeSpan::Zero()));
    service.RegisterNotification(NotificationsHelper::ArmyHealedNotificationId, Timer(TimeSpan::FromSeconds(1)));

    Pause();
    EXPECT_EQ(PendingChannels(), std::vector<std::string>{"1860"});
    EXPECT_EQ(service.Registered().size(), 2u) << "an ended timer stays bound until it is heard expiring";
}

TEST_F(LocalNotificationServiceTest, TwoTimersOnOneIdLeaveTheLaterBindingOnTheDevice)
{
    // The timer bound first ends later, at 14:00 against 13:00. The expected 13:00 therefore shows
    // that the order of binding decides, not the later end.
    auto first = Timer(TimeSpan::FromHours(2));
    auto second = Timer(TimeSpan::FromHours(1));
    service.RegisterNotification(NotificationsHelper::ChestReadyNotificationId, first);
    service.RegisterNotification(NotificationsHelper::ChestReadyNotificationId, second);

    Pause();
    ASSERT_EQ(DeviceNotificationCenter::Pending().size(), 1u);
    EXPECT_EQ(DeviceNotificationCenter::Pending()[0].Notification.FireTime, second->Expire());
    // The helper's id for 1859 must be that of the entry still pending, not that of the replaced
    // one.
    EXPECT_EQ(NotificationsHelper::ScheduledNotifications().at(1859), DeviceNotificationCenter::Pending()[0].Id);
}

TEST_F(LocalNotificationServiceTest, CancellingAnIdNeverSentCallsNothingButForgetsItsTimers)
{
    // The count is taken after the fixture's setup, which may already have called the device, so
    // the comparison covers just the Cancel() below.
    const size_t calls = DeviceNotificationCenter::Calls().size();
    service.Cancel(NotificationsHelper::ArmyHealedNotificationId);
    EXPECT_EQ(DeviceNotificationCenter::Calls().size(), calls);

    auto healed = Timer(TimeSpan::FromHours(1));
    service.RegisterNotification(NotificationsHelper::ArmyHealedNotificationId, healed);
    service.RegisterNotification(NotificationsHelper::ChestReadyNotificationId, Timer(TimeSpan::FromHours(1)));
    Pause();
    // Cancelling an id takes away both its pending entry and its binding. The second pause proves
    // the latter: a binding left behind would send 1860 again.
    service.Cancel(NotificationsHelper::ArmyHealedNotificationId);
    EXPECT_EQ(PendingChannels(), std::vector<std::string>{"1859"});
    Pause();
    EXPECT_EQ(PendingChannels(), std::vector<std::string>{"1859"});

    // The test still holds the timer, so it can expire after the service has dropped it. The one
    // binding left is that of 1859.
    healed->GoOff();
    EXPECT_EQ(service.Registered().size(), 1u) << "a cancelled timer that expires changes nothing";
}

TEST_F(LocalNotificationServiceTest, ATimerThatExpiresWhileTheGameRunsIsForgotten)
{
    auto timer = Timer(TimeSpan::FromHours(1));
    service.RegisterNotification(NotificationsHelper::KillerChestReadyNotificationId, timer);
    // The service hears the expiry and drops the binding at once, without waiting for a pause.
    timer->GoOff();
    EXPECT_TRUE(service.Registered().empty());

    Pause();
    EXPECT_TRUE(DeviceNotificationCenter::Pending().empty());
    // The check for a timer bound twice looks at the current bindings, so the same timer object is
    // accepted again once it has been dropped.
    service.RegisterNotification(NotificationsHelper::KillerChestReadyNotificationId, timer);
    EXPECT_EQ(service.Registered().size(), 1u) << "a forgotten timer may be bound again";
}

TEST_F(LocalNotificationServiceTest, TearingDownSendsThePendingBindings)
{
    service.RegisterNotification(NotificationsHelper::LeaderboardEnded, Timer(TimeSpan::FromDays(2)));
    // There is no Pause() here: DeInitialize() itself sends what is still bound, so a teardown
    // with running timers leaves pending entries on the device.
    service.DeInitialize();
    EXPECT_EQ(PendingChannels(), std::vector<std::string>{"1864"});
}

TEST(NotificationsHelperTest, ScheduledTextsAreThoseOfTheGameAndAnUnknownIdFails)
{
    // No fixture surrounds this test, so it resets the static state itself, before its first call
    // and again at the end.
    NotificationsHelper::Reset();
    const std::vector<std::pair<int32_t, std::string>> table{
        {1859, "Chest ready to open"},
        {1860, "Army Fully Healed"},
        {1861, "Daily reward ready"},
        {1862, "Killer chest ready"},
        {1863, "Manna Full"},
        {1864, "League ended"},
        {1865, "New challange available"},
        {7777, "This is the test notification, let's play!"},
    };
    const DateTime at(2026, 3, 2, 8, 30, 0);
    for (const auto& [id, text] : table)
    {
        NotificationsHelper::SetNotification(id, at);
        // Looked up anew in each round, because the entry just set is expected at the end of the
        // pending list.
        const SentNotification& sent = DeviceNotificationCenter::Pending().back();
        EXPECT_EQ(sent.ChannelId, std::to_string(id));
        EXPECT_EQ(sent.Notification.Title, text) << id;
        EXPECT_EQ(sent.Notification.Text, text) << id;
    }
    // The failed call must not leave a record either: the size compared below is still that of the
    // table, without 42.
    EXPECT_THROW(NotificationsHelper::SetNotification(42, at), std::out_of_range);

    // 1859 was already set for 08:30 in the loop. Setting it for 09:30 replaces that time, so the
    // map keeps eight entries.
    NotificationsHelper::SetNotification(1859, at + TimeSpan::FromHours(1));
    EXPECT_EQ(NotificationsHelper::Scheduled().size(), table.size()) << "one per id";
    EXPECT_EQ(NotificationsHelper::Scheduled().at(1859), at + TimeSpan::FromHours(1));
    NotificationsHelper::Reset();
}
