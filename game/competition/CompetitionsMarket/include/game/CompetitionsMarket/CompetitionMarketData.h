#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/Settings/CurrencySettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Competitions
{
    // The saved form of one market offer; the reward is kept by its id: a card or currency id in
    // decimal, or an avatar's or chest type's asset name, empty without reward.
    struct CompetitionMarketSlotSerialised
    {
        bool IsWeekly = false;
        int32_t SlotIndex = 0;
        int32_t RewardType = 0;
        int32_t Count = 0;
        int32_t Remaining = 0;
        int32_t Max = 0;
        Settings::CurrencyAmountSerialised Price;
        std::string RewardId;
        bool RecalculateOnShow = false;
    };

    // The market's offers and when each period ends, saved under "CompetitionsMarket". The resets
    // are wall-clock values without zone; they follow the player to other devices.
    class CompetitionMarketData : public Korvel::Framework::Persistence::IPersistentData
    {
    public:
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }

        static constexpr const char* PersistenceKey = "CompetitionsMarket";

        Korvel::Framework::Core::Serialization::SerializableDateTime NextWeeklyReset;
        Korvel::Framework::Core::Serialization::SerializableDateTime NextMonthlyReset;
        // Absent lists make the record count as none.
        std::optional<std::vector<CompetitionMarketSlotSerialised>> WeeklyItems;
        std::optional<std::vector<CompetitionMarketSlotSerialised>> MonthlyItems;
    };
} // namespace Scripts::Runtime::Competitions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Competitions::CompetitionMarketSlotSerialised>()
{
    using T = Scripts::Runtime::Competitions::CompetitionMarketSlotSerialised;
    return Record<T>("CompetitionMarketSlotSerialised")
        .Field("IsWeekly", &T::IsWeekly)
        .Field("SlotIndex", &T::SlotIndex)
        .Field("RewardType", &T::RewardType)
        .Field("Count", &T::Count)
        .Field("Remaining", &T::Remaining)
        .Field("Max", &T::Max)
        .Field("Price", &T::Price)
        .Field("RewardId", &T::RewardId)
        .Field("RecalculateOnShow", &T::RecalculateOnShow);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Competitions::CompetitionMarketData>()
{
    using T = Scripts::Runtime::Competitions::CompetitionMarketData;
    return Record<T>("CompetitionMarketData")
        .Field("NextWeeklyReset", &T::NextWeeklyReset)
        .Field("NextMonthlyReset", &T::NextMonthlyReset)
        .Field("WeeklyItems", &T::WeeklyItems)
        .Field("MonthlyItems", &T::MonthlyItems);
}
