/*
 * Ties the generic payload catalogue and its holder to offer payloads. A scheduler's Initialize
 * looks up its payload here by the key of its settings reference, which lets due tests and most id
 * queries run without loading the settings asset. When the lookup gives null, the scheduler goes
 * on with an empty payload, and ContainsOffer then has to load the asset to find an id.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Describe.h"
#include "game/Runtime/PayloadCatalogue.h"
#include "game/Runtime/PayloadCatalogueHolder.h"
#include "game/SpecialOffers/SpecialOfferPayload.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // The payload of every offer settings asset, by the asset's id.
    class SpecialOffersCatalogue
        : public Scripts::Runtime::PayloadCatalogue<SpecialOffersCatalogue, SpecialOfferPayload>
    {
    };

    // Keeps the offers catalogue loaded from the first scene on.
    class SpecialOffersCatalogueHolder
        : public Engine::Behaviour<SpecialOffersCatalogueHolder, Scripts::Runtime::PayloadCatalogueHolder<
                                                                     SpecialOffersCatalogue, SpecialOfferPayload>>
    {
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::SpecialOffersCatalogue>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::SpecialOffersCatalogue;
    return Record<T>("SpecialOffersCatalogue")
        .Base<Scripts::Runtime::PayloadCatalogue<T, Scripts::Runtime::Shop::SpecialOffers::SpecialOfferPayload>>();
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::SpecialOffersCatalogueHolder>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::SpecialOffersCatalogueHolder;
    // Catalogue is inherited from PayloadCatalogueHolder and listed directly, as this record names
    // no base.
    return Record<T>("SpecialOffersCatalogueHolder").Field("Catalogue", &T::Catalogue);
}
