/*
 * Limits an offer to day-of-month windows set by the designer. GetRelevantTimeWindowStart turns a
 * day into the trigger day that applies, and IsDayInTimeWindow tests the day against it. The
 * conditions, the competitions service and the choice of offer come from the base template.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpecialOffers/CompetitionsOffersScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Once in each monthly window: from a trigger day (the last listed one not after today) for
    // m_TriggerWindowDays more days.
    class CompetitionsMonthlyOffersScheduler final
        : public Engine::DataAssetOf<CompetitionsMonthlyOffersScheduler,
                                     CompetitionsOffersScheduler<MultipleSpecialOfferSettings>>
    {
    public:
        bool IsInTimeWindow(Engine::DateTime now) const;
        bool WasNotTriggeredThisTimeWindow(Engine::DateTime now, Engine::DateTime lastShown) const;
        // 32 when no trigger day is at most the day.
        int32_t GetRelevantTimeWindowStart(int32_t day) const;
        bool IsDayInTimeWindow(int32_t day, int32_t windowStart) const
        {
            // Both ends count: start 10 with 3 days covers 10 to 13. A start of 32 lies above any
            // day of the month, so it never matches. Day numbers don't wrap, so a window from 30
            // ends with its month.
            return day >= windowStart && day <= windowStart + m_TriggerWindowDays;
        }

        // Designer fields.
        std::vector<int32_t> m_TriggerDaysOfMonth;
        // With 0 the window is the trigger day alone.
        int32_t m_TriggerWindowDays = 0;

    protected:
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CompetitionsMonthlyOffersScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CompetitionsMonthlyOffersScheduler;
    return Record<T>("CompetitionsMonthlyOffersScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_TriggerDaysOfMonth", &T::m_TriggerDaysOfMonth)
        .Field("m_TriggerWindowDays", &T::m_TriggerWindowDays)
        .Field("m_Conditions", &T::m_Conditions);
}
