/*
 * Gives read access to definitions without their concrete type, so one rotation can serve single
 * offers and bundles alike.
 */
#pragma once

#include "framework/SpecialOffers/ISpecialOffersDefinition.h"

#include <cstdint>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A settings asset's offer definitions, by index.
    class ISpecialOffersDefinitionCollection
    {
    public:
        virtual ~ISpecialOffersDefinitionCollection() = default;
        virtual int32_t Count() const = 0;
        // Valid from 0 to Count() - 1; the reference is borrowed from the collection.
        virtual const Korvel::Framework::Shop::SpecialOffers::ISpecialOffersDefinition& Item(int32_t index) const = 0;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
