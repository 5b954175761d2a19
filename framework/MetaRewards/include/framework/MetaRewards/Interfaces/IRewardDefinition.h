#pragma once

namespace Korvel::Framework::MetaRewards::Interfaces
{
    // One designer definition of a reward (for example 20 to 40 gold).
    class IRewardDefinition
    {
    public:
        virtual ~IRewardDefinition() = default;
    };
} // namespace Korvel::Framework::MetaRewards::Interfaces
