/*
 * Tells whether the ISO week has changed since the last offer by reducing both dates to a YearWeek
 * and comparing them. The number of days between them plays no part, so an offer shown on a Sunday
 * doesn't hold back one on Monday.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpecialOffers/CompetitionsOffersScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"

#include <cstdint>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // The ISO-8601 week-numbering year and week of a date.
    struct YearWeek
    {
        // Can differ from the calendar year: when 30 December is a Monday, it belongs to week 1 of
        // the next year.
        int32_t Year = 0;
        int32_t Week = 0;

        static YearWeek FromDate(Engine::DateTime date);
        // Both fields count, so week 1 of two different years is not the same week.
        bool operator==(const YearWeek&) const = default;
    };

    // Once per ISO week while competitions are on.
    class CompetitionsWeeklyOffersScheduler final
        : public Engine::DataAssetOf<CompetitionsWeeklyOffersScheduler,
                                     CompetitionsOffersScheduler<MultipleSpecialOfferSettings>>
    {
    public:
        static bool WasNotTriggeredThisWeek(Engine::DateTime now, Engine::DateTime lastShown)
        {
            return !(YearWeek::FromDate(now) == YearWeek::FromDate(lastShown));
        }

    protected:
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CompetitionsWeeklyOffersScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CompetitionsWeeklyOffersScheduler;
    return Record<T>("CompetitionsWeeklyOffersScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_Conditions", &T::m_Conditions);
}
