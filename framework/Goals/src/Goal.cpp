/*
 * Computes a goal's progress from its condition and decides when two goals count as the same. The
 * goal itself holds no progress: UpdateGoal and Reset write to the GoalDynamicValue passed in, so
 * both can be const.
 */
#include "framework/Goals/Goal.h"

#include "engine/text/NumberFormat.h"

#include <functional>
#include <typeinfo>

namespace Korvel::Framework::Goals
{
    std::string Goal::Description() const
    {
        return Engine::Text::Format(description.Value(), {static_cast<int64_t>(ValueToAchieve)});
    }

    // Requires a condition, which is used here without a null check.
    void Goal::UpdateGoal(GoalDynamicValue& values) const
    {
        GoalCondition* condition = Condition.Get();
        // An interval goal counts from the reading at its first update: baseline 12 and reading 14
        // give 2. The baseline then holds until Reset clears _initialised.
        if (!values._initialised && IsIntervalContition)
        {
            values._baseValue = condition->GetGoalConditionValue();
            values._initialised = true;
        }
        const int32_t current = condition->GetGoalConditionValue();
        const int32_t offset = values._initialised && IsIntervalContition ? values._baseValue : 0;
        values.Value = current - offset;
        // One-way: a value that later drops below the target leaves IsFinished set.
        if (values.Value >= ValueToAchieve && !values.IsFinished)
            values.IsFinished = true;
    }

    void Goal::Reset(GoalDynamicValue& values) const
    {
        // _baseValue may stay, because the next update of an interval goal overwrites it before
        // use.
        values._initialised = false;
        values.IsFinished = false;
        values.IsClaimed = false;
        values.Value = 0;
    }

    bool Goal::Equals(const Goal* other) const
    {
        if (other == nullptr)
            return false;
        const GoalCondition* mine = Condition.Get();
        const GoalCondition* theirs = other->Condition.Get();
        // Interval goals match nothing here, not even themselves; the Object overload checks
        // identity first. Conditions are compared by class, not by content, and a missing one
        // never matches.
        return id == other->id && GoalName() == other->GoalName() && !IsIntervalContition &&
               !other->IsIntervalContition && ValueToAchieve == other->ValueToAchieve && mine != nullptr &&
               theirs != nullptr && typeid(*mine) == typeid(*theirs) && IsRecuring == other->IsRecuring;
    }

    bool Goal::Equals(const Engine::Object* other) const
    {
        if (other == this)
            return true;
        if (other == nullptr || typeid(*other) != typeid(*this))
            return false;
        return Equals(static_cast<const Goal*>(other));
    }

    int32_t Goal::GetHashCode() const
    {
        const std::string name = GoalName();
        const auto nameHash = name.empty() ? 0u : static_cast<uint32_t>(std::hash<std::string>{}(name));
        const GoalCondition* condition = Condition.Get();
        const auto conditionHash =
            condition == nullptr ? 0u : static_cast<uint32_t>(std::hash<const void*>{}(condition));
        // Unsigned arithmetic lets the products wrap around, where signed overflow would be
        // undefined.
        uint32_t hash = static_cast<uint32_t>(id);
        hash = (hash * 397u) ^ nameHash;
        hash = (hash * 397u) ^ static_cast<uint32_t>(ValueToAchieve);
        hash = (hash * 397u) ^ conditionHash;
        return static_cast<int32_t>(hash);
    }
} // namespace Korvel::Framework::Goals
