#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/Settings/CurrencySettings.h"

#include <cstdint>

namespace Scripts::Runtime::Competitions
{
    // The result of the last competition, saved under "CompetitionsRewards" until its rewards are
    // claimed; the rank is -1 once they are. It follows the player to other devices.
    class CompetitionFinishedData : public Korvel::Framework::Persistence::IPersistentData
    {
    public:
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }

        static constexpr const char* PersistenceKey = "CompetitionsRewards";

        int32_t CompetitionRank = -1;
        Settings::CurrencyRewardsSerialised Rewards;
    };
} // namespace Scripts::Runtime::Competitions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Competitions::CompetitionFinishedData>()
{
    using T = Scripts::Runtime::Competitions::CompetitionFinishedData;
    return Record<T>("CompetitionFinishedData")
        .Field("CompetitionRank", &T::CompetitionRank)
        .Field("Rewards", &T::Rewards);
}
