/*
 * Pairs a value with the weight that ProbabilityItemSelector reads; no range is checked here, as
 * the selector tests only the sum over a whole list.
 */
#pragma once

#include <utility>

namespace Korvel::Framework::Core::Randomization
{
    // A value with the probability of being picked.
    template <typename T> class ProbabilityItem
    {
    public:
        ProbabilityItem() = default;
        ProbabilityItem(T value, double probability) : m_Value(std::move(value)), m_Probability(probability) {}

        const T& Value() const { return m_Value; }
        T& Value() { return m_Value; }
        void SetValue(T value) { m_Value = std::move(value); }
        double Probability() const { return m_Probability; }
        void SetProbability(double probability) { m_Probability = probability; }

    private:
        T m_Value{};
        // A default item adds nothing to that sum until SetProbability gives it a weight.
        double m_Probability = 0.0;
    };
} // namespace Korvel::Framework::Core::Randomization
