/*
 * Collects reward setups, merging those that fit together, and later applies them to a target in
 * the order they are held.
 */
#include "game/Rewards/RewardsSetupCollection.h"

#include "game/Rewards/IMergeableRewardsSetup.h"

namespace Scripts::Runtime::Rewards
{
    void RewardsSetupCollection::AddRewards(const IRewardSetup& setup)
    {
        if (const auto* mergeable = dynamic_cast<const IMergeableRewardsSetup*>(&setup))
            for (const std::shared_ptr<IRewardSetup>& held : m_RewardsObtained)
            {
                // The first held setup that accepts the merge takes it, and nothing is added.
                auto* heldMergeable = dynamic_cast<IMergeableRewardsSetup*>(held.get());
                if (heldMergeable != nullptr && heldMergeable->CanMerge(*mergeable))
                {
                    heldMergeable->Merge(*mergeable);
                    return;
                }
            }
        // A clone is stored, so the collection does not depend on the caller's object.
        m_RewardsObtained.push_back(setup.Clone());
    }

    void RewardsSetupCollection::FillRewardsTarget(IRewardsTarget& target) const
    {
        for (const std::shared_ptr<IRewardSetup>& setup : m_RewardsObtained)
            setup->DoSetup(target);
    }
} // namespace Scripts::Runtime::Rewards
