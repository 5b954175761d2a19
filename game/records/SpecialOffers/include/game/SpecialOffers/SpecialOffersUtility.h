#pragma once

#include "engine/core/Random.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "game/SpecialOffers/ISpecialOffersDefinitionCollection.h"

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
            if (offerIds == nullptr)
                return offers;
            SpecialOfferList found;
            for (const auto& offer : offers)
                if (offer != nullptr && std::find(offerIds->begin(), offerIds->end(), offer->Id()) != offerIds->end())
                    found.push_back(offer);
            return found;
        }

        // Each definition's offers, definitions in order; nothing for an absent or empty collection.
        static void CollectOffers(const ISpecialOffersDefinitionCollection* definitions, SpecialOfferList& offers)
        {
            if (definitions == nullptr || definitions->Count() == 0)
                return;
            const size_t count = static_cast<size_t>(definitions->Count());
            offers.reserve(std::max(offers.capacity(), count * 4));
            for (int32_t index = 0; index < definitions->Count(); ++index)
            {
                SpecialOfferList own = definitions->Item(index).SpecialOffers();
                offers.insert(offers.end(), own.begin(), own.end());
            }
        }

        // One offer drawn uniformly (shared random source) among those whose id no active offer
        // has; null when there is none left or no offers at all.
        static std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer> PickRandomOffer(
            const SpecialOfferList& offers, const SpecialOfferList& activeOffers)
        {
            if (offers.empty())
                return nullptr;
            if (activeOffers.empty())
                return offers[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(offers.size())))];
            SpecialOfferList candidates;
            for (const auto& offer : offers)
            {
                if (offer == nullptr)
                    continue;
                if (!IsActive(activeOffers, offer->Id()))
                    candidates.push_back(offer);
            }
            if (candidates.empty())
                return nullptr;
            return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
        }

        // Whether an active offer has exactly the id.
        static bool IsActive(const SpecialOfferList& activeOffers, const std::string& id)
        {
            return std::any_of(activeOffers.begin(), activeOffers.end(),
                               [&](const auto& active) { return active != nullptr && active->Id() == id; });
        }

        // How many active offers have an id containing the text.
        static int32_t CountActiveContaining(const SpecialOfferList& activeOffers, const std::string& text)
        {
            return static_cast<int32_t>(std::count_if(
                activeOffers.begin(), activeOffers.end(),
                [&](const auto& active) { return active != nullptr && active->Id().find(text) != std::string::npos; }));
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
