/*
 * Chooses a random map id from the pools whose conditions hold at the moment of asking. The
 * constructors gather pool settings, Initialize turns them into prepared conditions with their map
 * ids, and ChooseMap tests those conditions afresh on every call.
 */
#include "game/Adventure/AdventureMapChoosingService.h"

#include "engine/core/Random.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Settings/AdventureMapPoolsSettingsCollection.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Adventure
{
    AdventureMapChoosingService::AdventureMapChoosingService(Settings::AdventureMapPoolsSettingsCollection* pools)
    {
        if (pools != nullptr)
            for (const Settings::AdventureMapPoolSettings* pool : *pools)
                m_PoolSettings.push_back(pool);
    }

    AdventureMapChoosingService::AdventureMapChoosingService(
        std::vector<const Settings::AdventureMapPoolSettings*> pools)
        : m_PoolSettings(std::move(pools))
    {
    }

    void AdventureMapChoosingService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Pools.clear();
        for (const Settings::AdventureMapPoolSettings* pool : m_PoolSettings)
        {
            if (pool == nullptr)
                continue;
            Map map{pool->PoolCondition.Instantiate(), pool->MapIds};
            map.Condition.SetContexts(context.GeneralLocator());
            map.Condition.Prepare();
            m_Pools.push_back(std::move(map));
        }
        m_SetUp = true;
    }

    int32_t AdventureMapChoosingService::ChooseMap()
    {
        // Before Initialize the answer is 0, with no random draw made.
        if (!m_SetUp)
            return 0;
        std::vector<int32_t> candidates;
        // A map listed in two open pools is entered twice and so weighs double: pools {1, 2} and
        // {2, 3} give 1, 2, 2, 3, where map 2 holds two of the four places.
        for (const Map& pool : m_Pools)
            if (pool.Condition.IsTrue())
                candidates.insert(candidates.end(), pool.MapIds.begin(), pool.MapIds.end());
        if (candidates.empty())
            throw std::out_of_range("No open adventure map pool holds a map to choose.");
        // The index relies on Range leaving out its upper bound: four candidates allow 0 to 3.
        return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
    }
} // namespace Scripts::Runtime::Adventure
