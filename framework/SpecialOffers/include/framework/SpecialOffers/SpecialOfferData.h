#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // What an offer saves of itself; the aggregator and the manager store SpecialOfferData.
    class ISpecialOfferData
    {
    public:
        virtual ~ISpecialOfferData() = default;
    };

    struct SpecialOfferData : ISpecialOfferData
    {
        // The offer's id; saved offers are matched by it.
        std::string ProductId;
        Core::Serialization::SerializableDateTime StartedIn;
        bool Started = false;
        bool Showed = false;
        // Products already bought of a several-product offer.
        std::vector<std::string> BoughtProducts;
        // The spending tier the offer was priced for; -1 when not set.
        int32_t PurchaseTier = -1;
    };

    // The offers manager's record: its active offers, oldest first, and when it last added one.
    struct SpecialOffersData
    {
        std::vector<SpecialOfferData> ActiveOffers;
        Core::Serialization::SerializableDateTime LastOfferShow;
    };

    // The aggregator's record adds each offer system's last-added time, by the system's
    // position; absent in records written before it was kept.
    struct SpecialOffersAggregateData : SpecialOffersData
    {
        std::optional<std::vector<Core::Serialization::SerializableDateTime>> LastOfferAddedBySystem;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::SpecialOffers::SpecialOfferData>()
{
    using T = Korvel::Framework::Shop::SpecialOffers::SpecialOfferData;
    return Record<T>("SpecialOfferData")
        .Field("ProductId", &T::ProductId)
        .Field("StartedIn", &T::StartedIn)
        .Field("Started", &T::Started)
        .Field("Showed", &T::Showed)
        .Field("BoughtProducts", &T::BoughtProducts)
        .Field("PurchaseTier", &T::PurchaseTier);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::SpecialOffers::SpecialOffersData>()
{
    using T = Korvel::Framework::Shop::SpecialOffers::SpecialOffersData;
    return Record<T>("SpecialOffersData")
        .Field("ActiveOffers", &T::ActiveOffers)
        .Field("LastOfferShow", &T::LastOfferShow);
}

template <>
constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::SpecialOffers::SpecialOffersAggregateData>()
{
    using T = Korvel::Framework::Shop::SpecialOffers::SpecialOffersAggregateData;
    return Record<T>("SpecialOffersAggregateData")
        .Base<Korvel::Framework::Shop::SpecialOffers::SpecialOffersData>()
        .Field("LastOfferAddedBySystem", &T::LastOfferAddedBySystem);
}
