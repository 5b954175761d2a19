#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Shop
{
    // One saved card offer.
    struct CardOfferData
    {
        int32_t CardId = 0;
        // 1 for a spell card, 0 for a unit card.
        int32_t CardType = 0;
        int32_t Count = 0;
        int32_t Price = 0;
        // The cost currency asset's name.
        std::string Currency;
        bool Purchased = false;
    };

    // A card-offer row as saved: its offers in slot order. SlotsUnlocked is written for the
    // record and not read back (the row's slot count decides).
    struct CardOffersData
    {
        std::vector<CardOfferData> Offers;
        int32_t SlotsUnlocked = 0;
    };
} // namespace Scripts::Runtime::Shop

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::CardOfferData>()
{
    using T = Scripts::Runtime::Shop::CardOfferData;
    return Record<T>("CardOfferData")
        .Field("CardId", &T::CardId)
        .Field("CardType", &T::CardType)
        .Field("Count", &T::Count)
        .Field("Price", &T::Price)
        .Field("Currency", &T::Currency)
        .Field("Purchased", &T::Purchased);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::CardOffersData>()
{
    using T = Scripts::Runtime::Shop::CardOffersData;
    return Record<T>("CardOffersData").Field("Offers", &T::Offers).Field("SlotsUnlocked", &T::SlotsUnlocked);
}
