/*
 * Prices card offers in three ways: from a table by arena and rarity, from a table by rarity
 * alone, or from the card's rarity and upgrade cost. The first and the last also draw at random
 * between hard and soft currency. Each GetPrice returns the amount together with its currency, and
 * GetCurrency finds the currency again by name. Initialize has to run before the arena table can
 * follow the player's rank; until then the lowest arena, 1, is assumed.
 */
#include "game/Shop/ShopCardOfferPricing.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "framework/Core/ILocator.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaCards/IGameCardUpgrade.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <algorithm>
#include <limits>

namespace Scripts::Shop
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // Prices are whole and never free.
        int32_t PriceOf(float amount)
        {
            // Rounds first and then lifts to 1, so 0.3 becomes 1 and a missing cost passed as 0
            // also becomes 1.
            return std::max(Engine::MathCs::RoundToInt(amount), 1);
        }

        CurrencyChange Change(const GameCurrencyLink& currency, int32_t value)
        {
            CurrencyChange change;
            change.Currency = currency;
            change.Value = value;
            return change;
        }

        // The first match wins and lines without a rarity are passed over. The result points into
        // the given list, so it is valid only while that list is unchanged.
        const ShopOfferRarityCost* FirstOfRarity(const std::vector<ShopOfferRarityCost>& costs, int32_t rarity)
        {
            const auto found = std::find_if(costs.begin(), costs.end(),
                                            [rarity](const ShopOfferRarityCost& cost)
                                            { return cost.Rarity.Get() != nullptr && cost.Rarity->Value == rarity; });
            return found != costs.end() ? &*found : nullptr;
        }
    } // namespace

    std::string CurrencyNameOf(const GameCurrencyLink& currency)
    {
        return currency.Get() != nullptr ? currency->Name() : std::string();
    }

    ConfigurableShopCardOfferPricing::ConfigurableShopCardOfferPricing(GameCurrencyLink softCurrency,
                                                                       GameCurrencyLink hardCurrency,
                                                                       float hardCurrencyProbability,
                                                                       std::vector<CardCostsPerArena> cardCosts)
        : m_SoftCurrency(std::move(softCurrency)), m_HardCurrency(std::move(hardCurrency)),
          m_HardCurrencyProbability(hardCurrencyProbability), m_CardCosts(std::move(cardCosts))
    {
    }

    void ConfigurableShopCardOfferPricing::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_BattleProgress = context.ServiceLocator().Get<Scripts::Runtime::Arena::IBattleProgressService>();
    }

    // Looks for the arena's row, then for the rarity in it, and falls back to the first of each
    // with an error in the log. Null comes back only when the table or the chosen row is empty.
    const ShopOfferRarityCost* ConfigurableShopCardOfferPricing::CostFor(int32_t arena, int32_t rarity,
                                                                         const std::string& cardName) const
    {
        if (m_CardCosts.empty())
            return nullptr;
        const auto row = std::find_if(m_CardCosts.begin(), m_CardCosts.end(),
                                      [arena](const CardCostsPerArena& costs) { return costs.ArenaRank == arena; });
        const CardCostsPerArena* costs = row != m_CardCosts.end() ? &*row : nullptr;
        if (costs == nullptr)
        {
            LoggingConfiguration::GetLogger<ConfigurableShopCardOfferPricing>().Error(
                "The card offer prices have no arena {}; the first arena's prices are used", arena);
            costs = &m_CardCosts.front();
        }
        if (const ShopOfferRarityCost* cost = FirstOfRarity(costs->Costs, rarity))
            return cost;
        LoggingConfiguration::GetLogger<ConfigurableShopCardOfferPricing>().Error(
            "The card offer prices of arena {} have no rarity {} for card {}; the first price is used",
            costs->ArenaRank, rarity, cardName);
        return costs->Costs.empty() ? nullptr : &costs->Costs.front();
    }

    CurrencyChange ConfigurableShopCardOfferPricing::GetPrice(int32_t count,
                                                              const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        // With an empty table this stays at the smallest integer and the arena is pulled down to
        // it. That does no harm, since CostFor returns null for an empty table before it looks at
        // the arena.
        int32_t highest = std::numeric_limits<int32_t>::min();
        for (const auto& costs : m_CardCosts)
            highest = std::max(highest, costs.ArenaRank);
        int32_t arena = m_BattleProgress != nullptr ? m_BattleProgress->ArenaRank() : 0;
        // Keeps the rank within the table: with rows up to arena 8, rank 0 reads arena 1 and rank
        // 12 reads arena 8. A gap between rows is not closed here and ends in CostFor's fallback
        // to the first row.
        if (arena < 1)
            arena = 1;
        else if (arena > highest)
            arena = highest;

        const ShopOfferRarityCost* cost = CostFor(arena, RarityValueOf(card), card.DisplayName());
        // One draw decides both the cost column and the currency, so the two always belong
        // together.
        const bool hard = Engine::Random::Value() <= m_HardCurrencyProbability;
        const float each = cost == nullptr ? 0.0f : hard ? cost->HardCurrencyCost : cost->SoftCurrencyCost;
        // The total is rounded, not the single price: 5 cards at 2.4 cost 12, while rounding each
        // first would give 10.
        return Change(hard ? m_HardCurrency : m_SoftCurrency, PriceOf(each * static_cast<float>(count)));
    }

    // Any name other than the hard currency's, an unknown one included, gives the soft currency.
    GameCurrencyLink ConfigurableShopCardOfferPricing::GetCurrency(const std::string& name)
    {
        return m_HardCurrency.Get() != nullptr && name == m_HardCurrency->Name() ? m_HardCurrency : m_SoftCurrency;
    }

    // The number of cards is ignored, so the listed cost is the price of the whole offer. A rarity
    // without a line takes the first cost.
    CurrencyChange ConstantRarityCardOfferPricing::GetPrice(int32_t,
                                                            const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        const ShopOfferRarityCost* cost = FirstOfRarity(m_CardCosts, RarityValueOf(card));
        if (cost == nullptr && !m_CardCosts.empty())
            cost = &m_CardCosts.front();
        return Change(m_Currency, PriceOf(cost != nullptr ? cost->SoftCurrencyCost : 0.0f));
    }

    CurrencyChange BasicShopCardOfferPricing::GetPrice(int32_t count,
                                                       const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        const int32_t rarity = RarityValueOf(card);
        // The draw is made only for rarity 5 and up; lower rarities always cost soft currency.
        // Three cards of rarity 5 cost 3 * 5 * 2 = 30 in hard currency.
        if (rarity >= 5 && Engine::Random::Value() >= 0.6f)
            return Change(_hardCurrency,
                          Engine::MathCs::SaturatingCast<int32_t>(static_cast<double>(count) * rarity * 2));
        const auto* upgrade = card.UpgradeDetails();
        const int64_t each = upgrade != nullptr ? upgrade->UpgradeCost() : 0;
        // Multiplied as doubles and then saturated, so a large count or upgrade cost ends at the
        // int32 limit instead of wrapping round to a negative price.
        return Change(_softCurrency,
                      Engine::MathCs::SaturatingCast<int32_t>(static_cast<double>(count) * static_cast<double>(each)));
    }

    // The null check comes first because the name is read through the link; with no hard currency
    // set, every name gives the soft one.
    GameCurrencyLink BasicShopCardOfferPricing::GetCurrency(const std::string& name)
    {
        return _hardCurrency.Get() != nullptr && name == _hardCurrency->Name() ? _hardCurrency : _softCurrency;
    }
} // namespace Scripts::Shop
