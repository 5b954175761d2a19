#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // The coefficient range used for migrated campaign battles near one power.
    struct PowerCoefInterval
    {
        int64_t Power = 0;
        float Start = 0;
        float End = 0;
    };

    struct CampaignPowerCalculations
    {
        std::vector<PowerCoefInterval> PowerCoefIntervals;

        // With intervals stored by ascending power, the nearest one (a tie keeps the lower); a
        // power below the first always gets the first. std::out_of_range when there is none.
        const PowerCoefInterval& GetClosest(int64_t power) const;
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::PowerCoefInterval>()
{
    using T = Scripts::Runtime::Settings::PowerCoefInterval;
    return Record<T>("PowerCoefInterval").Field("Power", &T::Power).Field("Start", &T::Start).Field("End", &T::End);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CampaignPowerCalculations>()
{
    using T = Scripts::Runtime::Settings::CampaignPowerCalculations;
    return Record<T>("CampaignPowerCalculations").Field("PowerCoefIntervals", &T::PowerCoefIntervals);
}
