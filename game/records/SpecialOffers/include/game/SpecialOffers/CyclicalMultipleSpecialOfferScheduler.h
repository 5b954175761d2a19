/*
 * Hands out bundle offers in a fixed cycle, for a scheduler that is due by day count and
 * conditions. The inherited GetNewOffer loads the settings and calls OnGetNewOffer, which passes
 * them to OfferRotation as a plain definition collection. The rotation stores its next position at
 * the pick itself, so a pick counts even when its offer is not added.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpecialOffers/DaysSinceLastOfferScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/OfferRotation.h"

#include <memory>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // The definitions in turn. Every such scheduler shares the one position key, so an advance
    // by any of them moves them all.
    class CyclicalMultipleSpecialOfferScheduler final
        : public Engine::DataAssetOf<CyclicalMultipleSpecialOfferScheduler,
                                     DaysSinceLastOfferScheduler<CyclicalMultipleSpecialOfferSettings>>
    {
    public:
        // Names stored data: under another key the rotation no longer finds its saved position.
        static constexpr const char* INDEX_KEY = "cyclical_offer_index";

    protected:
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(CyclicalMultipleSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override
        {
            // Both offer lists go unused: the stored position alone decides, so the pick can be an
            // offer that is already active.
            return OfferRotation::Next(setting, INDEX_KEY);
        }
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CyclicalMultipleSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CyclicalMultipleSpecialOfferScheduler;
    return Record<T>("CyclicalMultipleSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_Conditions", &T::m_Conditions);
}
