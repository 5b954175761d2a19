/*
 * Maps a number of points to a tier by finding the lowest limit that lies above it.
 */
#include "game/Settings/PurchaseTierSettings.h"

#include <algorithm>

namespace Scripts::Runtime::Settings
{
    int32_t PurchaseTierSettings::GetTier(int32_t points) const
    {
        if (TierSetup.empty())
            return DefaultTier;
        std::vector<PointsToTierSetup> ordered = TierSetup;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const PointsToTierSetup& a, const PointsToTierSetup& b)
                         { return a.MaxPoints < b.MaxPoints; });
        // The limit is exclusive: with limits 100 and 500, 99 points take the first tier and 100
        // the second. Entries with equal limits keep their stored order, so the earlier one wins.
        for (const auto& setup : ordered)
            if (points < setup.MaxPoints)
                return setup.Tier;
        return TierSetup.back().Tier;
    }
} // namespace Scripts::Runtime::Settings
