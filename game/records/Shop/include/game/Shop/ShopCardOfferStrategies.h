#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/TypeInfo.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/IGameCard.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Scripts::Shop
{
    // Tells whether a card id may still be offered; an empty filter accepts every card.
    using CardIdFilter = std::function<bool(int32_t)>;

    // Which card a slot of a card-offer row shows.
    class IShopCardOfferCardSelectionStrategy
    {
    public:
        virtual ~IShopCardOfferCardSelectionStrategy() = default;
        // The player's record of the card, or none.
        virtual std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> SelectCard(int32_t slotIndex,
                                                                                        const CardIdFilter& filter) = 0;
    };

    // How many copies of a card an offer sells.
    class IShopCardOfferCountingStrategy
    {
    public:
        virtual ~IShopCardOfferCountingStrategy() = default;
        // cardsToUpgrade: the copies the card still needs for its next level.
        virtual int32_t GetCount(int32_t cardsToUpgrade, const Korvel::Framework::MetaCards::IConcreteCard& card) = 0;
    };

    // What an offer costs.
    class IShopCardOfferPricingStrategy
    {
    public:
        virtual ~IShopCardOfferPricingStrategy() = default;
        virtual Korvel::Framework::Currencies::CurrencyChange GetPrice(
            int32_t count, const Korvel::Framework::MetaCards::IConcreteCard& card) = 0;
        // The currency a saved offer's currency name stands for.
        virtual Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> GetCurrency(const std::string& name) = 0;
    };

    // Designer records that make the run-time strategies of a row, one new object per call. A
    // strategy that needs the game's services is initialised by the row that asked for it.
    class ShopCardOfferCardSelectionStrategy
    {
    public:
        ENGINE_DECLARE_BASES(ShopCardOfferCardSelectionStrategy);
        virtual ~ShopCardOfferCardSelectionStrategy() = default;
        virtual std::shared_ptr<IShopCardOfferCardSelectionStrategy> GetStrategy() const = 0;
    };

    class ShopCardOfferCountingStrategy
    {
    public:
        ENGINE_DECLARE_BASES(ShopCardOfferCountingStrategy);
        virtual ~ShopCardOfferCountingStrategy() = default;
        virtual std::shared_ptr<IShopCardOfferCountingStrategy> GetStrategy() const = 0;
    };

    class ShopCardOfferPricingStrategy
    {
    public:
        ENGINE_DECLARE_BASES(ShopCardOfferPricingStrategy);
        virtual ~ShopCardOfferPricingStrategy() = default;
        virtual std::shared_ptr<IShopCardOfferPricingStrategy> GetStrategy() const = 0;
    };

    // The value of a card's rarity; 0 for a card without one.
    int32_t RarityValueOf(const Korvel::Framework::MetaCards::IGameCard& card);
} // namespace Scripts::Shop
