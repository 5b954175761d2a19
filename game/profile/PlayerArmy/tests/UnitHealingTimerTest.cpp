/*
 * Follows a healing timer from its start to a full stack, through pauses, lost creatures and a
 * restart of the program. The timer does not change the stack: on each pass of the manager it
 * reports how many creatures are newly due, and a listener adds them. Its arithmetic therefore has
 * to stay right when the count is changed from outside between two passes. The last tests put the
 * system on top, which finds the timer that belongs to a stack and pauses, resumes or cancels it.
 */
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/PlayerArmy/UnitsHealthTimersSystem.h"

#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Timers/ZelvanTimeComponentsManager.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Scripts::Runtime::Player;
using Engine::TimeSpan;
using Korvel::Framework::Testing::ManualClock;
using Scripts::Runtime::Units::CardUnitStack;

namespace
{
    class TestUnitCard final : public Scripts::Cards::UnitCard
    {
    };

    // One creature every 60 s, 10 at most; the listener adds what a tick gives, as the army does.
    class UnitHealingTimerTest : public ::testing::Test
    {
    protected:
        UnitHealingTimerTest()
        {
            auto card = std::make_shared<TestUnitCard>();
            card->SetId(4);
            // The name becomes the end of the timer's identification, Stack_healingArcher, under
            // which a saved timer is found again.
            card->SetName("Archer");
            card->SetLevelAtributes({Scripts::Runtime::Units::UnitStats{}});
            stack->SetUnitTemplate(std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(
                std::make_shared<Scripts::Runtime::Cards::Units::UnitDefinition>(),
                Scripts::Cards::UnitCardReference(std::shared_ptr<Scripts::Cards::UnitCard>(card)), 1));
            stack->SetMaxCount(10);
            Open();
        }

        // A second call acts as a restart: the old manager is shut down and a new one starts on
        // the same storage, with the saved timers. The persistence managers stay in the vector
        // because each time manager is given a raw pointer to one.
        void Open()
        {
            if (manager != nullptr)
                manager->DeInitialize();
            persistence.push_back(
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(
                    context.Factory));
            manager = std::make_unique<Scripts::Runtime::Timers::ZelvanTimeComponentsManager>(
                &clock, persistence.back().get(), "Timers", "OldTimers");
            manager->Initialize();
            manager->OnStart();
        }

        // The count is set first because the length of the timer follows from the missing
        // creatures. The listeners are attached before SetUnitToHeal, so an update raised inside
        // it is not lost. A test may drop the returned timer and it still runs, since the manager
        // keeps it.
        std::shared_ptr<UnitHealingTimer> Heal(int32_t count)
        {
            stack->SetCount(count);
            auto timer = std::make_shared<UnitHealingTimer>(*manager, clock);
            timer->OnTimerUpdate() += [this](UnitHealingTimer&, const HealthTimerUpdateParams& update)
            {
                updates.push_back(update);
                stack->SetCount(std::clamp(stack->Count() + update.HealAmount, 0, stack->MaxCount()));
            };
            timer->OnHealed() += [this](std::shared_ptr<CardUnitStack>) { ++healed; };
            timer->SetUnitToHeal(stack, 60.0, 5.0f);
            return timer;
        }

        // The clock moves to the given seconds after the start, then one pass of the manager.
        void TickAt(double seconds)
        {
            // Seconds are measured from the start and not from the last tick: TickAt(70) followed
            // by TickAt(130) moves the clock by 60.
            clock.Utc = start + TimeSpan::FromSeconds(seconds);
            clock.Frame += 1.0f;
            manager->OnUpdate();
        }

        ManualClock clock;
        // A copy of the first clock time, declared after the clock because it is read from it.
        Engine::DateTime start = clock.Utc;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        std::vector<std::unique_ptr<Korvel::Framework::Persistence::IPersistenceManager>> persistence;
        std::unique_ptr<Scripts::Runtime::Timers::ZelvanTimeComponentsManager> manager;
        std::shared_ptr<CardUnitStack> stack = std::make_shared<CardUnitStack>();
        std::vector<HealthTimerUpdateParams> updates;
        int healed = 0;
    };

    TEST_F(UnitHealingTimerTest, OneCreaturePerIntervalUntilFull)
    {
        auto timer = Heal(7);
        int countdowns = 0;
        timer->OnRemainingTimeUpdate() += [&](Scripts::Runtime::Timers::ITimer&, TimeSpan) { ++countdowns; };
        EXPECT_EQ(timer->Expire(), start + TimeSpan::FromSeconds(180));
        EXPECT_EQ(timer->Identification(), "Stack_healingArcher");
        // The price of 5 is for one creature, and three are missing.
        EXPECT_EQ(timer->HealCost(), 15);
        // Clears whatever was reported during setup, so that the first entry belongs to the tick
        // below.
        updates.clear();
        TickAt(130);
        EXPECT_EQ(timer->TimeRemaining(), TimeSpan::FromSeconds(50));
        EXPECT_EQ(countdowns, 0) << "the healing's countdown is OnTimerUpdate";
        ASSERT_EQ(updates.size(), 1u);
        // 130 s hold two whole intervals of 60, so two creatures are due. The 10 s left over are
        // the part of the third interval already passed, 10 / 60.
        EXPECT_EQ(updates[0].HealAmount, 2);
        EXPECT_NEAR(updates[0].OneCountTimerPortion, 10.0 / 60.0, 1e-4);
        EXPECT_NEAR(updates[0].FullyHealedPortion, 130.0 / 180.0, 1e-4);
        EXPECT_EQ(updates[0].RemainingToNextHeal, TimeSpan::FromSeconds(10));
        EXPECT_EQ(updates[0].Reaminig, TimeSpan::FromSeconds(50));
        EXPECT_EQ(stack->Count(), 9);
        TickAt(180);
        EXPECT_EQ(stack->Count(), 10);
        EXPECT_EQ(healed, 1);
        // The stack is full and reported as healed at 180 s; Running is read after one more pass.
        TickAt(181);
        EXPECT_FALSE(timer->Running());
    }

    TEST_F(UnitHealingTimerTest, AnEarlierTickLeavesOnlyTheRestToTheLaterOne)
    {
        Heal(7);
        TickAt(70);
        EXPECT_EQ(stack->Count(), 8);
        updates.clear();
        TickAt(130);
        // Two creatures are due by 130 s in total, and the one given at 70 s is taken off.
        EXPECT_EQ(updates.at(0).HealAmount, 1);
        EXPECT_EQ(stack->Count(), 9);
    }

    TEST_F(UnitHealingTimerTest, AStackMadeFullFinishesItsTimerAtOnce)
    {
        auto timer = Heal(7);
        // Filled from outside, long before the 180 s are over. The next pass sees a full stack and
        // ends the healing without waiting for the expiry.
        stack->SetCount(10);
        TickAt(30);
        EXPECT_EQ(healed, 1);
        EXPECT_EQ(stack->Count(), 10) << "a full stack is not healed past full, nor wounded";
        TickAt(31);
        EXPECT_FALSE(timer->Running());
        // The manager has let go of the timer as well, so its name is no longer found.
        EXPECT_EQ(manager->GetTimer("Stack_healingArcher"), nullptr);
    }

    TEST_F(UnitHealingTimerTest, APauseShiftsStartAndExpiryAndAStackBackWithNoneRestarts)
    {
        auto timer = Heal(7);
        TickAt(70);
        manager->PauseTimer(*timer);
        // Paused from 70 s to 370 s, which is 300 s. Start and expiry both move by that much, so
        // the 70 s healed so far still count and the stack stays at 8.
        TickAt(370);
        timer->ResumeUnitToHeal(stack);
        EXPECT_EQ(timer->Started(), start + TimeSpan::FromMinutes(5));
        EXPECT_EQ(timer->Expire(), start + TimeSpan::FromSeconds(480));
        EXPECT_EQ(stack->Count(), 8);

        manager->PauseTimer(*timer);
        TickAt(400);
        // With no creature left there is no progress to carry over, so the timer begins anew: 10
        // missing x 60 s = 600 s from now.
        stack->SetCount(0);
        timer->ResumeUnitToHeal(stack);
        EXPECT_EQ(timer->Started(), clock.Utc);
        EXPECT_EQ(timer->Expire(), clock.Utc + TimeSpan::FromSeconds(600));
    }

    TEST_F(UnitHealingTimerTest, CreaturesLostInABattleAreNotGivenBack)
    {
        auto timer = Heal(7);
        // One creature has been given, and 30 s of the next interval have passed.
        TickAt(90);
        EXPECT_EQ(stack->Count(), 8);
        manager->PauseTimer(*timer);
        TickAt(200);
        // The battle takes three of the eight. After the resume the timer must count on from 5,
        // and not make up for the loss as if those creatures were overdue.
        stack->SetCount(5);
        timer->ResumeUnitToHeal(stack);
        updates.clear();
        TickAt(200.5);
        EXPECT_EQ(updates.at(0).HealAmount, 0);
        EXPECT_EQ(stack->Count(), 5);
        // 30 s since the resume and 30 s from before the pause make one interval, so one creature
        // arrives.
        TickAt(230);
        EXPECT_EQ(stack->Count(), 6) << "the half creature passed before the battle is kept";
    }

    TEST_F(UnitHealingTimerTest, ACountChangeAddsNoCreatureDueBeforeIt)
    {
        auto timer = Heal(7);
        TickAt(150);
        EXPECT_EQ(stack->Count(), 9);
        // Two creatures were given by 150 s. With the new count as the base they are not added
        // again, while the 30 s already passed are kept, so the next creature comes at 180 s.
        stack->SetCount(4);
        timer->UnitCountChanged();
        updates.clear();
        TickAt(151);
        EXPECT_EQ(updates.at(0).HealAmount, 0);
        EXPECT_EQ(stack->Count(), 4);
        TickAt(180);
        EXPECT_EQ(stack->Count(), 5);
    }

    TEST_F(UnitHealingTimerTest, ARestoredTimerCountsFromTheCountItStartedAt)
    {
        Heal(3);
        TickAt(1);
        // Two creatures arrive by some other way and the timer is not told. The restart that
        // follows has to cope with a count that is ahead of the timer's own.
        stack->SetCount(5);
        Open();
        clock.Utc = start + TimeSpan::FromSeconds(300);
        // A new timer object takes over the saved one for this unit, with its start time and its
        // starting count of 3, instead of starting from 5.
        auto timer = Heal(5);
        EXPECT_EQ(timer->StartingHealth(), 3);
        EXPECT_EQ(timer->Started(), start);
        TickAt(300);
        // In 300 s five creatures are due from 3, which makes 8. The stack already has 5, so three
        // are added and not five.
        EXPECT_EQ(stack->Count(), 8) << "not full: two of the creatures due were already in the saved count";
    }

    TEST_F(UnitHealingTimerTest, TheSystemMatchesTimersToStacksAndPausesThem)
    {
        UnitsHealthTimersSystem system(*manager, clock);
        int finished = 0;
        system.OnHealed() += [&](std::shared_ptr<CardUnitStack>) { ++finished; };
        // The system passes the updates on and leaves the stack alone, so the test adds the
        // creatures itself.
        system.OnTimerUpdate() += [this](UnitHealingTimer&, const HealthTimerUpdateParams& update)
        { stack->SetCount(std::clamp(stack->Count() + update.HealAmount, 0, stack->MaxCount())); };
        stack->SetCount(7);
        // The price comes before the seconds here, the reverse of SetUnitToHeal.
        auto timer = system.AddUnitToHeal(stack, 5.0f, 60.0);
        // Adding a stack that is already healing gives back its timer and starts no second one.
        EXPECT_EQ(system.AddUnitToHeal(stack, 5.0f, 60.0), timer);
        EXPECT_TRUE(system.IsHealing(stack));
        EXPECT_EQ(system.GetLastToBeHealedUnit({stack}), timer);
        EXPECT_EQ(system.GetLastToBeHealedUnit({}), nullptr);

        system.PauseTimer(stack);
        EXPECT_FALSE(system.IsHealing(stack));
        EXPECT_TRUE(system.IsHealingPaused(stack));
        TickAt(300);
        EXPECT_EQ(stack->Count(), 7) << "no healing during the battle";
        // For a paused stack the same call resumes its timer. The pause of 300 s moves the expiry
        // from 180 s to 480 s.
        EXPECT_EQ(system.AddUnitToHeal(stack, 5.0f, 60.0), timer);
        EXPECT_EQ(timer->Expire(), start + TimeSpan::FromSeconds(480));
        TickAt(480);
        EXPECT_EQ(stack->Count(), 10);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(system.IsHealing(stack));
    }

    TEST_F(UnitHealingTimerTest, CancellingAStackAlsoCancelsItsSavedTimer)
    {
        Heal(7);
        // After the restart the timer exists just in the manager, restored from the save. The new
        // system has never been given this stack.
        Open();
        UnitsHealthTimersSystem system(*manager, clock);
        ASSERT_NE(manager->GetTimer("Stack_healingArcher"), nullptr);
        // The cancel therefore has to reach a timer that the system did not start. The pass after
        // it lets the manager drop the timer before the lookup.
        system.CancelTimer(stack);
        TickAt(1);
        EXPECT_EQ(manager->GetTimer("Stack_healingArcher"), nullptr);
    }
} // namespace
