#pragma once

#include "tools/worldgen/WorldGraph/GridMask.h"

#include "engine/core/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Geodrift::WorldGraph
{
    class DistributionStrategyConfig;

    // A kind of object to place: its footprint, when it is placed and how its candidate
    // cells are scored.
    class DistributionCategoryConfig
    {
    public:
        std::string Name;
        int32_t ProcessingPriority = 0;
        GridMask TileMask;
        Engine::Color Color = Engine::Color::White();

        // The strategies the tools attached; not part of the stored asset, so a category read
        // from its asset alone has none and scores every candidate 0.
        std::vector<std::shared_ptr<DistributionStrategyConfig>> AttachedStrategies;

        const std::vector<std::shared_ptr<DistributionStrategyConfig>>& Strategies() const
        {
            return AttachedStrategies;
        }
    };
} // namespace Geodrift::WorldGraph
