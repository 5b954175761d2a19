/*
 * Picks the scaling value of a chest from the first curve that references its id, and falls back
 * to 1 for a null chest or one that no curve references.
 */
#include "game/Settings/ChestsRewardsScalingSettings.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Settings
{
    bool ChestSpecificRewardScalingCurve::Contains(int32_t chestId) const
    {
        return std::any_of(ChestReferences.begin(), ChestReferences.end(),
                           [chestId](const auto& reference) { return reference.Id() == chestId; });
    }

    float ChestsRewardsScalingSettings::GetScalingForChest(const Scripts::Runtime::Rewards::ZelvanRewardChest* chest,
                                                           int32_t rank) const
    {
        if (chest == nullptr)
            return 1;
        for (const auto& curve : m_ChestSpecificRewardScalingCurves)
        {
            if (!curve.Contains(chest->Id()))
                continue;
            const auto& keys = curve.ScalingCurve.Keys();
            if (keys.empty())
                throw std::out_of_range("A chest scaling curve has no keys");
            // Rank r reads key r + 1, held within the curve: with 5 keys, rank 2 gives key 3, rank
            // 9 gives key 4 and rank -1 gives key 0. The sum is made in 64 bits so that the
            // largest rank cannot overflow.
            const int64_t position =
                std::clamp<int64_t>(static_cast<int64_t>(rank) + 1, 0, static_cast<int64_t>(keys.size()) - 1);
            return keys[static_cast<size_t>(position)].value;
        }
        return 1;
    }
} // namespace Scripts::Runtime::Settings
