/*
 * Drives the chest slot service inside a fake world that supplies its settings, chest catalogue,
 * clock, reward rolls and screens. A test fills the settings, starts the service, lets chests
 * arrive, then taps slots, reports paid unlocks or moves the clock on. It judges the result by
 * slot states, prices, popups, reminders and the ordered list of events the world has recorded.
 * Tests that compare several cases build a new world for each, so nothing carries over.
 */
#include "game/ChestSlots/ZelvanChestSlotsService.h"

#include "game/ScreensTesting/ServiceWorld.h"

#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Scripts::Runtime::ChestSlots;
using ChestSlotsTesting::ServiceWorld;
using Engine::TimeSpan;
using Scripts::Runtime::Notifications::NotificationsHelper;

namespace
{
    class ZelvanChestSlotsServiceTest : public ::testing::Test
    {
    protected:
        // Both chests take three hours and differ only in their ids, 7 and 8, so a mix-up shows in
        // the id. At a scale of 0.5 the 180 minutes become a wait of 90.
        ZelvanChestSlotsServiceTest()
        {
            world.chestSettings.ArenaChestsOpenTimeScale = 0.5f;
            threeHours = world.chests.Add(7, TimeSpan::FromHours(3));
            other = world.chests.Add(8, TimeSpan::FromHours(3));
        }

        ServiceWorld world;
        std::shared_ptr<ChestSlotsTesting::ZelvanRewardChest> threeHours;
        std::shared_ptr<ChestSlotsTesting::ZelvanRewardChest> other;
    };

    TEST_F(ZelvanChestSlotsServiceTest, AChestOfThreeHoursAtHalfScaleUnlocksInNinetyMinutesAndGetsCheaper)
    {
        ZelvanChestSlotsService& slots = world.Start();
        world.Acquire(threeHours);
        EXPECT_EQ(slots.GetSlotState(0), SlotState::Filled);
        // The scale shortens the wait but not the price: 180 / 10 = 18, although the timer will
        // run for only 90 minutes.
        EXPECT_EQ(slots.GetUnlockCost(0).Value, 18) << "one gem per ten unscaled minutes";
        EXPECT_EQ(slots.GetUnlockCost(0).Currency.Get(), world.gems.get());

        slots.OnSlotClicked(0);
        ASSERT_EQ(slots.GetSlotState(0), SlotState::Processing);
        EXPECT_EQ(slots.GetSlotProcessing(0)->TimeRemaining, TimeSpan::FromMinutes(90));

        struct Step
        {
            double MinutesOn;
            int32_t Price;
        };
        // The minutes are added up, not counted from the start. After 30, 60 scaled minutes are
        // left, which is 120 unscaled and costs 12; after 45 more, 15 are left, which is 30
        // unscaled and costs 3. At 14 left the price is already 0, not the 2.8 that proportion
        // would give, so the end of a wait is free.
        for (const Step& step : {Step{30, 12}, Step{45, 3}, Step{1, 0}, Step{13, 0}})
        {
            world.Tick(TimeSpan::FromMinutes(step.MinutesOn));
            EXPECT_EQ(slots.GetUnlockCost(0).Value, step.Price)
                << slots.GetSlotProcessing(0)->TimeRemaining.TotalMinutes() << " minutes left";
        }
        // The steps add up to 89 minutes, so this one ends the 90 exactly, and the slot changes
        // state without a tap.
        world.Tick(TimeSpan::FromMinutes(1));
        EXPECT_EQ(slots.GetSlotState(0), SlotState::Processed);
    }

    TEST_F(ZelvanChestSlotsServiceTest, TheReminderIsScheduledForTheEndOfAnUnlockOnlyWhenOneStarts)
    {
        ZelvanChestSlotsService& slots = world.Start();
        world.Acquire(threeHours);
        world.Acquire(other);
        EXPECT_TRUE(NotificationsHelper::Scheduled().empty());

        slots.OnSlotClicked(0);
        ASSERT_EQ(NotificationsHelper::Scheduled().size(), 1u);
        EXPECT_EQ(NotificationsHelper::Scheduled().at(1859), world.clock.Now() + TimeSpan::FromMinutes(90));

        // Forgets the first reminder, so that one scheduled by either tap below would be seen.
        // Slot 1 has to wait for slot 0, and slot 0 is already unlocking, so neither tap starts a
        // timer.
        NotificationsHelper::Reset();
        world.Tick(TimeSpan::FromMinutes(10));
        slots.OnSlotClicked(1);
        slots.OnSlotClicked(0);
        EXPECT_TRUE(NotificationsHelper::Scheduled().empty()) << "no unlock started";
    }

    TEST_F(ZelvanChestSlotsServiceTest, ASecondFilledSlotWhileOneUnlocksOffersToPayTheFullPrice)
    {
        ZelvanChestSlotsService& slots = world.Start();
        world.Acquire(threeHours);
        world.Acquire(other);
        slots.OnSlotClicked(0);
        world.Tick(TimeSpan::FromMinutes(30));

        slots.OnSlotClicked(1);
        EXPECT_EQ(slots.GetSlotState(1), SlotState::Filled) << "no second timer";
        slots.OnSlotClicked(0);
        // The popups are listed in the order of the taps, slot 1 before slot 0. The waiting chest
        // still costs its full 18, while the unlocking one has 60 scaled minutes left, or 120
        // unscaled, and costs 12.
        const auto popups = world.holder.UnlockPopups();
        ASSERT_EQ(popups.size(), 2u);
        EXPECT_EQ(popups[0].SlotIndex, 1);
        EXPECT_EQ(popups[0].Chest.get(), other->Chest.get());
        EXPECT_EQ(popups[0].Price.Value, 18);
        EXPECT_EQ(popups[1].SlotIndex, 0);
        EXPECT_EQ(popups[1].Price.Value, 12) << "the unlocking chest's price is for the time left";
    }

    TEST_F(ZelvanChestSlotsServiceTest, PayingForAWaitingChestOpensItAtOnceAtTheHighestArenaReached)
    {
        // The current rank and the highest arena differ on purpose: the roll below must ask for 5,
        // and a 2 would show that the wrong one was used.
        world.progress.State.ArenaProgres.ArenaRank = 2;
        world.progress.State.ArenaProgres.MaxArenaReached = 5;
        ZelvanChestSlotsService& slots = world.Start();
        world.Acquire(other);
        world.Acquire(threeHours);

        world.Unlocked(1, threeHours->Chest.get());
        EXPECT_THAT(world.rolls.Asked, ::testing::ElementsAre(std::pair{7, 5}));
        // The slot is emptied before the rewards are announced, so a listener already finds it
        // free. Slot 0 is not listed as empty because it still holds the other chest.
        EXPECT_THAT(world.events,
                    ::testing::ElementsAre("rewards Chest_Slot 7 (slot 1 empty) (slot 2 empty) (slot 3 empty)",
                                           "opened 7 from 1"));
        EXPECT_EQ(slots.GetSlotState(0), SlotState::Filled);
        // The emptied slot reaches the save too, written with chest id -1 and state 0.
        EXPECT_NE(world.Saved().find(R"("SlotIndex":1,"ChestId":-1,"State":0)"), std::string::npos) << world.Saved();
    }

    TEST_F(ZelvanChestSlotsServiceTest, AnUnlockedChestOpensOnATapAndTheSlotIsEmptyWhenItsRewardsAreAnnounced)
    {
        // With a single slot, HaveEmptySlot can turn true only if slot 0 itself was emptied. The
        // first tap starts the timer, the second opens the chest and the third finds nothing.
        ZelvanChestSlotsService& slots = world.Start(1);
        world.Acquire(threeHours);
        slots.OnSlotClicked(0);
        world.Tick(TimeSpan::FromMinutes(90));
        world.Tick();
        ASSERT_TRUE(slots.CanOpenSlot(0));

        slots.OnSlotClicked(0);
        EXPECT_THAT(world.events, ::testing::ElementsAre("rewards Chest_Slot 7 (slot 0 empty)", "opened 7 from 1"));
        EXPECT_TRUE(slots.HaveEmptySlot());
        slots.OnSlotClicked(0);
        EXPECT_EQ(world.events.size(), 2u) << "an empty slot does nothing";
    }

    TEST_F(ZelvanChestSlotsServiceTest, AFullRowDropsAnArrivingChest)
    {
        ZelvanChestSlotsService& slots = world.Start(1);
        world.Acquire(threeHours);
        world.Acquire(other);
        // The chest that came first keeps its slot; an 8 here would mean that the later one had
        // replaced it.
        EXPECT_EQ(slots.GetFilledObjectId(0), 7);
    }

    TEST_F(ZelvanChestSlotsServiceTest, AnUnlockForASlotThatDoesNotHoldThatChestIsIgnoredWithALogLine)
    {
        struct Case
        {
            const char* Name;
            int32_t Slot;
            bool OtherChest;
        };
        for (const Case& test :
             {Case{"an empty slot", 2, false}, Case{"another chest", 0, true}, Case{"outside the slots", 9, false}})
        {
            SCOPED_TRACE(test.Name);
            ServiceWorld fresh;
            auto mine = fresh.chests.Add(7, TimeSpan::FromHours(3));
            // The stranger is in the catalogue but in no slot, so its unlock is refused for what
            // the slot holds and not for an unknown id.
            auto stranger = fresh.chests.Add(8, TimeSpan::FromHours(3));
            ZelvanChestSlotsService& slots = fresh.Start(3);
            // Acquiring the same chest twice fills slots 0 and 1 and leaves slot 2 empty for the
            // first case; slot 9 lies beyond the row of three.
            fresh.Acquire(mine);
            fresh.Acquire(mine);
            Engine::Log::ScopedCapture log;
            fresh.Unlocked(test.Slot, (test.OtherChest ? stranger : mine)->Chest.get());
            EXPECT_TRUE(fresh.events.empty());
            EXPECT_TRUE(fresh.rolls.Asked.empty());
            EXPECT_EQ(slots.GetSlotState(0), SlotState::Filled);
            EXPECT_TRUE(log.Contains("is ignored: the slot does not hold that chest"));
        }
    }

    TEST_F(ZelvanChestSlotsServiceTest, ASlotWhoseChestTheCatalogueDoesNotKnowIsNeverRolled)
    {
        ZelvanChestSlotsService& slots = world.Start();
        // This chest is never added to the catalogue, so it is published directly as an arrival.
        // It takes slot 0 all the same; only opening it fails.
        auto lost = std::make_shared<ChestSlotsTesting::RewardChest>();
        lost->Id = 99;
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CHEST_ACQUIRED, lost.get());
        Engine::Log::ScopedCapture log;
        // Tries both a paid unlock and a tap, and neither may roll rewards or empty the slot.
        world.Unlocked(0, lost.get());
        slots.OnSlotClicked(0);
        EXPECT_TRUE(world.rolls.Asked.empty());
        EXPECT_TRUE(world.events.empty());
        EXPECT_EQ(slots.GetFilledObjectId(0), 99) << "the chest is kept";
        EXPECT_TRUE(log.Contains("is not in the chest catalogue"));
    }

    TEST_F(ZelvanChestSlotsServiceTest, AScaleOfZeroOrBelowPricesAsOneAndIsLoggedOnce)
    {
        for (float scale : {0.0f, -2.0f})
        {
            SCOPED_TRACE(scale);
            ServiceWorld fresh;
            fresh.chestSettings.ArenaChestsOpenTimeScale = scale;
            auto chest = fresh.chests.Add(7, TimeSpan::FromHours(3));
            // The capture opens before the service starts, so an error logged at the start or at a
            // later use of the scale is counted. The price and the timer both depend on the scale,
            // yet one error is expected in all.
            Engine::Log::ScopedCapture log;
            ZelvanChestSlotsService& slots = fresh.Start();
            fresh.Acquire(chest);
            EXPECT_EQ(slots.GetUnlockCost(0).Value, 18);
            slots.OnSlotClicked(0);
            EXPECT_EQ(slots.GetSlotProcessing(0)->TimeRemaining, TimeSpan::FromHours(3));
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        }
    }
} // namespace
