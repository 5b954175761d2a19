#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/ScriptableAssets/GraphicLookups.h"

#include <memory>

namespace Scripts::Runtime::Units
{
    // Designer settings of unit and grid graphics.
    class UnitGraphicsConfiguration : public Engine::DataAssetOf<UnitGraphicsConfiguration>
    {
    public:
        // Grid markers by id.
        static constexpr int ReachableEnemyMarker = 1;
        static constexpr int FriendlyMarker = 4;

        // The tile colour of each side, by player number.
        std::shared_ptr<const Korvel::Framework::ScriptableAssets::IdBasedColor> PlayerColors;
        std::shared_ptr<const Korvel::Framework::ScriptableAssets::IdBasedGraphic> GridGraphics;
    };
} // namespace Scripts::Runtime::Units
