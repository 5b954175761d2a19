#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Korvel::Framework::Goals
{
    // Designer asset: the counter a goal measures. Most counters only grow over a player's life.
    class GoalCondition : public Engine::DataAsset
    {
    public:
        // The counter's current absolute value.
        virtual int32_t GetGoalConditionValue() = 0;

    protected:
        using Engine::DataAsset::DataAsset;
    };
} // namespace Korvel::Framework::Goals

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Goals::GoalCondition>()
{
    return Record<Korvel::Framework::Goals::GoalCondition>("GoalCondition");
}
