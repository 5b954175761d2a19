/*
 * Holds the rows that designers fill in for offer settings, one struct for each way of grouping
 * offers. Whatever a struct's own fields are, SpecialOffers() flattens it to one list of the
 * common offer type, which lets shared code collect offers without knowing the definition. Each
 * call builds a new list, but the offers in it are the definition's own objects. The records at
 * the end name the fields for reflection.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Random.h"
#include "engine/reflect/Describe.h"
#include "framework/SpecialOffers/ISpecialOffersDefinition.h"
#include "game/Heroes/Fraction.h"
#include "game/Shop/SpecialOfferWithPrefab.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffersDefinition;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOfferList;

    namespace detail
    {
        // The range constructor converts each shared_ptr<T> to a shared_ptr<ISpecialOffer>, as a
        // vector of one cannot be assigned to a vector of the other. Ownership is shared, so
        // starting an offer taken from the list starts the one held here. Order and duplicates are
        // kept.
        template <typename T> SpecialOfferList AsOffers(const std::vector<std::shared_ptr<T>>& offers)
        {
            return SpecialOfferList(offers.begin(), offers.end());
        }
    } // namespace detail

    struct SingleSpecialOfferDefinition : ISpecialOffersDefinition
    {
        std::vector<std::shared_ptr<SpecialOfferWithPrefab>> Offers;
        SpecialOfferList SpecialOffers() const override { return detail::AsOffers(Offers); }
    };

    struct MultipleSpecialOfferDefinition : ISpecialOffersDefinition
    {
        std::vector<std::shared_ptr<MultipleProductsSpecialOfferWithPrefab>> Offers;
        SpecialOfferList SpecialOffers() const override { return detail::AsOffers(Offers); }
    };

    // Offers for players whose last store purchase lies in [From, To].
    struct PaymentRangeSpecialOfferDefinition : ISpecialOffersDefinition
    {
        // With both bounds left at 0, only a value of exactly 0 is in range.
        double From = 0;
        double To = 0;
        std::vector<std::shared_ptr<SpecialOfferWithPrefab>> TimedSpecialOffers;

        SpecialOfferList SpecialOffers() const override { return detail::AsOffers(TimedSpecialOffers); }
        // Both ends count. Ranges 0 to 5 and 5 to 10 both accept 5, so the order of the
        // definitions decides between them. A From above To accepts nothing.
        bool InRange(double value) const { return From <= value && value <= To; }
        // Uniform among the offers, active ones included; null for none.
        std::shared_ptr<ISpecialOffer> PickRandomOffer() const
        {
            // Without this check the index below would be taken from an empty vector.
            if (TimedSpecialOffers.empty())
                return nullptr;
            // The size is passed as the upper bound, which relies on Range leaving that bound out:
            // three offers need an index of 0, 1 or 2.
            return TimedSpecialOffers[static_cast<size_t>(
                Engine::Random::Range(0, static_cast<int32_t>(TimedSpecialOffers.size())))];
        }
    };

    // The offers of one arena rank.
    struct ArenaSpecialOfferDefinition : ISpecialOffersDefinition
    {
        int32_t Rank = 0;
        std::vector<std::shared_ptr<SpecialOfferWithPrefab>> NewOffers;

        SpecialOfferList SpecialOffers() const override { return detail::AsOffers(NewOffers); }
    };

    // A faction's bundles for a first visit of a premium zone: the low one, then the high one.
    struct PremiumZoneVisitedOfferDefinition : ISpecialOffersDefinition
    {
        Engine::AssetLink<Heroes::Fraction> Fraction;
        std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> LowOffer;
        std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> HighOffer;

        SpecialOfferList SpecialOffers() const override
        {
            SpecialOfferList offers;
            // An unset bundle is left out rather than added as null, because payload building
            // calls Id() on the offers it collects. The list can thus have 0, 1 or 2 entries, and
            // with only HighOffer set that one comes first: a position does not tell which bundle
            // it is.
            if (LowOffer != nullptr)
                offers.push_back(LowOffer);
            if (HighOffer != nullptr)
                offers.push_back(HighOffer);
            return offers;
        }
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::SingleSpecialOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::SingleSpecialOfferDefinition;
    // The strings are separate from the C++ names: renaming a member leaves its recorded field
    // name as it was.
    return Record<T>("SingleSpecialOfferDefinition").Field("Offers", &T::Offers);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::MultipleSpecialOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::MultipleSpecialOfferDefinition;
    return Record<T>("MultipleSpecialOfferDefinition").Field("Offers", &T::Offers);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PaymentRangeSpecialOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::PaymentRangeSpecialOfferDefinition;
    return Record<T>("PaymentRangeSpecialOfferDefinition")
        .Field("From", &T::From)
        .Field("To", &T::To)
        .Field("TimedSpecialOffers", &T::TimedSpecialOffers);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PremiumZoneVisitedOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::PremiumZoneVisitedOfferDefinition;
    return Record<T>("PremiumZoneVisitedOfferDefinition")
        .Field("Fraction", &T::Fraction)
        .Field("LowOffer", &T::LowOffer)
        .Field("HighOffer", &T::HighOffer);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::ArenaSpecialOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::ArenaSpecialOfferDefinition;
    // The offers field is called "NewOffers" here and "TimedSpecialOffers" for payment ranges, so
    // code that reads fields by name cannot treat the definitions alike.
    return Record<T>("ArenaSpecialOfferDefinition").Field("Rank", &T::Rank).Field("NewOffers", &T::NewOffers);
}
