#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::MetaRewards
{
    // And: every entry is rolled on its own probability. Or: exactly one entry is drawn,
    // weighted by the probabilities.
    enum class ConditionType : int32_t
    {
        And = 0,
        Or = 1,
    };

    // A designer list of amounts of one kind under a condition.
    template <typename T> class ConditionalReward
    {
    public:
        virtual ~ConditionalReward() = default;

        MetaRewards::ConditionType ConditionType = MetaRewards::ConditionType::And;
        std::vector<T> Rewards;
    };
} // namespace Korvel::Framework::MetaRewards
