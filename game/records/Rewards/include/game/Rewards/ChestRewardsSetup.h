#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/Rewards/IRewardSetup.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Rewards
{
    // A chest to hand out at a rank. Never merged: two chests stay two.
    class ChestRewardsSetup : public IRewardSetup
    {
    public:
        Engine::AssetLink<ZelvanRewardChest> ChestReward;
        int32_t Rank = -1;

        // Fills a chest target when a chest is set.
        void DoSetup(IRewardsTarget& target) const override
        {
            auto* chestTarget = dynamic_cast<IChestRewardsTarget*>(&target);
            if (chestTarget != nullptr && ChestReward.Get() != nullptr)
                chestTarget->SetChestReward(ChestReward.Shared(), Rank);
        }
        std::shared_ptr<IRewardSetup> Clone() const override { return std::make_shared<ChestRewardsSetup>(*this); }
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChestRewardsSetup>()
{
    using T = Scripts::Runtime::Rewards::ChestRewardsSetup;
    return Record<T>("ChestRewardsSetup").Field("ChestReward", &T::ChestReward).Field("Rank", &T::Rank);
}
