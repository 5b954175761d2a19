#pragma once

#include "game/Rewards/IRewardSetup.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    class IRewardsTarget;

    // The set-ups of everything that pays for one battle, like set-ups merged into one line.
    // It keeps copies: merging never changes the set-ups handed to it (designer data stays as
    // authored).
    class RewardsSetupCollection
    {
    public:
        // A copy of the set-up is absorbed by the first held set-up that can merge it, or
        // appended.
        void AddRewards(const IRewardSetup& setup);
        // Every held set-up fills the target, in order.
        void FillRewardsTarget(IRewardsTarget& target) const;
        const std::vector<std::shared_ptr<IRewardSetup>>& GetRewards() const { return m_RewardsObtained; }

    private:
        std::vector<std::shared_ptr<IRewardSetup>> m_RewardsObtained;
    };
} // namespace Scripts::Runtime::Rewards
