#pragma once

#include "game/SpecialOffers/ISpecialOffersDefinitionCollection.h"
#include "game/SpecialOffers/SchedulableSpecialOfferSetting.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A rotation over the definitions of the settings: each pick gives the next definition's
    // first offer and stores the position under a preferences key, at once.
    struct OfferRotation
    {
        // The first offer of the stored definition (none when it holds none) and the next
        // position stored, whether or not the offer is then added.
        static std::shared_ptr<ISpecialOffer> Next(const ISpecialOffersDefinitionCollection& definitions,
                                                   const std::string& key);
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
