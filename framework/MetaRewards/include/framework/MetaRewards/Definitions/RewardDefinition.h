#pragma once

#include "framework/MetaRewards/Interfaces/IRewardDefinition.h"

namespace Korvel::Framework::MetaRewards::Definitions
{
    // The base of serialisable reward definitions.
    class RewardDefinition : public Interfaces::IRewardDefinition
    {
    public:
    };
} // namespace Korvel::Framework::MetaRewards::Definitions
