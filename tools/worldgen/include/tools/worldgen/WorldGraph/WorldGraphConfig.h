#pragma once

#include "tools/worldgen/Common/SingletonScriptableObject.h"
#include "tools/worldgen/WorldGraph/RuntimeGraphData.h"

#include "engine/core/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Geodrift::WorldGraph
{
    // The generator's own settings, one for the tool: "Geodrift/WorldGraphConfig.json" in the
    // resources folder, {"RegionPalette": ["#RRGGBB", ...]}.
    class WorldGraphConfig : public Common::SingletonScriptableObject<WorldGraphConfig>
    {
    public:
        static constexpr const char* ClassName = "WorldGraphConfig";
        // Null when the file is missing or cannot be read (the reason is logged).
        static std::unique_ptr<WorldGraphConfig> LoadFromResources(const std::string& path);

        std::shared_ptr<WorldGraphSetup> DefaultGraphSetup;
        std::vector<Engine::Color> RegionPalette;

        // Replaces the palette with colourCount shuffled hues for each saturation and value step
        // but the last: fully saturated and bright first. The shuffle draws from `random`, or from
        // a fresh unpredictable source without one.
        void GenerateDistinctColors(int32_t numberOfColors, int32_t numberOfSaturations, int32_t numberOfValues,
                                    Korvel::Framework::Core::Randomization::IRandom* random = nullptr);
    };
} // namespace Geodrift::WorldGraph
