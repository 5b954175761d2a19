/*
 * Checks TimedSlotSystem on its own: filling and emptying slots, processing a limited number at
 * once, skipping time, and restoring the row from saved text. A test that restores writes the text
 * first, then opens the world and builds the system last, because the system takes its timers and
 * storage from the world at that moment. Ticks make timers run out. Tests with several rows build
 * a fresh world for each, so that no saved data or timer carries over.
 */
#include "game/ChestSlots/TimedSlotSystem.h"

#include "game/ScreensTesting/SlotsWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Scripts::Runtime::ChestSlots;
using ChestSlotsTesting::SlotsWorld;
using Engine::TimeSpan;

namespace
{
    class TimedSlotSystemTest : public ::testing::Test
    {
    protected:
        // The number of slots that may process at once is one unless a test asks for more. The
        // timers are passed as a plain pointer taken at this moment, so after world.Open a new
        // system has to be made.
        std::unique_ptr<TimedSlotSystem> Make(int32_t size = 3, int32_t concurrent = 1)
        {
            auto system = std::make_unique<TimedSlotSystem>(size, world.timers.get(), world.storage, concurrent);
            system->OnStart();
            return system;
        }

        std::vector<SlotState> States(const TimedSlotSystem& system)
        {
            std::vector<SlotState> states;
            for (int32_t slot = 0; slot < system.SlotsCount(); ++slot)
                states.push_back(system.GetSlotState(slot));
            return states;
        }

        SlotsWorld world;
    };

    TEST_F(TimedSlotSystemTest, OneSlotProcessesAtATimeAndTheSecondStartChangesNothing)
    {
        auto system = Make();
        system->FillSlot(4);
        system->FillSlot(5);
        ASSERT_TRUE(system->ProcessSlot(0, TimeSpan::FromMinutes(10)));
        // Taken after the first start, so the later comparison shows that the refused second start
        // left the saved data as it was.
        const std::string saved = world.Saved();

        EXPECT_FALSE(system->CanProcessSlot(1));
        EXPECT_FALSE(system->ProcessSlot(1, TimeSpan::FromMinutes(10)));
        EXPECT_EQ(system->GetSlotState(1), SlotState::Filled);
        EXPECT_FALSE(system->GetSlotProcessing(1).has_value()) << "a filled slot has no processing time";
        EXPECT_EQ(world.Saved(), saved);

        // The time is up at exactly ten minutes, and the finished slot frees the place, so the
        // other may start although the first has not been emptied.
        world.Tick(TimeSpan::FromMinutes(10));
        EXPECT_EQ(system->GetSlotState(0), SlotState::Processed);
        EXPECT_TRUE(system->CanProcessSlot(1));
    }

    TEST_F(TimedSlotSystemTest, AnObjectGoesIntoTheFirstEmptySlotAndAFullRowRefusesIt)
    {
        auto system = Make();
        system->FillSlot(4);
        EXPECT_TRUE(system->FillSlot(5));
        EXPECT_EQ(system->GetFilledObjectId(1), 5);
        EXPECT_EQ(States(*system), (std::vector{SlotState::Filled, SlotState::Filled, SlotState::Empty}));
        system->FillSlot(6);
        EXPECT_FALSE(system->HaveEmptySlot());
        EXPECT_FALSE(system->FillSlot(7));
        EXPECT_TRUE(system->EmptySlot(0));
        // An empty slot answers -1 as its object id.
        EXPECT_EQ(system->GetFilledObjectId(0), -1);
    }

    TEST_F(TimedSlotSystemTest, SkippingPartOfTheTimeRearmsTheTimerAndSkippingAllOfItFinishes)
    {
        struct Case
        {
            double SkipMinutes;
            bool Finished;
            SlotState State;
            int32_t Skips;
        };
        // Skipping 3 of 10 minutes leaves 7 and counts one skip. Skipping all 10 finishes the
        // slot, and a finished slot reports no skips used.
        for (const Case& test : {Case{3, false, SlotState::Processing, 1}, Case{10, true, SlotState::Processed, 0}})
        {
            SCOPED_TRACE(test.SkipMinutes);
            SlotsWorld fresh;
            TimedSlotSystem system(3, fresh.timers.get(), fresh.storage, 1);
            system.FillSlot(4);
            system.ProcessSlot(0, TimeSpan::FromMinutes(10));
            EXPECT_EQ(system.SkipTimeFromProcessingSlot(0, TimeSpan::FromMinutes(test.SkipMinutes)), test.Finished);
            EXPECT_EQ(system.GetSlotState(0), test.State);
            EXPECT_EQ(system.GetSkipsUsedOnSlot(0), test.Skips);
            if (!test.Finished)
            {
                const auto processing = system.GetSlotProcessing(0);
                ASSERT_TRUE(processing.has_value());
                EXPECT_EQ(processing->TimeRemaining, TimeSpan::FromMinutes(7));
                // Progress goes back to 0 and not to 30 percent: the timer is set anew to the 7
                // minutes left and no longer knows the original ten.
                EXPECT_FLOAT_EQ(processing->Progress, 0) << "the timer counts from the skip";
                fresh.Tick(TimeSpan::FromMinutes(7));
                EXPECT_EQ(system.GetSlotState(0), SlotState::Processed);
                EXPECT_EQ(system.GetSkipsUsedOnSlot(0), 0);
            }
        }
    }

    TEST_F(TimedSlotSystemTest, SavedEntriesAreRestoredInTheOrderOfTheirIndexByPosition)
    {
        struct Case
        {
            const char* Saved;
            std::vector<int32_t> Ids;
        };
        // The index gives the order, not the place. Indices 2, 0, 1 are sorted to ids 10, 11, 12.
        // Two entries leave the third slot empty, shown as -1. Indices 5, 7, 8, 9 fill slots 0 to
        // 2, and the fourth entry, 13, finds no slot and is dropped.
        const Case cases[] = {
            {R"({"SlotData":[{"SlotIndex":2,"ChestId":12,"State":1},{"SlotIndex":0,"ChestId":10,"State":3},)"
             R"({"SlotIndex":1,"ChestId":11,"State":1}]})",
             {10, 11, 12}},
            {R"({"SlotData":[{"SlotIndex":0,"ChestId":10,"State":1},{"SlotIndex":1,"ChestId":11,"State":1}]})",
             {10, 11, -1}},
            {R"({"SlotData":[{"SlotIndex":5,"ChestId":10,"State":1},{"SlotIndex":7,"ChestId":11,"State":1},)"
             R"({"SlotIndex":8,"ChestId":12,"State":1},{"SlotIndex":9,"ChestId":13,"State":1}]})",
             {10, 11, 12}},
        };
        for (const Case& test : cases)
        {
            SCOPED_TRACE(test.Saved);
            SlotsWorld fresh;
            // The text has to be stored before the world is opened, and the system built after
            // that, for the restore to see it.
            fresh.context.Backend.SaveData(SlotsWorld::Key, test.Saved);
            fresh.Open();
            TimedSlotSystem system(3, fresh.timers.get(), fresh.storage, 1);
            system.OnStart();
            std::vector<int32_t> ids;
            for (int32_t slot = 0; slot < 3; ++slot)
                ids.push_back(system.GetFilledObjectId(slot));
            EXPECT_EQ(ids, test.Ids);
        }
    }

    TEST_F(TimedSlotSystemTest, AProcessingSlotWhoseTimerRanOutWhileClosedIsProcessedAtTheFirstTick)
    {
        {
            // The block ends the first system before the clock moves, as when the game is closed
            // during an unlock.
            auto system = Make();
            system->FillSlot(4);
            system->FillSlot(5);
            system->ProcessSlot(0, TimeSpan::FromMinutes(10));
        }
        // Moves the clock without a tick, so the timer is overdue but nobody has acted on it. That
        // is why the restored slot still reads as processing until the first tick.
        world.clock.Advance(TimeSpan::FromHours(1));
        world.Open();
        auto restored = Make();
        EXPECT_EQ(restored->GetSlotState(0), SlotState::Processing);
        world.Tick();
        EXPECT_EQ(States(*restored), (std::vector{SlotState::Processed, SlotState::Filled, SlotState::Empty}));
        // The tick also saves the change: state 3 is written for a processed slot, while 2 stands
        // for one in progress.
        EXPECT_NE(world.Saved().find(R"("ChestId":4,"State":3)"), std::string::npos) << world.Saved();
    }

    TEST_F(TimedSlotSystemTest, ARestoredProcessingSlotKeepsItsTimerAndOneWithoutATimerIsProcessed)
    {
        world.context.Backend.SaveData(SlotsWorld::Key, R"({"SlotData":[{"SlotIndex":0,"ChestId":4,"State":2},)"
                                                        R"({"SlotIndex":1,"ChestId":5,"State":2,"SkipsUsed":1}]})");
        world.timers->CreateTimer(TimedSlotSystem::TimerIdentification(0), TimeSpan::FromMinutes(6))->Start();
        world.Open();
        // Two slots were saved as processing, so the system is made with room for two.
        auto system = Make(3, 2);
        // Without a timer nothing could ever finish the slot, so it counts as done, and its saved
        // skip count of 1 is cleared with that.
        EXPECT_EQ(system->GetSlotState(1), SlotState::Processed) << "no saved timer";
        EXPECT_EQ(system->GetSkipsUsedOnSlot(1), 0);
        const auto processing = system->GetSlotProcessing(0);
        ASSERT_TRUE(processing.has_value());
        EXPECT_EQ(processing->TimeRemaining, TimeSpan::FromMinutes(6));
    }

    // Index 3 is the first one past a row of three, and -1 lies before it. The reading calls do
    // not all throw: the skip count answers 0 and the processing details come back empty.
    // SkipProcessing throws, although it is a command.
    TEST_F(TimedSlotSystemTest, AnIndexOutsideTheSlotsIsAnErrorForTheQueriesAndFalseForTheCommands)
    {
        auto system = Make();
        try
        {
            system->GetSlotState(3);
            FAIL() << "no error";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Incorrect slot index 3 slots count 3");
        }
        EXPECT_THROW(system->IsSlotFilled(-1), std::invalid_argument);
        EXPECT_THROW(system->SkipProcessing(3), std::invalid_argument);
        EXPECT_FALSE(system->CanProcessSlot(3));
        EXPECT_FALSE(system->CanOpenSlot(-1));
        EXPECT_FALSE(system->EmptySlot(3));
        EXPECT_FALSE(system->SkipTimeFromProcessingSlot(3, TimeSpan::FromMinutes(1)));
        EXPECT_EQ(system->GetSkipsUsedOnSlot(3), 0);
        EXPECT_FALSE(system->GetSlotProcessing(3).has_value());
    }

    TEST_F(TimedSlotSystemTest, ASavedStateOutsideTheKnownOnesStaysAndCountsAsFilled)
    {
        // State 7 is none of the states seen here. It is kept as a raw number instead of being
        // corrected, and the slot counts as filled, but it can be neither processed nor opened.
        world.context.Backend.SaveData(SlotsWorld::Key, R"({"SlotData":[{"SlotIndex":0,"ChestId":4,"State":7}]})");
        world.Open();
        auto system = Make();
        EXPECT_TRUE(system->IsSlotFilled(0));
        EXPECT_FALSE(system->CanProcessSlot(0));
        EXPECT_FALSE(system->CanOpenSlot(0));
        EXPECT_EQ(static_cast<int32_t>(system->GetSlotState(0)), 7);
    }
} // namespace
