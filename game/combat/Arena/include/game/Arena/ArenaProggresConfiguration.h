#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Arena/ArenaRankConfiguration.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Scripts::Runtime::Arena
{
    // The arena's ranks in the older asset's shape: a rank without a definition is an error here.
    class ArenaProggresConfiguration : public Engine::DataAssetOf<ArenaProggresConfiguration>
    {
    public:
        using RankProgressDefinition = Scripts::Runtime::Opponents::RankProgressDefinition;

        ArenaProggresConfiguration() = default;
        ArenaProggresConfiguration(const ArenaProggresConfiguration& other)
            : Engine::DataAssetOf<ArenaProggresConfiguration>(other), RanksDefinition(other.RanksDefinition)
        {
        }
        ArenaProggresConfiguration& operator=(const ArenaProggresConfiguration&) = delete;

        std::vector<RankProgressDefinition> RanksDefinition;

        // By rank, the index of its definition; built on first use and again after the ranks
        // change, a duplicate rank throws there.
        const std::map<int32_t, std::size_t>& Definitions() const;
        // std::invalid_argument "Trying to obtain rank definition of non deifend rank {rank}".
        const RankProgressDefinition& GetRankDefinition(int32_t rank) const;

    private:
        mutable std::map<int32_t, std::size_t> m_Lookup;
        // The ranks the lookup was built from, in list order: the list is public, so the lookup
        // is rebuilt whenever they differ.
        mutable std::vector<int32_t> m_BuiltRanks;
    };

    // A band of arena progress.
    struct ArenaRankRange
    {
        int32_t Rank = 0;
        float RangeFrom = 0.0f;
        float RangeTo = 0.0f;

        bool IsInRange(float number) const { return RangeFrom <= number && number <= RangeTo; }
    };

    // Wins the progress rules count.
    struct ProgresConstants
    {
        static constexpr int32_t TutorialArenaWinsNeeded = 2;
        static constexpr int32_t HeroEffectsTurnOnWinsNeeded = 3;
        static constexpr int32_t AutoAddingArmyTurnOfWinsNeeded = 2;
    };
} // namespace Scripts::Runtime::Arena

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Arena::ArenaProggresConfiguration>()
{
    using T = Scripts::Runtime::Arena::ArenaProggresConfiguration;
    return Record<T>("ArenaProggresConfiguration").Field("RanksDefinition", &T::RanksDefinition);
}
