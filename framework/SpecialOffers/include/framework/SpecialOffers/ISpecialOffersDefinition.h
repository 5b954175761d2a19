#pragma once

#include "framework/SpecialOffers/ISpecialOffer.h"

namespace Korvel::Framework::Shop::SpecialOffers
{
    // A designer's definition of one or more offers.
    class ISpecialOffersDefinition
    {
    public:
        virtual ~ISpecialOffersDefinition() = default;
        virtual SpecialOfferList SpecialOffers() const = 0;
    };

    // Picks the next offer out of a settings asset's definitions.
    template <typename T> class ISpecialOfferSelector
    {
    public:
        virtual ~ISpecialOfferSelector() = default;
        virtual std::shared_ptr<ISpecialOffer> SelectNewOffer(const std::vector<T>& offers,
                                                              const SpecialOfferList& activeOffers) = 0;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
