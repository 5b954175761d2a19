#pragma once

#include "engine/core/Vector2Int.h"

#include <string>

namespace Scripts::Runtime::Utils::FormatingExtensions
{
    // "x - y" when x < y, otherwise x alone: (2, 4) gives "2 - 4", (3, 3) "3", (5, 2) "5".
    std::string ToLabel(const Engine::Vector2Int& range);

    // The label of a spell level's duration range (DurationMin, DurationMax).
    template <typename TSpellCardStats> std::string DurationLabel(const TSpellCardStats& stats)
    {
        return ToLabel(Engine::Vector2Int(stats.DurationMin, stats.DurationMax));
    }

    // What the other level adds to the duration range, per end.
    template <typename TSpellCardStats>
    Engine::Vector2Int DurationDelta(const TSpellCardStats& stats, const TSpellCardStats& other)
    {
        return Engine::Vector2Int(other.DurationMin - stats.DurationMin, other.DurationMax - stats.DurationMax);
    }
} // namespace Scripts::Runtime::Utils::FormatingExtensions
