/*
 * Runs the timed system against a hand-set clock and a real persistence manager over the
 * preferences store. Start builds and starts a system, Frame moves the frame time and updates it,
 * and the handlers log finished, claimed and reset events as text in the order they arrive. Both
 * goals read the same counter with a target of 3, so setting it to 3 finishes them in one update.
 * Frame time and date are moved separately, because the system uses one for its update interval
 * and the other for its period.
 */
#include "GoalFixtures.h"

#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Goals/TimedGoalSystem.h"
#include "framework/Persistence/PersistenceManager.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/Testing/ManualClock.h"
#include "framework/Testing/ServiceContext.h"

#include <gtest/gtest.h>

namespace GoalTests
{
    using Engine::Storage::Prefs;
    using Korvel::Framework::Core::IGameContext;

    // The constructors of TimedGoalsSettings are protected, so creating such an asset takes a
    // derived class.
    class TestSettings : public Engine::DataAssetOf<TestSettings, TimedGoalsSettings<Goal>>
    {
    };

    class TestGoalSystem final : public TimedGoalSystem<IGameContext, Goal>
    {
    public:
        using TimedGoalSystem::TimedGoalSystem;
        // The tests read and write the stored record under this same key.
        std::string Key() const override { return "Test_Goals"; }
    };

    class TimedGoalSystemTest : public ::testing::Test
    {
    protected:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        TimedGoalSystemTest()
        {
            m_Settings->GoalUpdateInterval = Engine::TimeSpan::FromSeconds(10);
            m_Settings->GoalResetInterval = Engine::TimeSpan::FromDays(1);
            // The ids follow the list order, so index 0 is goal 1 and index 1 is goal 2.
            for (int32_t id : {1, 2})
                m_Settings->Goals.emplace_back(MakeGoal(id, 3, m_Counter));
        }

        // A fresh system over the same store, as after a restart.
        std::unique_ptr<TestGoalSystem> Start()
        {
            // Replaces the manager that an earlier system still points to, so that system must not
            // be used after a second Start. The store itself stays, which is what carries progress
            // over.
            m_Manager = std::make_unique<Korvel::Framework::Persistence::PersistenceManager>(m_Backend);
            m_Context = std::make_unique<Korvel::Framework::Testing::ServiceContext>();
            m_Context->Services.Register(Descriptor(&m_Clock));
            m_Context->Services.Register(Descriptor(m_Manager.get()));
            auto system = std::make_unique<TestGoalSystem>(m_Settings);
            system->Initialize(*m_Context);
            // Handlers are added before OnStart so that no event is missed. A sender other than
            // the current system shows up as "? " in the log and fails the comparison.
            system->OnGoalFinished().Add(
                [this](const void* sender, GoalValue<Goal>& goal)
                { m_Events.push_back((sender == m_Current ? "finished " : "? ") + std::to_string(goal.Id())); });
            system->OnGoalClaimed().Add(
                [this](const void* sender, GoalValue<Goal>& goal)
                { m_Events.push_back((sender == m_Current ? "claimed " : "? ") + std::to_string(goal.Id())); });
            system->OnGoalsReset().Add([this](const void*) { m_Events.push_back("reset"); });
            // Events carry Identity as their sender, so the comparison uses the same value rather
            // than the plain address of the object.
            m_Current = TestGoalSystem::Identity(*system);
            system->OnStart();
            return system;
        }

        // One frame at the given frame time.
        void Frame(TestGoalSystem& system, float seconds)
        {
            m_Clock.Frame = seconds;
            system.OnUpdate();
        }

        GoalValue<Goal>& At(TestGoalSystem& system, size_t index) { return *system.ActiveGoals().at(index); }

        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Korvel::Framework::Persistence::PlayerPrefsPersistenceService m_Backend;
        std::unique_ptr<Korvel::Framework::Persistence::PersistenceManager> m_Manager;
        std::unique_ptr<Korvel::Framework::Testing::ServiceContext> m_Context;
        Korvel::Framework::Testing::ManualClock m_Clock;
        std::shared_ptr<CounterCondition> m_Counter = Engine::DataAsset::Create<CounterCondition>();
        std::shared_ptr<TestSettings> m_Settings = Engine::DataAsset::Create<TestSettings>();
        std::vector<std::string> m_Events;
        const void* m_Current = nullptr;
    };

    TEST_F(TimedGoalSystemTest, TheFirstUpdateRunsAtOnceAndTheNextAfterAFullInterval)
    {
        auto system = Start();
        m_Clock.Frame = 100;
        m_Counter->Counter = 1;
        Frame(*system, 100);
        EXPECT_EQ(At(*system, 0).Value.Value, 1);
        EXPECT_TRUE(system->Active());

        m_Counter->Counter = 2;
        // 109.5 - 100 = 9.5 seconds is short of the interval of 10; the frame at 110 meets it
        // exactly, and that is enough.
        Frame(*system, 109.5f);
        EXPECT_EQ(At(*system, 0).Value.Value, 1) << "the interval has not passed";
        Frame(*system, 110);
        EXPECT_EQ(At(*system, 0).Value.Value, 2);
    }

    TEST_F(TimedGoalSystemTest, OnlyAFinishedUnclaimedGoalIsClaimedSavedAndAnnouncedOnce)
    {
        auto system = Start();
        EXPECT_FALSE(system->ClaimGoal(At(*system, 0))) << "not finished";
        // A refused claim writes nothing, and starting the system has not saved either.
        EXPECT_FALSE(Prefs::HasKey("Test_Goals"));

        m_Counter->Counter = 3;
        // The first update is due at once, even at frame time 0.
        Frame(*system, 0);
        EXPECT_EQ(m_Events, (std::vector<std::string>{"finished 1", "finished 2"}));
        EXPECT_TRUE(system->ClaimGoal(At(*system, 0)));
        EXPECT_FALSE(system->ClaimGoal(At(*system, 0))) << "claimed already";
        EXPECT_EQ(m_Events.back(), "claimed 1");
        EXPECT_EQ(m_Events.size(), 3u);

        // Reads the stored text itself, to prove that the claim reached the store without a
        // separate call to Save.
        auto saved = Engine::Reflect::FieldJson::FromJson<TimedGoalData>(Prefs::GetString("Test_Goals"));
        EXPECT_EQ(saved.CreationState, GoalCreationState::Created);
        ASSERT_EQ(saved.GoalValues.size(), 2u);
        EXPECT_TRUE(saved.GoalValues[0].IsClaimed);
        EXPECT_FALSE(saved.GoalValues[1].IsClaimed);
    }

    TEST_F(TimedGoalSystemTest, TheSetResetsOnlyOnceAllAreClaimedAndThePeriodIsOver)
    {
        auto system = Start();
        m_Counter->Counter = 3;
        Frame(*system, 0);
        system->ClaimGoal(At(*system, 0));

        // Moves the date three periods on but not the frame time; the frame at 10 then makes an
        // update due.
        m_Clock.Advance(Engine::TimeSpan::FromDays(3));
        Frame(*system, 10);
        EXPECT_TRUE(system->Active()) << "one unclaimed goal holds the set, however late";
        EXPECT_TRUE(At(*system, 0).Value.IsClaimed);

        system->ClaimGoal(At(*system, 1));
        // Drops the earlier events so that the log holds what the reset alone produces.
        m_Events.clear();
        // The last claim does not reset the set by itself; the next due update finds everything
        // claimed and the period over.
        Frame(*system, 20);
        EXPECT_TRUE(system->Active());
        EXPECT_EQ(m_Events, (std::vector<std::string>{"finished 1", "finished 2", "reset"}))
            << "absolute counters already past the target finish again within the reset";
        EXPECT_FALSE(At(*system, 0).Value.IsClaimed);
        // The new period counts from the reset, so the two extra days of waiting are not deducted.
        EXPECT_EQ(system->TimeToRefresh(), Engine::TimeSpan::FromDays(1));
    }

    TEST_F(TimedGoalSystemTest, AllClaimedBeforeThePeriodEndsWaitsForIt)
    {
        auto system = Start();
        m_Counter->Counter = 3;
        Frame(*system, 0);
        system->ClaimGoal(At(*system, 0));
        system->ClaimGoal(At(*system, 1));
        m_Clock.Advance(Engine::TimeSpan::FromHours(20));
        // The update finds both goals claimed and turns the set inactive, but 24 - 20 = 4 hours
        // remain, so no reset follows.
        Frame(*system, 10);
        EXPECT_FALSE(system->Active());
        EXPECT_EQ(system->TimeToRefresh(), Engine::TimeSpan::FromHours(4));
        // Two finished and two claimed events.
        EXPECT_EQ(m_Events.size(), 4u) << "no reset yet";
    }

    TEST_F(TimedGoalSystemTest, ASecondStartReadsTheSavedProgressAndPeriod)
    {
        {
            auto system = Start();
            m_Counter->Counter = 3;
            Frame(*system, 0);
            // This claim is the one save of the first run, and it stores the progress of both
            // goals along with the start of the period.
            system->ClaimGoal(At(*system, 1));
        }
        // The first system is gone by now, so the second can take its progress from nowhere but
        // the store.
        m_Clock.Advance(Engine::TimeSpan::FromHours(5));
        auto system = Start();
        EXPECT_FALSE(At(*system, 0).Value.IsClaimed);
        EXPECT_TRUE(At(*system, 1).Value.IsClaimed);
        // 24 - 5 = 19 hours: the period kept its saved start.
        EXPECT_EQ(system->TimeToRefresh(), Engine::TimeSpan::FromHours(19));
    }

    TEST_F(TimedGoalSystemTest, ARecordStillMarkedNotCreatedIsTreatedAsNone)
    {
        TimedGoalData record;
        record.CreationState = GoalCreationState::NotCreated;
        // If this date were used, the time to refresh would be 1 - 9 = -8 days instead of one day.
        record.LastCompleted = m_Clock.Now() - Engine::TimeSpan::FromDays(9);
        GoalDynamicValue claimed = GoalDynamicValue::Fresh(1);
        claimed.IsFinished = claimed.IsClaimed = true;
        record.GoalValues = {claimed};
        // Has to be stored before Start, since OnStart loads the record.
        Prefs::SetString("Test_Goals", Engine::Reflect::FieldJson::ToJson(record));

        auto system = Start();
        // The goals come from the settings, not from the record, which lists just one.
        ASSERT_EQ(system->ActiveGoals().size(), 2u);
        EXPECT_FALSE(At(*system, 0).Value.IsClaimed);
        EXPECT_EQ(system->TimeToRefresh(), Engine::TimeSpan::FromDays(1)) << "the period starts now";
    }
} // namespace GoalTests
