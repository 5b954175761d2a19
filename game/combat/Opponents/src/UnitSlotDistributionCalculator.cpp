/*
 * Splits an army's power into random slot shares, then converts a share into a number of
 * creatures. The two steps are separate calls that share no state but the random source used by
 * the first.
 */
#include "game/Opponents/UnitSlotDistributionCalculator.h"

#include "engine/core/MathCs.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Utils/VeyraRandom.h"

#include <cmath>
#include <limits>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Opponents
{
    namespace
    {
        Korvel::Framework::Core::Randomization::IRandom& GameRandom()
        {
            // Created on first use and shared by every calculator that has no source of its own.
            static Utils::VeyraRandom random;
            return random;
        }
    } // namespace

    UnitSlotDistributionCalculator::UnitSlotDistributionCalculator(
        Korvel::Framework::Core::Randomization::IRandom* random)
        : _random(random)
    {
    }

    std::vector<float> UnitSlotDistributionCalculator::Calculate(
        int32_t slotCount, float armyPower, float variance, Korvel::Framework::Core::Randomization::IRandom* random)
    {
        // The call's source wins over the calculator's own, and the shared one is the last resort.
        Korvel::Framework::Core::Randomization::IRandom& source =
            random != nullptr ? *random : (_random != nullptr ? *_random : GameRandom());
        std::vector<float> shares;
        // Must precede the reserve and the division: a negative count would become a huge size,
        // and zero would divide by zero.
        if (slotCount <= 0)
            return shares;
        shares.reserve(static_cast<size_t>(slotCount));
        const float share = armyPower / static_cast<float>(slotCount);
        for (int32_t i = 0; i < slotCount; ++i)
            shares.push_back(source.Range(share * (1.0f - variance), share * (1.0f + variance)));
        return shares;
    }

    int32_t UnitSlotDistributionCalculator::CalculateUnitCount(float slotValue, float unitValue)
    {
        // Positive solution of c x c + c = k. For slot 100 and unit 10, k = 1010 and c = 31.28,
        // which rounds to 31.
        const float count = std::sqrt((slotValue + 1.0f) * slotValue / unitValue + 0.25f) - 0.5f;
        // Reached by 0 / 0 or a negative root argument; NaN would also slip past the comparison
        // below.
        if (std::isnan(count))
            return 0;
        // The bound is 2^31 because a float holds it exactly, unlike the largest int; infinity is
        // caught here too.
        if (count >= 2147483648.0f)
        {
            LoggingConfiguration::GetLogger<UnitSlotDistributionCalculator>().Error("OVERFLOW: CalculateUnitCount()");
            return std::numeric_limits<int32_t>::max();
        }
        return Engine::MathCs::RoundToInt(count);
    }
} // namespace Scripts::Runtime::Opponents
