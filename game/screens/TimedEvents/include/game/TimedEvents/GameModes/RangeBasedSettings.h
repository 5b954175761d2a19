#pragma once

#include "engine/core/Vector2.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"

#include <stdexcept>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // One content tier: the measures it is for (x the lower bound, y the upper, both
    // included) and its settings.
    template <typename T> struct RangeBasedSettings
    {
        Engine::Vector2 Range;
        T Settings;

        bool Holds(float score) const { return Range.x <= score && score <= Range.y; }

        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<RangeBasedSettings>("RangeBasedSettings")
                .Field("Range", &RangeBasedSettings::Range)
                .Field("Settings", &RangeBasedSettings::Settings);
        }
    };

    // Designer tiers in order. A measure picks the first tier that holds it, else the last
    // tier (below the first, above the last or in a gap).
    template <typename T, typename TRange = RangeBasedSettings<T>> struct RangedBaseSettingsCollection
    {
        std::vector<TRange> Settings;

        // std::logic_error for a table without tiers.
        const TRange& ChooseRange(float setupScore) const
        {
            if (Settings.empty())
                throw std::logic_error("A ranged settings table has no tiers.");
            for (const TRange& range : Settings)
                if (range.Holds(setupScore))
                    return range;
            return Settings.back();
        }
        // The chosen tier's settings, as designed.
        const T& GetSettings(float setupScore) const { return ChooseRange(setupScore).Settings; }

        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<RangedBaseSettingsCollection>("RangedBaseSettingsCollection")
                .Field("Settings", &RangedBaseSettingsCollection::Settings);
        }
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
