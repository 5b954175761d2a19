/*
 * Stores the daily-login calendar as months of days and maps one running index onto it. Count and
 * Day walk Months in the same order, so an index from zero up to but not including Count finds a
 * day and other values give null. Totals are not cached, so a change to the lists shows at the
 * next call and can shift the index of later days.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Notifications/MiniNotificationType.h"
#include "game/Rewards/TimedRewards/DayDefinition.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    struct MonthDefinition
    {
        std::vector<DayDefinition> Days;
    };

    // The daily-login calendar, a designer asset: the day rewards grouped by month. A reward's
    // index runs across the months in order.
    class DailyRewardDefinition : public Engine::DataAssetOf<DailyRewardDefinition>
    {
    public:
        Engine::AssetLink<Notifications::MiniNotificationType> MiniNotificationType;
        std::vector<MonthDefinition> Months;

        int32_t Count() const
        {
            int32_t count = 0;
            for (const MonthDefinition& month : Months)
                count += static_cast<int32_t>(month.Days.size());
            return count;
        }
        // The day at a running index; none outside the calendar.
        const DayDefinition* Day(int32_t index) const
        {
            if (index < 0)
                return nullptr;
            for (const MonthDefinition& month : Months)
            {
                // The pointer returned here points into the month's own vector, so it must not be
                // kept across a change to the lists. An empty month never matches and takes
                // nothing off the index.
                if (static_cast<size_t>(index) < month.Days.size())
                    return &month.Days[static_cast<size_t>(index)];
                // Makes the index relative to the next month: with months of 30 and 31 days, index
                // 35 fails against 30, becomes 5 and picks the sixth day of the second month.
                index -= static_cast<int32_t>(month.Days.size());
            }
            return nullptr;
        }
        // Gives back the card assets the days loaded.
        void ReleaseAssets()
        {
            // Just the card references are released; the currency and notification links are left
            // as they are.
            for (MonthDefinition& month : Months)
                for (DayDefinition& day : month.Days)
                    day.CardReference.ReleaseAsset();
        }
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::MonthDefinition>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::MonthDefinition;
    return Record<T>("MonthDefinition").Field("Days", &T::Days);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::DailyRewardDefinition>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::DailyRewardDefinition;
    return Record<T>("DailyRewardDefinition")
        .Field("MiniNotificationType", &T::MiniNotificationType)
        .Field("Months", &T::Months);
}
