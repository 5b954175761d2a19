/*
 * Checks single goals without the timed system: how updates and resets change the progress record,
 * how goals compare, and how records and goals map to JSON. The progress tests set the fixture's
 * counter condition, call Update on a GoalValue and read the resulting record, while finish events
 * add to one count in the fixture.
 */
#include "GoalFixtures.h"

#include "engine/reflect/FieldJson.h"
#include "framework/Goals/GoalRecords.h"
#include "framework/Goals/GoalValue.h"

#include <gtest/gtest.h>

namespace GoalTests
{
    class GoalTest : public ::testing::Test
    {
    protected:
        std::shared_ptr<CounterCondition> m_Counter = Engine::DataAsset::Create<CounterCondition>();

        struct Watched
        {
            std::shared_ptr<GoalValue<Goal>> Value;
            int Finished = 0;
        };
        Watched Watch(std::shared_ptr<Goal> goal)
        {
            Watched watched{std::make_shared<GoalValue<Goal>>(goal, GoalDynamicValue::Fresh(goal->Id()))};
            // The handler keeps a pointer to the fixture's count, which outlives the returned
            // struct. Goals watched in the same test add to the same count.
            auto* finished = &m_Finished;
            watched.Value->OnFinished.Add([finished](const void*, GoalValue<Goal>&) { ++*finished; });
            return watched;
        }
        int m_Finished = 0;
    };

    TEST_F(GoalTest, AnAbsoluteGoalPastItsTargetIsFinishedAtItsFirstUpdateOnce)
    {
        m_Counter->Counter = 7;
        auto watched = Watch(MakeGoal(1, 5, m_Counter));
        watched.Value->Update();
        EXPECT_TRUE(watched.Value->Value.IsFinished);
        EXPECT_EQ(watched.Value->Value.Value, 7) << "7 of 5 is kept as counted";
        EXPECT_EQ(m_Finished, 1);

        // Update is called directly here, so the finished goal is still recounted; TimedGoalSystem
        // would skip it.
        m_Counter->Counter = 2;
        watched.Value->Update();
        EXPECT_EQ(watched.Value->Value.Value, 2);
        EXPECT_TRUE(watched.Value->Value.IsFinished) << "a finished goal stays finished";
        EXPECT_EQ(m_Finished, 1) << "no second announcement";
    }

    TEST_F(GoalTest, AnIntervalGoalCountsFromItsBaselineAndMayGoNegative)
    {
        m_Counter->Counter = 12;
        auto watched = Watch(MakeGoal(3, 5, m_Counter, true));
        GoalValue<Goal>& value = *watched.Value;
        // The first update takes the reading 12 as the baseline, so progress is 12 - 12 = 0.
        value.Update();
        EXPECT_TRUE(value.Value._initialised);
        EXPECT_EQ(value.Value._baseValue, 12);
        EXPECT_EQ(value.Value.Value, 0);

        m_Counter->Counter = 14;
        value.Update();
        EXPECT_EQ(value.Value.Value, 2);
        EXPECT_FALSE(value.Value.IsFinished);
        // The keys and their order are part of the expectation, so renaming a field of the record
        // fails here.
        EXPECT_EQ(Engine::Reflect::FieldJson::ToJson(value.Value),
                  R"({"Id":3,"_initialised":true,"_baseValue":12,"Value":2,"IsFinished":false,"IsClaimed":false})");

        // The reading fell below the baseline: 9 - 12 = -3, with no clamping at zero.
        m_Counter->Counter = 9;
        value.Update();
        EXPECT_EQ(value.Value.Value, -3);

        value.Reset();
        EXPECT_FALSE(value.Value._initialised);
        EXPECT_EQ(value.Value._baseValue, 12) << "the old baseline stays until the next update";
        value.Update();
        EXPECT_EQ(value.Value._baseValue, 9);
        EXPECT_EQ(value.Value.Value, 0);
        EXPECT_EQ(m_Finished, 0);
    }

    TEST_F(GoalTest, AValueRecordOfAnotherIdIsTakenOverUnderTheGoalsId)
    {
        // The id 99 gives way to the goal's id 8, while the progress of 4 survives.
        GoalDynamicValue stale = GoalDynamicValue::Fresh(99);
        stale.Value = 4;
        GoalValue<Goal> value(MakeGoal(8, 5, m_Counter), stale);
        EXPECT_EQ(value.Value.Id, 8);
        EXPECT_EQ(value.Value.Value, 4);
    }

    TEST_F(GoalTest, TheDescriptionShowsTheTarget)
    {
        EXPECT_EQ(MakeGoal(1, 5, m_Counter)->Description(), "Win 5 battles");
        EXPECT_EQ(MakeGoal(1, 5, m_Counter)->GoalName(), "Win battles");
    }

    TEST_F(GoalTest, GoalsAreEqualOnTheirFieldsButIntervalGoalsEqualNothingElse)
    {
        // A second object of the same class, to show that equality does not ask for the same
        // condition object.
        auto other = Engine::DataAsset::Create<CounterCondition>();
        auto goal = MakeGoal(1, 5, m_Counter);
        EXPECT_TRUE(goal->Equals(MakeGoal(1, 5, other).get())) << "conditions match by class";
        EXPECT_EQ(goal->GetHashCode(), MakeGoal(1, 5, m_Counter)->GetHashCode());
        // From here each compared goal differs from the first in one property: id, target, title,
        // condition class, and last a missing condition.
        EXPECT_FALSE(goal->Equals(MakeGoal(2, 5, m_Counter).get()));
        EXPECT_FALSE(goal->Equals(MakeGoal(1, 6, m_Counter).get()));
        EXPECT_FALSE(goal->Equals(MakeGoal(1, 5, m_Counter, false, "Other").get()));
        EXPECT_FALSE(goal->Equals(MakeGoal(1, 5, Engine::DataAsset::Create<OtherCondition>()).get()));
        EXPECT_FALSE(goal->Equals(MakeGoal(1, 5, nullptr).get()));

        // Two interval goals with the same fields are unequal. The cast in the check after that
        // selects the overload that accepts the same object before it compares any fields.
        auto interval = MakeGoal(1, 5, m_Counter, true);
        EXPECT_FALSE(interval->Equals(MakeGoal(1, 5, m_Counter, true).get()));
        EXPECT_TRUE(interval->Equals(static_cast<const Engine::Object*>(interval.get())));
        EXPECT_FALSE(goal->Equals(static_cast<const Engine::Object*>(m_Counter.get())));
    }

    TEST_F(GoalTest, GoalDataCarriesTheSameProgressUnderItsOwnNames)
    {
        // The positional values are Id, _initialised, _baseValue, Value, IsFinished and IsClaimed.
        // GoalData writes them under other names and in another order, so the round trip would
        // reveal swapped fields.
        GoalDynamicValue value{3, true, 12, 2, true, false};
        GoalData data = GoalData::From(value);
        EXPECT_EQ(Engine::Reflect::FieldJson::ToJson(data),
                  R"({"Id":3,"Initialised":true,"Finished":true,"BaseValue":12,"Value":2,"IsClaimed":false})");
        EXPECT_EQ(Engine::Reflect::FieldJson::ToJson(data.ToDynamicValue()), Engine::Reflect::FieldJson::ToJson(value));
    }

    TEST_F(GoalTest, AGoalFileMayNameItsTitleTheOldWay)
    {
        // The title is given as a plain string under the key name, and GoalName returns it
        // unchanged.
        auto goal = Engine::Reflect::FieldJson::FromJson<Goal>(R"({"id":4,"name":"Old title","ValueToAchieve":3})");
        EXPECT_EQ(goal.Id(), 4);
        EXPECT_EQ(goal.GoalName(), "Old title");
    }
} // namespace GoalTests
