#pragma once

#include "game/Map/Setup/WeightedPools.h"

#include <string>

namespace Scripts::Runtime::Cards::Units
{
    class UnitDefinition;
}

namespace Scripts::Runtime::Map::Setup
{
    using WeightedUnitItem = WeightedItem<std::shared_ptr<Cards::Units::UnitDefinition>>;

    // The units a map puts in its armies, one weighted list per kind of path.
    class WeightedUnitPool
    {
    public:
        struct PoolSetup
        {
            std::string CustomItemType = "default";
            bool SamplingWithoutReplacement = false;
            std::vector<WeightedUnitItem> Items;
        };

        std::vector<PoolSetup> PoolSetups;

        // The first setup named pathName exactly, else the first setup; std::logic_error
        // without any setup.
        std::unique_ptr<IWeightedPool<std::shared_ptr<Cards::Units::UnitDefinition>>> GetPool(
            Korvel::Framework::Core::Randomization::IRandom* random, const std::string& pathName) const;
    };
} // namespace Scripts::Runtime::Map::Setup
