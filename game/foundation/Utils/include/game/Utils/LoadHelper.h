#pragma once

#include "engine/anim/AnimationCurve.h"

#include <string_view>

namespace Scripts::Runtime::Utils
{
    // Turns the designers' pasted tuning columns into curves.
    struct LoadHelper
    {
        // One key per line of `input` (numbers in the invariant culture, lines split at "\n"),
        // spread evenly over the times 0..1. The values are kept when `realValues`, else
        // scaled to 0..1 between the smallest and largest (all 0 when every value is the same).
        // `hardEdges` makes a step curve, otherwise the keys get smooth tangents. Empty input
        // empties the curve. A line that is not a number (an empty last line too) raises
        // std::invalid_argument and leaves the curve as it was.
        static void LoadCurve(Engine::AnimationCurve& curve, std::string_view input, bool hardEdges, bool realValues);

        // Times and values swapped, key by key.
        static Engine::AnimationCurve Inverse(const Engine::AnimationCurve& curve);
    };
} // namespace Scripts::Runtime::Utils
