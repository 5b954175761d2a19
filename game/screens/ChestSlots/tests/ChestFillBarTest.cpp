/*
 * Drives a chest fill bar through counting, tapping, claiming, the timed lock after a claim and a
 * restart, on a headless runtime with fake services. The fixture builds a fully wired bar and
 * counts its callbacks, so a test can check both the visible state and how often an event fired.
 * Time moves only when a test calls Tick on the world, which makes the two-hour lock exact and
 * quick to run.
 */
#include "game/ChestSlots/ChestFillBar.h"

#include "game/ScreensTesting/ServiceWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Notifications/LocalNotificationService.h"
#include "game/Timers/ITimer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Scripts::Runtime::ChestSlots;
using ChestSlotsTesting::ServiceWorld;
using Engine::TimeSpan;

namespace
{
    class ChestFillBarTest : public ::testing::Test
    {
    protected:
        ChestFillBarTest()
        {
            // The bar looks up its timers and the notification service in this container, so both
            // are registered before a test creates a bar.
            auto& container = world.gameContext.DependencyManager();
            container.Register(ServiceWorld::Descriptor(world.timers.get()));
            container.Register(ServiceWorld::Descriptor(&notifications));
        }

        // A started bar of ten on an object of that name.
        ChestFillBar* Bar(const char* name) { return Bar(name, world.gameContext); }
        // Fields, child objects and handlers are all set before Initialize and OnStart, so the bar
        // starts with its parts in place and no early event is missed. The context is a parameter
        // so that a test can start a bar in a second one, as after a restart.
        ChestFillBar* Bar(const char* name, Scripts::Testing::FakeGameContext& context)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            auto* bar = object->AddComponent<ChestFillBar>();
            bar->ValueToFill = 10;
            bar->LockInterval = TimeSpan::FromHours(2);
            auto* label = Engine::SceneObject::Create("Count", object)
                              ->AddComponent<Korvel::Framework::Components::TexMeshAdditionAnimationScript>();
            label->CountLabel = label->Owner()->AddComponent<Engine::UI::Text>();
            bar->BarLabel = label;
            bar->FillerImage = Engine::SceneObject::Create("Fill", object)->AddComponent<Engine::UI::Image>();
            bar->ClaimButton = Engine::SceneObject::Create("Claim", object)->AddComponent<Engine::UI::Button>();
            bar->OnChestFilled().Add(Engine::Delegate<void()>([this] { ++filled; }));
            bar->OnClicked().Add(Engine::Delegate<void()>([this] { ++clicked; }));
            bar->OnExpired().Add(Engine::Delegate<void()>([this] { ++expired; }));
            bar->OnClaimClicked().Add(
                Engine::Delegate<void(std::shared_ptr<Engine::Render::Sprite>)>([this](auto) { ++claimed; }));
            bar->Initialize(context);
            bar->OnStart();
            return bar;
        }

        static std::string Label(const ChestFillBar* bar) { return bar->BarLabel->CountLabel->GetText(); }
        static bool ClaimShown(const ChestFillBar* bar) { return bar->ClaimButton->Owner()->ActiveSelf(); }

        // Fills the bar and claims it, which starts the lock.
        void FillAndClaim(ChestFillBar* bar)
        {
            // Ten equals ValueToFill, so the bar is full and the claim pays instead of only
            // reporting a tap.
            bar->Setup(nullptr, 10);
            bar->Claim();
        }

        // Members are built in order and destroyed in reverse, so the runtime exists before the
        // world and the notifications and outlives both.
        Engine::Testing::HeadlessRuntime runtime;
        ServiceWorld world;
        Scripts::Runtime::Notifications::LocalNotificationService notifications;
        int filled = 0;
        int clicked = 0;
        int expired = 0;
        int claimed = 0;
    };
} // namespace

TEST_F(ChestFillBarTest, CountsStayWithinTheTargetAndAFullBarOffersTheClaim)
{
    ChestFillBar* bar = Bar("KillerChest");
    bar->Setup(nullptr, 8);
    EXPECT_EQ(Label(bar), "8/10");
    EXPECT_FALSE(ClaimShown(bar));
    EXPECT_EQ(filled, 0);

    // 8 + 3 would be 11, but the bar stops at its target of 10. Reaching the target also swaps the
    // count for the claim label and reports the fill once.
    bar->AddCount(3, false);
    EXPECT_EQ(bar->Value, 10);
    EXPECT_EQ(Label(bar), "Claim");
    EXPECT_TRUE(ClaimShown(bar));
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(bar->Filled());

    // 10 - 25 would be -15, and the value stops at 0. Dropping below the target also takes the
    // claim button away again.
    bar->AddCount(-25, false);
    EXPECT_EQ(bar->Value, 0) << "never below 0";
    EXPECT_FALSE(ClaimShown(bar));
}

TEST_F(ChestFillBarTest, ATapOnABarNotFullOnlyReportsTheTap)
{
    ChestFillBar* bar = Bar("KillerChest");
    bar->Setup(nullptr, 4);
    bar->Claim();
    bar->Click();
    // Claim on a bar that isn't full behaves like Click, so the two calls give two taps.
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(claimed, 0);
    EXPECT_EQ(bar->Timer(), nullptr) << "no lock without a claim";
}

TEST_F(ChestFillBarTest, AClaimLocksTheBarWithItsReminderUntilTheTimerRunsOut)
{
    ChestFillBar* bar = Bar("KillerChest");
    FillAndClaim(bar);
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(ClaimShown(bar));
    ASSERT_NE(bar->Timer(), nullptr);
    EXPECT_TRUE(bar->Locked());
    EXPECT_EQ(bar->Value, 0) << "the locked bar shows empty";
    ASSERT_EQ(notifications.Registered().size(), 1u);
    EXPECT_EQ(notifications.Registered()[0].Id, 1862);
    EXPECT_EQ(notifications.Registered()[0].Timer, bar->Timer());
    // The timer's name ends in the name of the bar's object, which is what keeps several bars
    // apart and lets a lock be found again later.
    EXPECT_EQ(world.timers->GetTimer("KillerChestTimer_KillerChest"), bar->Timer());

    // During the lock a claim counts as a plain tap, so the claim counter stays and the tap
    // counter rises from 0 to 1.
    bar->Claim();
    EXPECT_EQ(claimed, 1) << "a locked bar pays nothing";
    EXPECT_EQ(clicked, 1);

    // Counts are ignored while locked, flying or not.
    bar->AddCount(4, static_cast<Engine::Transform*>(nullptr));
    bar->AddCount(4, bar->Owner()->GetTransform());
    EXPECT_EQ(bar->Value, 0);

    // Thirty minutes into a two-hour lock leave an hour and a half, so the countdown must still
    // contain hours.
    world.Tick(TimeSpan::FromMinutes(30));
    EXPECT_NE(Label(bar).find('h'), std::string::npos) << "a countdown: " << Label(bar);
    // Filled stays true during the lock although the value is 0, so it can't be replaced by a
    // comparison of the value with the target.
    EXPECT_TRUE(bar->Filled());

    // Together with the earlier half hour this makes two and a half hours, past the end of the
    // lock.
    world.Tick(TimeSpan::FromHours(2));
    world.Tick();
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(bar->Locked());
    EXPECT_EQ(bar->Value, 0);
    EXPECT_EQ(Label(bar), "0/10");
    EXPECT_FALSE(bar->Claimed());
    // A further hour shows that the expiry isn't reported again on later ticks.
    world.Tick(TimeSpan::FromHours(1));
    EXPECT_EQ(expired, 1) << "once";

    bar->AddCount(3, false);
    EXPECT_EQ(bar->Value, 3) << "filling again";
}

TEST_F(ChestFillBarTest, TwoBarsKeepTheirOwnTimersAndALockOutlivesARestart)
{
    ChestFillBar* killer = Bar("KillerChest");
    ChestFillBar* slayer = Bar("SlayerChest");
    FillAndClaim(killer);
    EXPECT_TRUE(killer->Locked());
    EXPECT_FALSE(slayer->Locked());
    EXPECT_EQ(world.timers->GetTimer("KillerChestTimer_SlayerChest"), nullptr);

    // The bar lets go of its services before its object is destroyed and the world is opened
    // again.
    killer->DeInitialize();
    Engine::Destroy(killer->Owner());
    world.Open();
    Scripts::Testing::FakeGameContext restarted;
    restarted.DependencyManager().Register(ServiceWorld::Descriptor(world.timers.get()));
    // The object must have the same name as before, because the new bar finds the running timer
    // through it.
    ChestFillBar* again = Bar("KillerChest", restarted);
    EXPECT_TRUE(again->Locked()) << "the lock is found again by its name";
    // The lock wins over the count passed in: 7 is ignored and the bar stays at 0.
    again->Setup(nullptr, 7);
    EXPECT_EQ(again->Value, 0) << "a locked bar keeps showing empty";
}
