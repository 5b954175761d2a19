/*
 * Turns designer price tables into prices for shop card offers. A definition object holds the
 * exported data, and its GetStrategy builds a pricing strategy with its own copy of that data; the
 * shop then asks the strategy for a price by card and copy count. The strategy priced by arena
 * rank also needs Initialize first, because the player's progress comes from the game context. The
 * component strategy carries its currencies itself and has no definition here. The reflection
 * records at the end name the fields of the tables, the definitions and the component.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Shop/ShopCardOfferStrategies.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Shop
{
    // The price of one copy of a rarity, in each currency.
    struct ShopOfferRarityCost
    {
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
        float SoftCurrencyCost = 0;
        float HardCurrencyCost = 0;
    };

    // The prices per rarity at one arena rank.
    struct CardCostsPerArena
    {
        // A value to match, not an index into the table. Row order still matters, since the first
        // row serves ranks that have none.
        int32_t ArenaRank = 0;
        std::vector<ShopOfferRarityCost> Costs;
    };

    using GameCurrencyLink = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>;

    // Priced per copy from the table of the player's arena rank, in the hard currency with its
    // probability, else in the soft one.
    class ConfigurableShopCardOfferPricing final : public IShopCardOfferPricingStrategy,
                                                   public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ConfigurableShopCardOfferPricing(GameCurrencyLink softCurrency, GameCurrencyLink hardCurrency,
                                         float hardCurrencyProbability, std::vector<CardCostsPerArena> cardCosts);

        // Has to run before GetPrice: the constructor receives no context, so m_BattleProgress is
        // null until then.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        // Leaves m_BattleProgress set, so the strategy must not price anything once that service
        // is gone.
        void DeInitialize() override {}
        // A table without the arena or the rarity is logged and its first entry is used.
        Korvel::Framework::Currencies::CurrencyChange GetPrice(
            int32_t count, const Korvel::Framework::MetaCards::IConcreteCard& card) override;
        // The way back from CurrencyNameOf: a saved offer keeps just a name, which has to become
        // one of the two links again.
        GameCurrencyLink GetCurrency(const std::string& name) override;

    private:
        // Returns a pointer because there may be no price at all: an empty table has no first
        // entry to fall back on.
        const ShopOfferRarityCost* CostFor(int32_t arena, int32_t rarity, const std::string& cardName) const;

        GameCurrencyLink m_SoftCurrency;
        GameCurrencyLink m_HardCurrency;
        float m_HardCurrencyProbability;
        std::vector<CardCostsPerArena> m_CardCosts;
        // Not owned; the service must outlive the pricing calls.
        Scripts::Runtime::Arena::IBattleProgressService* m_BattleProgress = nullptr;
    };

    // One price per rarity, whatever the number of copies.
    class ConstantRarityCardOfferPricing final : public IShopCardOfferPricingStrategy
    {
    public:
        ConstantRarityCardOfferPricing(GameCurrencyLink currency, std::vector<ShopOfferRarityCost> cardCosts)
            : m_Currency(std::move(currency)), m_CardCosts(std::move(cardCosts))
        {
        }
        // The count doesn't scale the price: at a price of 50, one copy and ten copies both cost
        // 50, where a per-copy price would ask 500 for ten.
        Korvel::Framework::Currencies::CurrencyChange GetPrice(
            int32_t count, const Korvel::Framework::MetaCards::IConcreteCard& card) override;
        // Ignores the name, so an offer saved under another currency's name also gets m_Currency.
        GameCurrencyLink GetCurrency(const std::string&) override { return m_Currency; }

    private:
        GameCurrencyLink m_Currency;
        std::vector<ShopOfferRarityCost> m_CardCosts;
    };

    // Rare cards sometimes for the hard currency, otherwise the card's upgrade cost per copy.
    class BasicShopCardOfferPricing final : public Engine::Behaviour<BasicShopCardOfferPricing>,
                                            public IShopCardOfferPricingStrategy
    {
    public:
        Korvel::Framework::Currencies::CurrencyChange GetPrice(
            int32_t count, const Korvel::Framework::MetaCards::IConcreteCard& card) override;
        GameCurrencyLink GetCurrency(const std::string& name) override;

        GameCurrencyLink _softCurrency;
        GameCurrencyLink _hardCurrency;
    };

    class HardAndSoftCurrencyRarityCardPricingStrategy final : public ShopCardOfferPricingStrategy
    {
    public:
        ENGINE_DECLARE_BASES(HardAndSoftCurrencyRarityCardPricingStrategy, ShopCardOfferPricingStrategy);
        std::shared_ptr<IShopCardOfferPricingStrategy> GetStrategy() const override
        {
            // The constructor takes the table by value, so each call copies it. Later edits to
            // this definition don't reach strategies already built, and each new strategy still
            // needs its own Initialize.
            return std::make_shared<ConfigurableShopCardOfferPricing>(_softCurrency, _hardCurrency,
                                                                      HardCurrencyProbability, CardCosts);
        }

        GameCurrencyLink _softCurrency;
        GameCurrencyLink _hardCurrency;
        // Left at 0, offers are priced in the soft currency.
        float HardCurrencyProbability = 0;
        std::vector<CardCostsPerArena> CardCosts;
    };

    class RarityConstantPricingStrategy final : public ShopCardOfferPricingStrategy
    {
    public:
        ENGINE_DECLARE_BASES(RarityConstantPricingStrategy, ShopCardOfferPricingStrategy);
        std::shared_ptr<IShopCardOfferPricingStrategy> GetStrategy() const override
        {
            // Ready to price once built, as this strategy takes nothing from the game context.
            return std::make_shared<ConstantRarityCardOfferPricing>(m_Currency, CardCosts);
        }

        GameCurrencyLink m_Currency;
        std::vector<ShopOfferRarityCost> CardCosts;
    };

    // The name a saved offer keeps of its currency: the currency asset's name.
    std::string CurrencyNameOf(const GameCurrencyLink& currency);
} // namespace Scripts::Shop

// Specializations like this one must be declared before any code that would instantiate the
// general template for the same type.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::ShopOfferRarityCost>()
{
    using T = Scripts::Shop::ShopOfferRarityCost;
    return Record<T>("ShopOfferRarityCost")
        .Field("Rarity", &T::Rarity)
        .Field("SoftCurrencyCost", &T::SoftCurrencyCost)
        .Field("HardCurrencyCost", &T::HardCurrencyCost);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::CardCostsPerArena>()
{
    using T = Scripts::Shop::CardCostsPerArena;
    return Record<T>("CardCostsPerArena").Field("ArenaRank", &T::ArenaRank).Field("Costs", &T::Costs);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::HardAndSoftCurrencyRarityCardPricingStrategy>()
{
    using T = Scripts::Shop::HardAndSoftCurrencyRarityCardPricingStrategy;
    // These strings are separate from the C++ names: renaming a member leaves its string
    // unchanged, and changing a string breaks the match with data stored under the old one.
    return Record<T>("HardAndSoftCurrencyRarityCardPricingStrategy")
        .Field("_softCurrency", &T::_softCurrency)
        .Field("_hardCurrency", &T::_hardCurrency)
        .Field("HardCurrencyProbability", &T::HardCurrencyProbability)
        .Field("CardCosts", &T::CardCosts);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::RarityConstantPricingStrategy>()
{
    using T = Scripts::Shop::RarityConstantPricingStrategy;
    return Record<T>("RarityConstantPricingStrategy")
        .Field("m_Currency", &T::m_Currency)
        .Field("CardCosts", &T::CardCosts);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::BasicShopCardOfferPricing>()
{
    using T = Scripts::Shop::BasicShopCardOfferPricing;
    return Record<T>("BasicShopCardOfferPricing")
        .Field("_softCurrency", &T::_softCurrency)
        .Field("_hardCurrency", &T::_hardCurrency);
}
