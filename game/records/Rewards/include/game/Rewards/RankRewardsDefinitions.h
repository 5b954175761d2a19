#pragma once

#include "engine/reflect/Describe.h"
#include "game/Rewards/RankRewardsDefinition.h"

#include <vector>

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;

    // The rank table of one chest, in ascending Rank, and the chest that owns it (told by the
    // chest on every request, so the table always knows whose scaling to look up).
    class RankRewardsDefinitions
    {
    public:
        std::vector<RankRewardsDefinition> RankRewards;

        void SetRewardChest(const ZelvanRewardChest* chest) { m_RewardChest = chest; }
        const ZelvanRewardChest* RewardChest() const { return m_RewardChest; }

    private:
        const ZelvanRewardChest* m_RewardChest = nullptr;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::RankRewardsDefinitions>()
{
    using T = Scripts::Runtime::Rewards::RankRewardsDefinitions;
    return Record<T>("RankRewardsDefinitions").Field("RankRewards", &T::RankRewards);
}
