/*
 * Supplies the goals and conditions for the tests, so that a test moves a goal's progress by
 * setting a counter.
 */
#pragma once

#include "framework/Goals/Goal.h"

#include <memory>
#include <string>

namespace GoalTests
{
    using namespace Korvel::Framework::Goals;

    // A counter the test sets by hand; it counts how often it is read.
    class CounterCondition : public Engine::DataAssetOf<CounterCondition, GoalCondition>
    {
    public:
        int32_t GetGoalConditionValue() override
        {
            ++Reads;
            return Counter;
        }
        int32_t Counter = 0;
        int32_t Reads = 0;
    };

    // A second condition class, for checks where two goals differ in the type of their condition.
    class OtherCondition : public Engine::DataAssetOf<OtherCondition, GoalCondition>
    {
    public:
        int32_t GetGoalConditionValue() override { return 0; }
    };

    // The condition may be null as long as the goal is not updated. The name argument becomes the
    // title, while the description fills the target into {0}: target 5 gives "Win 5 battles".
    inline std::shared_ptr<Goal> MakeGoal(int32_t id, int32_t target, std::shared_ptr<GoalCondition> condition,
                                          bool interval = false, std::string name = "Win battles")
    {
        auto goal = Engine::DataAsset::Create<Goal>();
        goal->SetId(id);
        goal->SetName("goal_" + std::to_string(id));
        goal->SetTexts(Goal::TextReference::Create(name), Goal::TextReference::Create("Win {0} battles"));
        goal->ValueToAchieve = target;
        goal->Condition = std::move(condition);
        goal->IsIntervalContition = interval;
        return goal;
    }
} // namespace GoalTests
