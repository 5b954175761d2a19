/*
 * Offers something once per competition of one configured type. Besides the general conditions it
 * needs an active competition, a last offer older than that competition's start, and no recent
 * trigger.
 */
#include "game/SpecialOffers/CompetitionsTypeOffersScheduler.h"

#include "game/Competitions/ICompetitionsService.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    bool CompetitionsTypeOffersScheduler::WasNotTriggeredThisCompetition(Engine::DateTime lastShown) const
    {
        // An offer added exactly at the start already counts for this competition, as the
        // comparison is strict. Without the service the answer is false, so no offer is due.
        return m_Competitions != nullptr && lastShown < m_Competitions->CompetitionStartTime();
    }

    bool CompetitionsTypeOffersScheduler::IsCorrectCompetitionType() const
    {
        return m_Competitions != nullptr && m_Competitions->CurrentCompetitionType() == m_CompetitionType;
    }

    bool CompetitionsTypeOffersScheduler::OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now,
                                                           const ISpecialOfferConditions& input,
                                                           const SpecialOfferList&)
    {
        return ConditionsHold() && m_Competitions != nullptr && m_Competitions->IsCompetitionActiveAndAllowed() &&
               WasNotTriggeredThisCompetition(input.LastOfferAdded()) && WasNotTriggeredRecently(now, input) &&
               IsCorrectCompetitionType();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
