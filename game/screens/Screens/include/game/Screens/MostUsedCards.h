#pragma once

#include "game/Analytics/TrackingStatistics.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // The entry with the highest count, the first in list order among equals; null for none.
    template <typename T> const T* MostUsed(const std::vector<T>& entries)
    {
        const T* best = nullptr;
        for (const T& entry : entries)
            if (best == nullptr || entry.Count > best->Count)
                best = &entry;
        return best;
    }

    // The most used hero, only when the player owns a hero of that asset name.
    inline const Analytics::HeroUsedCount* FavouriteHero(const Analytics::TrackingStatistics& stats,
                                                         const std::vector<std::string>& ownedHeroNames)
    {
        const Analytics::HeroUsedCount* hero = MostUsed(stats.HerosUsed);
        if (hero == nullptr ||
            std::find(ownedHeroNames.begin(), ownedHeroNames.end(), hero->Hero) == ownedHeroNames.end())
            return nullptr;
        return hero;
    }
} // namespace Scripts::Runtime::Screens
