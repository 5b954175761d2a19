#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards::Definitions
{
    // A designer list of reward definitions: rolled into amounts or previewed, at a reward
    // scaling. This base gives nothing.
    class RewardsDefinitionBase
    {
    public:
        virtual ~RewardsDefinitionBase() = default;

        virtual std::vector<std::shared_ptr<Interfaces::IRewardAmount>> Generate(float rewardScaling);
        virtual std::vector<std::shared_ptr<Interfaces::IRewardPreview>> Preview(float rewardScaling);

    protected:
        RewardsDefinitionBase() = default;
        RewardsDefinitionBase(const RewardsDefinitionBase&) = default;
        RewardsDefinitionBase& operator=(const RewardsDefinitionBase&) = default;
    };
} // namespace Korvel::Framework::MetaRewards::Definitions
