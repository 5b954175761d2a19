#pragma once

#include "framework/SpecialOffers/ISpecialOffer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers::detail
{
    // The first candidate with the stored offer's id, loaded and aged to now; null when there
    // is none or no time is left (0 s left counts as none).
    inline std::shared_ptr<ISpecialOffer> RestoreOffer(const SpecialOfferList& candidates,
                                                       const SpecialOfferData& entry, Engine::DateTime now)
    {
        auto found = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const std::shared_ptr<ISpecialOffer>& offer)
                                  { return offer != nullptr && offer->Id() == entry.ProductId; });
        if (found == candidates.end())
            return nullptr;
        const std::shared_ptr<ISpecialOffer>& candidate = *found;
        candidate->Load(entry);
        candidate->Update(now);
        return candidate->RemainingTime() > Engine::TimeSpan() ? candidate : nullptr;
    }

    // Every offer's saved form; std::bad_cast for an offer that saves another record.
    inline std::vector<SpecialOfferData> SaveOffers(const SpecialOfferList& offers)
    {
        std::vector<SpecialOfferData> saved;
        saved.reserve(offers.size());
        for (const auto& offer : offers)
        {
            std::shared_ptr<ISpecialOfferData> data = offer->ToFLatData();
            if (data == nullptr)
                throw std::bad_cast();
            saved.push_back(dynamic_cast<const SpecialOfferData&>(*data));
        }
        return saved;
    }

    // Ages every offer to now, then drops the expired ones.
    inline void UpdateOffers(SpecialOfferList& offers, Engine::DateTime now)
    {
        for (const auto& offer : SpecialOfferList(offers))
            offer->Update(now);
        std::erase_if(offers, [](const std::shared_ptr<ISpecialOffer>& offer) { return offer->Expired(); });
    }
} // namespace Korvel::Framework::Shop::SpecialOffers::detail
