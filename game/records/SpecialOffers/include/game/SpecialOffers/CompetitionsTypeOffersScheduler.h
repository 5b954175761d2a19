/*
 * Ties an offer to one kind of competition, chosen by the designer. Its tests work from two
 * different times: the competition test takes a last-shown time, while the recency test reads
 * LastOfferAdded from the conditions input. The service and the choice of offer come from the base
 * template.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Competitions/CompetitionType.h"
#include "game/SpecialOffers/CompetitionsOffersScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Once per competition of its type, at least a day after its last offer.
    class CompetitionsTypeOffersScheduler final
        : public Engine::DataAssetOf<CompetitionsTypeOffersScheduler,
                                     CompetitionsOffersScheduler<SingleSpecialOfferSettings>>
    {
    public:
        bool WasNotTriggeredThisCompetition(Engine::DateTime lastShown) const;
        bool WasNotTriggeredRecently(Engine::DateTime now, const ISpecialOfferConditions& input) const
        {
            // The comparison is strict: a gap of exactly one day is still too soon.
            return (now - input.LastOfferAdded()).TotalDays() > 1;
        }
        bool IsCorrectCompetitionType() const;

        // Designer field.
        Competitions::CompetitionType m_CompetitionType = Competitions::CompetitionType::None;

    protected:
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CompetitionsTypeOffersScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CompetitionsTypeOffersScheduler;
    // m_Conditions is a field of a base template, listed here because the Base line names only
    // SpecialOfferScheduler.
    return Record<T>("CompetitionsTypeOffersScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_CompetitionType", &T::m_CompetitionType)
        .Field("m_Conditions", &T::m_Conditions);
}
