#pragma once

#include "framework/Core/Randomization/IRandom.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace Korvel::Framework::Testing
{
    // Answers the draws a test lines up, in order. Integer draws (Next, Range) take Ints, each
    // clamped into the asked range; float draws (Value, Range) take Floats, clamped likewise.
    // Once a script is used up, a range answers its lowest value, Next answers 0 and Value
    // answers ValueWhenEmpty. Every integer range asked is recorded.
    class ScriptedRandom final : public Core::Randomization::IRandom
    {
    public:
        ScriptedRandom() = default;
        explicit ScriptedRandom(std::deque<int32_t> ints, std::deque<float> floats = {})
            : Ints(std::move(ints)), Floats(std::move(floats))
        {
        }

        float Value() override { return TakeFloat(ValueWhenEmpty); }
        int32_t Next() override { return TakeInt(0); }
        int32_t Range(int32_t from, int32_t to) override
        {
            Asked.emplace_back(from, to);
            const int32_t value = TakeInt(from);
            return to > from ? std::clamp(value, from, to - 1) : from;
        }
        float Range(float from, float to) override
        {
            const float value = TakeFloat(from);
            return to > from ? std::clamp(value, from, to) : from;
        }

        size_t CountAsked(int32_t from, int32_t to) const
        {
            return static_cast<size_t>(std::count(Asked.begin(), Asked.end(), std::make_pair(from, to)));
        }

        std::deque<int32_t> Ints;
        std::deque<float> Floats;
        float ValueWhenEmpty = 0.0f;
        std::vector<std::pair<int32_t, int32_t>> Asked;
        // Draws of either kind taken so far, scripted or not.
        int Draws = 0;

    private:
        int32_t TakeInt(int32_t fallback)
        {
            ++Draws;
            if (Ints.empty())
                return fallback;
            const int32_t value = Ints.front();
            Ints.pop_front();
            return value;
        }
        float TakeFloat(float fallback)
        {
            ++Draws;
            if (Floats.empty())
                return fallback;
            const float value = Floats.front();
            Floats.pop_front();
            return value;
        }
    };
} // namespace Korvel::Framework::Testing
