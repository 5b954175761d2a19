#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/ScriptableAssets/GraphicLookups.h"

#include <memory>
#include <string_view>

namespace Scripts::Runtime::Units
{
    // Designer settings of unit and grid graphics.
    class UnitGraphicsConfiguration : public Engine::DataAssetOf<UnitGraphicsConfiguration>
    {
    public:
        // The tile colour of each side, by player number.
        std::shared_ptr<const Korvel::Framework::ScriptableAssets::IdBasedColor> PlayerColors;
        // Marker sprites by the ids of GridGraphics.
        std::shared_ptr<const Korvel::Framework::ScriptableAssets::IdBasedGraphic> GridGraphics;
        // Further marker sprites, not read by the battle.
        std::shared_ptr<const Korvel::Framework::ScriptableAssets::IdBasedGraphic> TargetGraphics;

        // Reads the designer file: each lookup is {"_Default": ..., "_IdColor" or
        // "_IdGraphics": [{"Id": n, "Color" or "Graphic": ...}]}, colours as {"r","g","b","a"},
        // sprites by their asset address. A lookup left out stays none. Throws
        // Engine::Reflect::FormatError naming the bad value.
        static std::shared_ptr<UnitGraphicsConfiguration> FromJson(std::string_view text);
    };
} // namespace Scripts::Runtime::Units
