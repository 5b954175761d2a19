/*
 * Picks a power interval by its distance from a given power, in one pass that starts from the
 * first entry.
 */
#include "game/Settings/CampaignPowerCalculations.h"

#include <cmath>
#include <stdexcept>

namespace Scripts::Runtime::Settings
{
    const PowerCoefInterval& CampaignPowerCalculations::GetClosest(int64_t power) const
    {
        if (PowerCoefIntervals.empty())
            throw std::out_of_range("CampaignPowerCalculations has no power intervals");
        const PowerCoefInterval* best = &PowerCoefIntervals.front();
        // Signed on purpose: once the power is below the best entry nothing replaces it.
        float distance = static_cast<float>(power - best->Power);
        for (const auto& interval : PowerCoefIntervals)
        {
            const float signedDistance = static_cast<float>(power - interval.Power);
            // With entries 100, 200 and 300 and power 250, the distance goes from 150 to 50; 300
            // is also 50 away, and a tie keeps the earlier entry.
            if (std::fabs(signedDistance) < distance)
            {
                best = &interval;
                distance = signedDistance;
            }
        }
        return *best;
    }
} // namespace Scripts::Runtime::Settings
