/*
 * Builds a weighted pool of unit definitions from the first setup whose item type equals the given
 * name, or from the first setup of all if none matches.
 */
#include "game/Map/Setup/WeightedUnitPool.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Map::Setup
{
    std::unique_ptr<IWeightedPool<std::shared_ptr<Cards::Units::UnitDefinition>>> WeightedUnitPool::GetPool(
        Korvel::Framework::Core::Randomization::IRandom* random, const std::string& pathName) const
    {
        // The fallback below uses the first element, so an empty list has to be refused here.
        if (PoolSetups.empty())
            throw std::logic_error("A weighted unit pool needs at least one pool setup.");
        auto setup = std::find_if(PoolSetups.begin(), PoolSetups.end(),
                                  [&](const PoolSetup& candidate) { return candidate.CustomItemType == pathName; });
        if (setup == PoolSetups.end())
            setup = PoolSetups.begin();
        return MakeWeightedPool(random, setup->Items, setup->SamplingWithoutReplacement);
    }
} // namespace Scripts::Runtime::Map::Setup
