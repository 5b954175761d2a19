/*
 * Picks single offers at random, with a separate waiting time before the first one.
 * GetFirstOfferAdded supplies a made-up date for the last offer, and the ordinary day test then
 * runs against it, so the first offer needs no special case there.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpecialOffers/DaysSinceLastOfferScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A random offer not already active.
    class SingleSpecialOfferScheduler final
        : public Engine::DataAssetOf<SingleSpecialOfferScheduler,
                                     DaysSinceLastOfferScheduler<SingleSpecialOfferSettings>>
    {
    public:
        // Designer field: on a fresh game the first offer comes this many days after the start.
        int32_t m_FirstOfferSafeZone = 0;

    protected:
        Engine::DateTime OnGetFirstOfferAdded(const SpecialOfferPayload&, Engine::DateTime now) override
        {
            // Shifts the date so that the inherited test first passes after the safe zone. With
            // m_DaysFromLastOffer 3 and a safe zone of 1 this gives now minus 2 days: one day
            // later the gap is 3, and the test passes just after that, as it asks for strictly
            // more. A safe zone of 5 gives a date 2 days ahead, and the gap reaches 3 after 5
            // days. The conditions must still hold.
            return now.AddDays(m_FirstOfferSafeZone - m_DaysFromLastOffer);
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(SingleSpecialOfferSettings&, const SpecialOfferList& offers,
                                                     const SpecialOfferList& activeOffers) override
        {
            return SpecialOffersUtility::PickRandomOffer(offers, activeOffers);
        }
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::SingleSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::SingleSpecialOfferScheduler;
    return Record<T>("SingleSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_FirstOfferSafeZone", &T::m_FirstOfferSafeZone)
        .Field("m_Conditions", &T::m_Conditions);
}
