#include "framework/Core/Randomization/ProbabilityItemSelector.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"

#include <cmath>
#include <stdexcept>

namespace Korvel::Framework::Core::Randomization
{
    size_t ProbabilityItemSelector::SelectIndex(const std::vector<double>& probabilities)
    {
        double sum = 0.0;
        for (const double probability : probabilities)
            sum += probability;
        // The check runs in single precision, so 0.99 still passes.
        const float rounded = static_cast<float>(Engine::MathCs::Round(sum, 2));
        if (!(std::abs(rounded - 1.0f) <= 0.01f))
            throw std::invalid_argument("Sum of Probabilities isn`t 1");

        const float value = Engine::Random::Value();
        double passed = 0.0;
        for (size_t i = 0; i < probabilities.size(); ++i)
        {
            if (probabilities[i] >= value - passed)
                return i;
            passed += probabilities[i];
        }

        // The probabilities fell just short of the draw: one item, uniformly, by the
        // smallest of a fresh random key each (the first on a tie).
        size_t chosen = 0;
        float smallest = 0.0f;
        for (size_t i = 0; i < probabilities.size(); ++i)
        {
            const float key = Engine::Random::Value();
            if (i == 0 || key < smallest)
            {
                chosen = i;
                smallest = key;
            }
        }
        return chosen;
    }
} // namespace Korvel::Framework::Core::Randomization
