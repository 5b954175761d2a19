/*
 * Turns a configured reward with a dollar value into a concrete amount of a currency, hero, unit
 * or spell. Create calls GetReward and rolls again while a filter objects. GetReward first settles
 * on the currency or card, either the fixed one or a random pick from a pool, and then has the
 * dollar conversion work out how many of it the value buys. Initialize must run first, as the
 * services it stores are used throughout.
 */
#include "game/RewardServices/SerializedRewardFactoryService.h"

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/RewardServices/IDollarConversionService.h"
#include "game/RewardServices/IIsNewCardResolver.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <stdexcept>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        using Korvel::Framework::Core::Randomization::IRandom;
        using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
        using GameCurrency = Korvel::Framework::Currencies::GameCurrency;

        // The cards of the rarity, or all of them when none has it.
        template <typename Card, typename RarityOf>
        std::vector<Card> OfRarityOrAll(const std::vector<Card>& cards,
                                        const Korvel::Framework::MetaCards::GameCardRarity* rarity, RarityOf rarityOf)
        {
            std::vector<Card> matching;
            for (const Card& card : cards)
                if (rarity != nullptr && rarityOf(card) == rarity->Value)
                    matching.push_back(card);
            // A null rarity matches no card and therefore also yields the full list. The result is
            // empty only when the input is.
            return matching.empty() ? cards : matching;
        }

        // Returns a pointer into the given vector, so the vector has to outlive its use; callers
        // keep the pool in a local variable for that reason. Null means there was nothing to pick
        // from.
        template <typename Card> const Card* Pick(const std::vector<Card>& cards, IRandom& random)
        {
            if (cards.empty())
                return nullptr;
            return &cards[static_cast<size_t>(random.Range(0, static_cast<int32_t>(cards.size())))];
        }

        // Wraps a chosen card and its count in the amount class for its kind. Without a resolver
        // the reward is never marked as new.
        template <typename Amount>
        std::shared_ptr<IRewardAmount> CardAmount(const std::shared_ptr<::Scripts::Cards::GameCard>& card,
                                                  int32_t count, IIsNewCardResolver* isNew)
        {
            auto amount = std::make_shared<Amount>();
            amount->CardType = CardRewardType::Random;
            amount->SetGameCard(card);
            amount->SetAmount(count);
            amount->SetIsNewReward(isNew != nullptr && isNew->IsNew(card.get()));
            return amount;
        }

        // The currencies the currency settings save, in their order.
        std::vector<std::shared_ptr<GameCurrency>> SavedCurrencies()
        {
            std::vector<std::shared_ptr<GameCurrency>> currencies;
            // Missing settings, or settings of another class, make the cast null and the list
            // empty. Entries with no currency set are skipped.
            if (const auto* settings =
                    dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings()))
                for (const auto& saved : settings->CurrencyPersistenceKeys)
                    if (auto currency = saved.Currency.Shared())
                        currencies.push_back(std::move(currency));
            return currencies;
        }

        // Services are checked when they are used rather than in Initialize, so a missing hero
        // card service, for example, stops only rarity-based hero rewards and leaves the others
        // working.
        template <typename T> T& Require(T* service, const char* name)
        {
            if (service == nullptr)
                throw std::logic_error(std::string("Serialized rewards need the ") + name +
                                       ", which is not registered.");
            return *service;
        }
    } // namespace

    void SerializedRewardFactoryService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Spells = locator.Get<Spells::IZelvanSpellCardService>();
        m_Units = locator.Get<Cards::Units::IZelvanUnitCardService>();
        m_Heroes = locator.Get<::Scripts::Cards::IHeroCardsService>();
        m_Dollars = locator.Get<IDollarConversionService>();
        m_IsNew = locator.Get<IIsNewCardResolver>();
    }

    // The source text appears only in the error message, to tell which configuration asked for the
    // reward.
    std::shared_ptr<IRewardAmount> SerializedRewardFactoryService::Create(const SerializedReward& reward,
                                                                          IRandom& random, int32_t arenaRank,
                                                                          ISerializedRewardFilter* filter,
                                                                          const std::string& source)
    {
        std::shared_ptr<IRewardAmount> amount = GetReward(reward, random, arenaRank);
        // Allows 15 rerolls after the first attempt, 16 in total, each advancing the random
        // generator. If the filter still objects after that, the last amount is returned anyway,
        // so the filter is a preference and not a guarantee.
        for (int retries = 0; amount != nullptr && filter != nullptr && !filter->IsValid(*amount) && retries < 15;
             ++retries)
            amount = GetReward(reward, random, arenaRank);
        if (amount == nullptr)
            throw std::runtime_error("Could not generate reward " + reward.ToString() + " from " + source);
        return amount;
    }

    std::shared_ptr<IRewardAmount> SerializedRewardFactoryService::GetReward(const SerializedReward& reward,
                                                                             IRandom& random, int32_t arenaRank)
    {
        // Needed by every reward type, so it is required up front, even for a fixed currency or
        // card.
        IDollarConversionService& dollars = Require(m_Dollars, "dollar conversion");
        switch (reward.RewardType)
        {
        case SerializedRewardType::Currency:
        case SerializedRewardType::CurrencyType:
        {
            std::shared_ptr<GameCurrency> currency = reward.Currency.Shared();
            if (reward.RewardType == SerializedRewardType::CurrencyType)
            {
                std::vector<std::shared_ptr<GameCurrency>> candidates;
                // An explicitly set currency list takes precedence over the saved currencies, even
                // when it is empty.
                for (const auto& candidate : m_Currencies ? *m_Currencies : SavedCurrencies())
                {
                    const auto* typed = dynamic_cast<const Currencies::ZelvanCurrency*>(candidate.get());
                    // Types are matched by Id rather than by pointer. Currencies of another class,
                    // or without a type, never qualify.
                    if (typed != nullptr && typed->Type && reward.CurrencyType &&
                        typed->Type->Id() == reward.CurrencyType->Id())
                        candidates.push_back(candidate);
                }
                const auto* picked = Pick(candidates, random);
                // With no currency of the wanted type the pointer is cleared, and the amount is
                // still created with a null currency.
                currency = picked != nullptr ? *picked : nullptr;
            }
            auto amount = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
            amount->Currency = currency;
            amount->Type = Korvel::Framework::MetaRewards::Amounts::AmountType::Amount;
            amount->SetAmount(dollars.GetCount(currency.get(), reward.Dollars, arenaRank));
            return amount;
        }
        case SerializedRewardType::Hero:
        {
            // Starts from the fixed hero; a rarity-based reward replaces it with the pick below,
            // or with null when the pool is empty.
            std::shared_ptr<::Scripts::Cards::GameCard> hero = reward.Hero.GetHero();
            if (reward.RarityBased)
            {
                using Reference = ::Scripts::Cards::IHeroCardsService::HeroCardReference;
                // Heroes are drawn from all hero cards, whereas units and spells come only from
                // those unlocked at the arena rank.
                const auto pool = OfRarityOrAll(Require(m_Heroes, "hero cards").GetAll(), reward.Rarity.Get(),
                                                [](const Reference& card) { return card.Rarity(); });
                const auto* picked = Pick(pool, random);
                hero = picked != nullptr ? picked->GetHero() : nullptr;
            }
            // The count is based on the rarity of the hero actually chosen, not the one requested.
            // The two differ when no hero had the requested rarity and the pool fell back to all
            // of them.
            return CardAmount<HeroRewardAmount>(hero,
                                                dollars.GetCount(::Scripts::Cards::CardType::Hero,
                                                                 hero != nullptr ? hero->Rarity() : nullptr,
                                                                 reward.Dollars, arenaRank),
                                                m_IsNew);
        }
        case SerializedRewardType::Unit:
        {
            std::shared_ptr<::Scripts::Cards::GameCard> unit = reward.Unit.Asset();
            if (reward.RarityBased)
            {
                // If no unlocked unit has the rarity, any unlocked unit may be picked; a locked
                // one is never taken to satisfy the rarity.
                const auto pool =
                    OfRarityOrAll(Require(m_Units, "unit cards").GetUnlockedCards(arenaRank), reward.Rarity.Get(),
                                  [](const ::Scripts::Cards::UnitCardReference& card) { return card.Rarity(); });
                const auto* picked = Pick(pool, random);
                unit = picked != nullptr ? picked->Asset() : nullptr;
            }
            return CardAmount<UnitCardRewardAmount>(unit,
                                                    dollars.GetCount(::Scripts::Cards::CardType::Unit,
                                                                     unit != nullptr ? unit->Rarity() : nullptr,
                                                                     reward.Dollars, arenaRank),
                                                    m_IsNew);
        }
        case SerializedRewardType::Spell:
        {
            std::shared_ptr<::Scripts::Cards::GameCard> spell = reward.Spell.Asset();
            if (reward.RarityBased)
            {
                using SpellCard = ::Scripts::Cards::Spells::SpellCard;
                const auto pool =
                    OfRarityOrAll(Require(m_Spells, "spell cards").GetUnlockedCards(arenaRank), reward.Rarity.Get(),
                                  [](const std::shared_ptr<SpellCard>& card)
                                  { return card != nullptr && card->Rarity() != nullptr ? card->Rarity()->Value : 0; });
                const auto* picked = Pick(pool, random);
                spell = picked != nullptr ? *picked : nullptr;
            }
            return CardAmount<SpellCardRewardAmount>(spell,
                                                     dollars.GetCount(::Scripts::Cards::CardType::Spell,
                                                                      spell != nullptr ? spell->Rarity() : nullptr,
                                                                      reward.Dollars, arenaRank),
                                                     m_IsNew);
        }
        }
        // Reached only when RewardType holds a value outside the enumeration. This is the one null
        // result, and Create turns it into an exception.
        return nullptr;
    }
} // namespace Scripts::Runtime::Rewards
