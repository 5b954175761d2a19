#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Map/Setup/WeightedPools.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <string>

namespace Scripts::Runtime::Map::Setup
{
    using WeightedUnitItem = WeightedItem<Engine::AssetLink<Cards::Units::UnitDefinition>>;

    // The units a map puts in its armies, one weighted list per kind of path (a designer asset).
    class WeightedUnitPool : public Engine::DataAssetOf<WeightedUnitPool>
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

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Setup::WeightedUnitPool::PoolSetup>()
{
    using T = Scripts::Runtime::Map::Setup::WeightedUnitPool::PoolSetup;
    return Record<T>("PoolSetup")
        .Field("CustomItemType", &T::CustomItemType)
        .Field("SamplingWithoutReplacement", &T::SamplingWithoutReplacement)
        .Field("Items", &T::Items);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Setup::WeightedUnitPool>()
{
    using T = Scripts::Runtime::Map::Setup::WeightedUnitPool;
    return Record<T>("WeightedUnitPool").Field("PoolSetups", &T::PoolSetups);
}
