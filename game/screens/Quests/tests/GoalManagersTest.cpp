/*
 * Exercises the daily goals manager and the multiple-goal board against a hand-driven clock and a
 * test store, with no real time passing. Each test builds a manager through the fixture's Start,
 * which stacks a new persistence manager, timers manager and service context over the same store.
 * Time then moves either by setting the clock or through Pass, which also ticks the newest timers
 * manager. Goals share one counter as their condition, so a single assignment decides whether
 * their target is met. A second Start in a test plays the part of a later session and sees what
 * the earlier one left in Prefs.
 */
#include "engine/core/SceneObject.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/ServiceLocatorNew.h"
#include "framework/Goals/Goal.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Quests/DailyGoalsManager.h"
#include "game/Quests/MultipleGoalManager.h"
#include "game/Timers/ZelvanTimeComponentsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace QuestTests
{
    using Engine::TimeSpan;
    using Engine::Storage::Prefs;
    using Korvel::Framework::Goals::Goal;
    using Korvel::Framework::Goals::GoalSystem;

    // Reports whatever number the test puts in Value. The fixture hands one instance to every goal
    // it makes, and each goal has a target of 1, so setting Value to 1 meets all of them together.
    class Counter : public Engine::DataAssetOf<Counter, Korvel::Framework::Goals::GoalCondition>
    {
    public:
        int32_t GetGoalConditionValue() override { return Value; }
        int32_t Value = 0;
    };

    // Gives the manager template a concrete component with a fixed Key. Tests delete the Prefs
    // entry of the same name to forget its state, so the two strings have to stay equal.
    class TestDailyGoals : public Engine::Behaviour<TestDailyGoals, Scripts::Runtime::Quests::DailyGoalsManager<Goal>>
    {
    public:
        std::string Key() const override { return "Daily_Board"; }
    };

    // Its Key is also the Prefs entry that a test fills by hand to fake an earlier save, so
    // changing it here means changing it there.
    class TestBoard : public Engine::Behaviour<TestBoard, Scripts::Runtime::Quests::MultipleGoalManager<Goal>>
    {
    public:
        std::string Key() const override { return "Board"; }
    };

    // Services found under the type they are registered as.
    class ExactContext final : public Korvel::Framework::Core::IGameContext
    {
    public:
        Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& ServiceLocator() const override
        {
            return Services;
        }
        // Mutable because ServiceLocator() is const but has to hand out a non-const reference,
        // through which services are looked up.
        mutable Korvel::Framework::Core::ServiceLocatorNew Services{true};
    };

    // A game start over the saved data of the last one: the timers manager loads first, then the
    // manager is initialized and started.
    class GoalManagersTest : public ::testing::Test
    {
    protected:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        // Builds one session and returns the started manager. The scene object owns the component,
        // so the result is a plain pointer that dies with its Owner(). Calling this again leaves
        // the earlier persistence, timers and context objects alive in their vectors, because raw
        // pointers to them were handed out.
        template <typename M> M* Start(std::function<void(M&)> setUp)
        {
            m_Persistence.push_back(
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(
                    m_Store.Factory));
            m_Timers.push_back(std::make_unique<Scripts::Runtime::Timers::ZelvanTimeComponentsManager>(
                &m_Clock, m_Persistence.back().get(), "Timers", "Timers_Old"));
            // The timers manager has to be running before the goal manager is initialized, since
            // that manager gets its timer from the ITimersManager registered below.
            m_Timers.back()->Initialize();
            m_Timers.back()->OnStart();
            m_Contexts.push_back(std::make_unique<ExactContext>());
            auto& services = m_Contexts.back()->Services;
            // The casts choose the type each service is filed under. The locator matches the
            // registered type, so passing the concrete pointer would file it under the concrete
            // class and a lookup by interface would not match.
            services.Register(Descriptor(
                static_cast<Korvel::Framework::Persistence::IPersistenceManager*>(m_Persistence.back().get())));
            services.Register(
                Descriptor(static_cast<Scripts::Runtime::Timers::ITimersManager*>(m_Timers.back().get())));
            services.Register(Descriptor(static_cast<Korvel::Framework::Core::ITimeService*>(&m_Clock)));
            auto* manager = Engine::SceneObject::Create("Goals")->AddComponent<M>();
            // Runs between creating the component and Initialize, so goals, reset time and refresh
            // period are already in place when the manager reads its saved state.
            setUp(*manager);
            manager->Initialize(*m_Contexts.back());
            manager->OnStart();
            return manager;
        }

        // The clock moves and the timers manager ticks.
        void Pass(TimeSpan span)
        {
            // Only the newest timers manager is ticked, and the goal manager's own OnUpdate is not
            // called. Whatever a test sees change in the goals after Pass was therefore driven by
            // the timer.
            m_Clock.Advance(span);
            m_Clock.Frame += 0.2f;
            m_Timers.back()->OnUpdate();
        }

        std::shared_ptr<Goal> MakeGoal(int32_t id)
        {
            auto goal = Engine::DataAsset::Create<Goal>();
            goal->SetId(id);
            goal->ValueToAchieve = 1;
            goal->Condition = m_Counter;
            return goal;
        }

        // Ids run from 1 to count without gaps, so Pool(5) holds 1 to 5 and an id such as 9 is
        // sure to be unknown to it.
        std::vector<std::shared_ptr<Goal>> Pool(int32_t count)
        {
            std::vector<std::shared_ptr<Goal>> goals;
            for (int32_t id = 1; id <= count; ++id)
                goals.push_back(MakeGoal(id));
            return goals;
        }

        // A set drops duplicates, so its size equals the number of active goals only when they all
        // differ. Slot order is lost, so tests that care about it index ActiveGoals() directly.
        template <typename M> static std::set<int32_t> Ids(const M& manager)
        {
            std::set<int32_t> ids;
            for (const auto& goal : manager.ActiveGoals())
                ids.insert(goal->Id());
            return ids;
        }

        // Members are destroyed in reverse order. The runtime comes first so that it outlives the
        // rest, and the store and clock precede the managers that were given pointers or
        // references to them.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext m_Store;
        // Half an hour before the 4:00 reset used by the daily tests, which is where their
        // 30-minute expectations come from.
        Korvel::Framework::Testing::ManualClock m_Clock{Engine::DateTime{2026, 3, 1, 3, 30, 0}};
        std::vector<std::unique_ptr<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>>
            m_Persistence;
        std::vector<std::unique_ptr<Scripts::Runtime::Timers::ZelvanTimeComponentsManager>> m_Timers;
        std::vector<std::unique_ptr<ExactContext>> m_Contexts;
        std::shared_ptr<Counter> m_Counter = Engine::DataAsset::Create<Counter>();
    };

    // Only the time of day in ResetTime counts; its 2020 date is ignored. At 3:30 the next 4:00 is
    // 30 minutes off, at 4:30 it is tomorrow's, 1410 minutes off, and at exactly 4:00 a full day
    // is armed instead of zero.
    TEST_F(GoalManagersTest, TheDailyResetIsArmedForTheNextResetTimeOfDay)
    {
        struct Case
        {
            int32_t Hour, Minute;
            TimeSpan Armed;
        };
        for (const Case& c : {Case{3, 30, TimeSpan::FromMinutes(30)}, Case{4, 30, TimeSpan::FromMinutes(23 * 60 + 30)},
                              Case{4, 0, TimeSpan::FromHours(24)}})
        {
            m_Clock.Utc = Engine::DateTime{2026, 3, 1, c.Hour, c.Minute, 0};
            auto* daily =
                Start<TestDailyGoals>([](TestDailyGoals& m) { m.ResetTime = Engine::DateTime{2020, 1, 1, 4, 0, 0}; });
            EXPECT_EQ(daily->TimeToReset(), c.Armed) << c.Hour << ":" << c.Minute;
            EXPECT_EQ(daily->GetTimer()->Expire() - m_Clock.Utc, c.Armed) << c.Hour << ":" << c.Minute;
            // Both entries go before the next case, or its manager would read back the timer armed
            // for the previous hour.
            Prefs::DeleteKey("Timers");
            Prefs::DeleteKey("Daily_Board");
            Engine::DestroyNow(daily->Owner());
        }
    }

    // The session ends on 1 March at 3:30 and resumes on 4 March at 3:30, so the 4:00 resets of
    // the 1st, 2nd and 3rd were missed. They collapse into a single reset, and the timer is armed
    // for 4:00 on the 4th.
    TEST_F(GoalManagersTest, DaysAwayGiveOneDailyResetAtTheFirstTick)
    {
        auto setUp = [this](TestDailyGoals& m)
        {
            m.ResetTime = Engine::DateTime{2020, 1, 1, 4, 0, 0};
            // New goal objects are made on each start, so a claimed flag seen in the second
            // session has to come from the saved data.
            m.DailyGoals = {MakeGoal(1), MakeGoal(2)};
        };
        auto* daily = Start<TestDailyGoals>(setUp);
        m_Counter->Value = 1;
        m_Clock.Frame = 1;
        daily->OnUpdate();
        EXPECT_TRUE(daily->ClaimGoal(*daily->ActiveGoals()[0]));
        // A second claim of the same goal is refused.
        EXPECT_FALSE(daily->ClaimGoal(*daily->ActiveGoals()[0]));
        daily->DeInitialize();
        m_Persistence.back()->SaveAll();
        Engine::DestroyNow(daily->Owner());

        m_Clock.Advance(TimeSpan::FromDays(3));
        daily = Start<TestDailyGoals>(setUp);
        EXPECT_TRUE(daily->ActiveGoals()[0]->Value.IsClaimed) << "read back";
        int resets = 0;
        // Subscribed after Start, so the count covers just what the ticks below raise. The event
        // fires per goal, hence 2 for one reset of two goals.
        daily->OnGoalReset.Add([&resets](const void*, Korvel::Framework::Goals::GoalValue<Goal>&) { ++resets; });
        // No time passes here; the tick alone notices that the restored timer is overdue.
        Pass(TimeSpan::Zero());
        EXPECT_EQ(resets, 2) << "one reset, each goal once";
        EXPECT_FALSE(daily->ActiveGoals()[0]->Value.IsClaimed);
        EXPECT_EQ(daily->GetTimer()->Expire() - m_Clock.Utc, TimeSpan::FromMinutes(30));
        // At 3:31 the new expiry is still 29 minutes away, so the count must not move.
        Pass(TimeSpan::FromMinutes(1));
        EXPECT_EQ(resets, 2);
    }

    // With no save, three of the five goals become active and two stay in the pool. With a save,
    // the known goals keep their saved order and the missing slot is filled from those not yet
    // active.
    TEST_F(GoalManagersTest, TheBoardTakesThreeOfFiveAndTopsUpASaveOfTwo)
    {
        auto first = Pool(5);
        auto* board = Start<TestBoard>([&first](TestBoard& m) { m.Goals = {first.begin(), first.end()}; });
        EXPECT_EQ(board->ActiveGoals().size(), 3u);
        EXPECT_EQ(board->Pool().size(), 2u);
        Engine::DestroyNow(board->Owner());

        GoalSystem saved;
        // Goals 4 and 2 exist in the pool of five and 9 does not, so two slots are restored and
        // the third must come from 1, 3 or 5.
        saved.Data = {{4, false, false, 0, 0, false}, {2, false, false, 0, 0, false}, {9, false, false, 0, 0, false}};
        Prefs::SetString("Board", Engine::Reflect::FieldJson::ToJson(saved));
        auto goals = Pool(5);
        board = Start<TestBoard>([&goals](TestBoard& m) { m.Goals = {goals.begin(), goals.end()}; });
        ASSERT_EQ(board->ActiveGoals().size(), 3u);
        EXPECT_EQ(board->ActiveGoals()[0]->Id(), 4) << "saved order; the unknown goal 9 dropped";
        EXPECT_EQ(board->ActiveGoals()[1]->Id(), 2);
        EXPECT_EQ(Ids(*board).size(), 3u) << "the top-up is another goal";
    }

    // A due timer replaces one claimed goal, plus one more for each full period that has passed
    // since it expired. The timer runs only while a claimed goal is waiting for its replacement.
    TEST_F(GoalManagersTest, ClaimedGoalsAreReplacedOnePerElapsedPeriod)
    {
        auto goals = Pool(5);
        auto setUp = [&goals](TestBoard& m)
        {
            m.Goals = {goals.begin(), goals.end()};
            m.RefreshQuestTimer = TimeSpan::FromHours(1);
        };
        auto* board = Start<TestBoard>(setUp);
        m_Counter->Value = 1;
        board->OnUpdate();
        EXPECT_FALSE(board->GetTimer()->Running());
        EXPECT_TRUE(board->ClaimGoal(*board->ActiveGoals()[0]));
        EXPECT_TRUE(board->GetTimer()->Running());
        EXPECT_TRUE(board->ClaimGoal(*board->ActiveGoals()[1]));
        const std::set<int32_t> before = Ids(*board);

        // The first claim, at 3:30, set the expiry to 4:30 and it is now 6:00. One goal for the
        // expiry and one for the full hour after it make two, so nothing is left waiting and the
        // timer stops.
        Pass(TimeSpan::FromMinutes(150)); // expired 1.5 periods ago
        EXPECT_FALSE(board->ActiveGoals()[0]->Value.IsClaimed);
        EXPECT_FALSE(board->ActiveGoals()[1]->Value.IsClaimed);
        EXPECT_EQ(before.count(board->ActiveGoals()[0]->Id()), 0u) << "both replaced by goals of the pool";
        EXPECT_EQ(before.count(board->ActiveGoals()[1]->Id()), 0u);
        EXPECT_FALSE(board->GetTimer()->Running());

        board->ClaimGoal(*board->ActiveGoals()[0]);
        board->ClaimGoal(*board->ActiveGoals()[1]);
        // Claimed again at 6:00, the timer expired at 7:00 and it is now 7:30. Only slot 0 is
        // replaced, and the next expiry counts on from 7:00 to 8:00, leaving 30 minutes rather
        // than a whole hour.
        Pass(TimeSpan::FromMinutes(90)); // expired half a period ago
        EXPECT_FALSE(board->ActiveGoals()[0]->Value.IsClaimed);
        EXPECT_TRUE(board->ActiveGoals()[1]->Value.IsClaimed) << "half a period: one goal";
        EXPECT_TRUE(board->GetTimer()->Running());
        EXPECT_EQ(board->GetTimer()->Expire() - m_Clock.Utc, TimeSpan::FromMinutes(30));
    }

    // Three goals fill the three slots and leave the pool empty. The claimed goal then keeps its
    // slot and id but loses its progress.
    TEST_F(GoalManagersTest, WithNoOtherGoalInThePoolTheClaimedGoalStartsOver)
    {
        auto goals = Pool(3);
        auto* board = Start<TestBoard>(
            [&goals](TestBoard& m)
            {
                m.Goals = {goals.begin(), goals.end()};
                m.RefreshQuestTimer = TimeSpan::FromHours(1);
            });
        m_Counter->Value = 1;
        board->OnUpdate();
        board->ClaimGoal(*board->ActiveGoals()[0]);
        const int32_t id = board->ActiveGoals()[0]->Id();
        int resets = 0;
        board->OnGoalReset.Add([&resets](const void*, Korvel::Framework::Goals::GoalValue<Goal>&) { ++resets; });
        // The timer expired an hour ago, which would allow two replacements, but only one goal is
        // claimed, so just one reset is raised.
        Pass(TimeSpan::FromHours(2));
        EXPECT_EQ(board->ActiveGoals()[0]->Id(), id);
        EXPECT_FALSE(board->ActiveGoals()[0]->Value.IsFinished);
        EXPECT_EQ(resets, 1);
    }
} // namespace QuestTests
