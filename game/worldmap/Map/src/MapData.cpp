/*
 * Works out a map's progress from the share of interactables still active, then grades it from
 * zero to three stars.
 */
#include "game/Map/Data/MapData.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Runtime::Map::Data
{
    float MapData::Progress() const
    {
        const int64_t counted = static_cast<int64_t>(ActiveInteractables.size()) - ProgressIgnore;
        // Without counted objects the ratio is infinite or undefined; zero over zero is no progress.
        if (ProgresInteractablesCount == 0)
            return counted < 0 ? 1.0f : 0.0f;
        // With 10 active, 2 ignored and a count of 16, the ratio 8 / 16 gives progress 0.5, which
        // earns one star.
        const float ratio = static_cast<float>(counted) / static_cast<float>(ProgresInteractablesCount);
        if (std::isnan(ratio))
            return 0.0f;
        // Ignoring more objects than are active makes the ratio negative, which counts as
        // complete.
        if (ratio < 0.0f)
            return 1.0f;
        return 1.0f - std::min(ratio, 1.0f);
    }

    int32_t MapData::ProgressStars() const
    {
        const float progress = Progress();
        if (progress >= 0.98f)
            return 3;
        if (progress >= 0.6f)
            return 2;
        if (progress >= 0.3f)
            return 1;
        return 0;
    }
} // namespace Scripts::Runtime::Map::Data
