/*
 * Picks special offers by id and reads the ids back out of a list. Both functions are static and
 * keep no state, and both preserve the order of the offers they are given.
 */
#pragma once

#include "framework/SpecialOffers/ISpecialOffer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    class SpecialOffersUtility
    {
    public:
        using SpecialOfferList = Korvel::Framework::Shop::SpecialOffers::SpecialOfferList;

        // The offers whose id is listed, in offer order; every offer when no list is given.
        static SpecialOfferList FilterOffers(const SpecialOfferList& offers, const std::vector<std::string>* offerIds)
        {
            if (offers.empty())
                return {};
            // No list means no filter, so the offers come back unchanged. A list that exists but
            // is empty is different: it matches nothing and the result is empty.
            if (offerIds == nullptr)
                return offers;
            SpecialOfferList found;
            for (const auto& offer : offers)
                if (offer != nullptr && std::find(offerIds->begin(), offerIds->end(), offer->Id()) != offerIds->end())
                    found.push_back(offer);
            return found;
        }

        static std::vector<std::string> CollectOfferIds(const SpecialOfferList& offers)
        {
            std::vector<std::string> ids;
            ids.reserve(offers.size());
            for (const auto& offer : offers)
                ids.push_back(offer->Id());
            return ids;
        }
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
