/*
 * Picks bundles at random for a scheduler that is due by day count and conditions. The base loads
 * the settings asset, gathers its offers once and passes them with the active ones to
 * OnGetNewOffer. No position is kept between picks.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpecialOffers/DaysSinceLastOfferScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"

#include <memory>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A random bundle not already active.
    class MultipleSpecialOfferScheduler final
        : public Engine::DataAssetOf<MultipleSpecialOfferScheduler,
                                     DaysSinceLastOfferScheduler<MultipleSpecialOfferSettings>>
    {
    protected:
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(MultipleSpecialOfferSettings&, const SpecialOfferList& offers,
                                                     const SpecialOfferList& activeOffers) override
        {
            // The settings go unused because the base has already collected their offers into the
            // list.
            return SpecialOffersUtility::PickRandomOffer(offers, activeOffers);
        }
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::MultipleSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::MultipleSpecialOfferScheduler;
    // Day count and conditions are listed here because the named base's record holds only
    // m_SettingReference.
    return Record<T>("MultipleSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_Conditions", &T::m_Conditions);
}
