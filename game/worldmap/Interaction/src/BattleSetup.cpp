/*
 * Builds the possible rewards of a battle from a list of reward setups, merging them into one
 * collection.
 */
#include "game/Interaction/BattleSetup.h"

#include "game/Rewards/RewardsSetupCollection.h"

namespace Scripts::Runtime::Interaction
{
    void BattleSetup::AddRewards(const std::vector<const Rewards::IRewardSetup*>& rewards)
    {
        // A new collection each time: a second call replaces the earlier rewards, and an empty
        // list leaves an empty collection, not null.
        PossibleRewards = std::make_shared<Rewards::RewardsSetupCollection>();
        for (const Rewards::IRewardSetup* reward : rewards)
            PossibleRewards->AddRewards(*reward);
    }
} // namespace Scripts::Runtime::Interaction
