/*
 * Decides once per time window of a month whether a competitions offer is due. The day of the
 * month picks a window start from m_TriggerDaysOfMonth, and the date of the last offer added shows
 * whether that window has had its offer.
 */
#include "game/SpecialOffers/CompetitionsMonthlyOffersScheduler.h"

#include "game/Competitions/ICompetitionsService.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // The last listed trigger not after the day wins, so the list must ascend: with 1 and 15, day
    // 20 gives 15.
    int32_t CompetitionsMonthlyOffersScheduler::GetRelevantTimeWindowStart(int32_t day) const
    {
        // 32 lies past any day of a month and stands for no window begun yet.
        int32_t start = 32;
        for (const int32_t trigger : m_TriggerDaysOfMonth)
            if (trigger <= day)
                start = trigger;
        return start;
    }

    bool CompetitionsMonthlyOffersScheduler::IsInTimeWindow(Engine::DateTime now) const
    {
        return IsDayInTimeWindow(now.Day(), GetRelevantTimeWindowStart(now.Day()));
    }

    bool CompetitionsMonthlyOffersScheduler::WasNotTriggeredThisTimeWindow(Engine::DateTime now,
                                                                           Engine::DateTime lastShown) const
    {
        // Days are comparable only within one month, so another month or year counts as not
        // triggered.
        if (lastShown.Year() != now.Year() || lastShown.Month() != now.Month())
            return true;
        return !IsDayInTimeWindow(lastShown.Day(), GetRelevantTimeWindowStart(now.Day()));
    }

    bool CompetitionsMonthlyOffersScheduler::OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now,
                                                              const ISpecialOfferConditions& input,
                                                              const SpecialOfferList&)
    {
        return ConditionsHold() && m_Competitions != nullptr && m_Competitions->AreCompetitionsEnabled() &&
               IsInTimeWindow(now) && WasNotTriggeredThisTimeWindow(now, input.LastOfferAdded());
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
