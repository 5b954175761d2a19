#include "game/SpecialOffers/CompetitionsWeeklyOffersScheduler.h"

#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/Competitions/ICompetitionsService.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    YearWeek YearWeek::FromDate(Engine::DateTime date)
    {
        const int32_t week = Korvel::Framework::Core::Helpers::DateTimeHelper::GetIso8601WeekOfYear(date);
        int32_t year = date.Year();
        // The first days of January may belong to the last week of the year before, the last
        // days of December to the first week of the next.
        if (week >= 52 && date.Month() == 1)
            --year;
        else if (week == 1 && date.Month() == 12)
            ++year;
        return {year, week};
    }

    bool CompetitionsWeeklyOffersScheduler::OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now,
                                                             const ISpecialOfferConditions& input,
                                                             const SpecialOfferList&)
    {
        return ConditionsHold() && m_Competitions != nullptr && m_Competitions->AreCompetitionsEnabled() &&
               WasNotTriggeredThisWeek(now, input.LastOfferAdded());
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
