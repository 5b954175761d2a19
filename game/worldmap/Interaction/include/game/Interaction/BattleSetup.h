#pragma once

#include "game/Interaction/UnitSetup.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    struct BattleEnvironmentSetup;
}

namespace Scripts::Runtime::Rewards
{
    class IRewardSetup;
    class RewardsSetupCollection;
} // namespace Scripts::Runtime::Rewards

namespace Scripts::Runtime::Interaction
{
    // The enemy army of a map battle as authored on the map object.
    struct BattleSetup
    {
        std::vector<Interaction::UnitSetup> UnitSetup;
        float Power = 0.0f;
        // Fought in instead of the map's environment, completed from it; may be none.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> EnvironmentOverride;
        // What winning may pay, shown before the fight; may be none.
        std::shared_ptr<Rewards::RewardsSetupCollection> PossibleRewards;

        // A fresh collection of these set-ups: what an earlier battle offered is dropped.
        void AddRewards(const std::vector<const Rewards::IRewardSetup*>& rewards);
        void ClearRewards() { PossibleRewards = nullptr; }
    };
} // namespace Scripts::Runtime::Interaction
