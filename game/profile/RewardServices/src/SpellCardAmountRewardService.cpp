/*
 * Turns a spell card reward given by rarity into a concrete card and grants it when claimed.
 * Initialize has to run first, because the other methods go through the card service it stores.
 * GenerateIfNecessary picks a random unlocked card that can still take copies and writes it into
 * the amount it was given; Claim adds the amount's card and count through the same service.
 */
#include "game/RewardServices/SpellCardAmountRewardService.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/RewardServices/ChestRandom.h"
#include "game/RewardServices/RarityPool.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/Spells/SpellCard.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        using SpellCard = ::Scripts::Cards::Spells::SpellCard;

        int32_t RarityOf(const std::shared_ptr<SpellCard>& card)
        {
            return card != nullptr && card->Rarity() != nullptr ? card->Rarity()->Value : 0;
        }

        // Initialize stores whatever the locator returns, so a missing service shows up here, at
        // first use, as an exception instead of a null dereference.
        Spells::IZelvanSpellCardService& Require(Spells::IZelvanSpellCardService* cards)
        {
            if (cards == nullptr)
                throw std::logic_error("Spell card rewards need the spell card service, which is not registered.");
            return *cards;
        }
    } // namespace

    void SpellCardAmountRewardService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Cards = context.ServiceLocator().Get<Spells::IZelvanSpellCardService>();
    }

    void SpellCardAmountRewardService::Claim(const SpellCardRewardAmount& reward)
    {
        Require(m_Cards).AddZelvanCard(reward.CardId(), reward.Amount());
    }

    // Fills in the amount in place and returns the same pointer. Null means no card could be
    // chosen, and the amount is then unchanged.
    std::shared_ptr<SpellCardRewardAmount> SpellCardAmountRewardService::GenerateIfNecessary(
        const std::shared_ptr<SpellCardRewardAmount>& amount)
    {
        if (amount == nullptr)
            return nullptr;
        Spells::IZelvanSpellCardService& cards = Require(m_Cards);
        auto candidates = cards.GetUnlockedCards();
        const auto maxed = cards.GetMaxedCards();
        // Maxed cards go before the rarity pool is built, so a rarity whose cards are all maxed
        // falls back just like one without cards.
        std::erase_if(candidates,
                      [&maxed](const std::shared_ptr<SpellCard>& card)
                      {
                          return card == nullptr ||
                                 std::any_of(maxed.begin(), maxed.end(),
                                             [&card](const auto& owned)
                                             { return owned != nullptr && owned->Id() == card->Id(); });
                      });
        const int32_t rarity = amount->Rarity ? amount->Rarity->Value : 0;
        const auto pool = RarityPool(candidates, rarity, &RarityOf, true);
        const auto picked = ChestRandom::Index(pool.size());
        if (!picked)
            return nullptr;
        const std::shared_ptr<SpellCard>& card = pool[*picked];
        amount->SetGameCard(card);

        std::shared_ptr<Spells::ZelvanSpellCard> owned;
        for (const auto& ownedCard : cards.GeOwnedCards())
            if (ownedCard != nullptr && ownedCard->Id() == card->Id())
            {
                owned = ownedCard;
                break;
            }
        amount->SetIsNewReward(owned == nullptr);
        int32_t rest = 0;
        // TestAdd reports in rest the copies that do not fit: an amount of 10 with a rest of 6
        // becomes 4. A card the player lacks skips this and keeps its full count.
        if (owned != nullptr && !owned->TestAdd(cards, amount->Amount(), rest))
            amount->SetAmount(amount->Amount() - rest);
        return amount;
    }

    // Asks for an exact rarity match among the unlocked cards, without the fallback to other
    // rarities that the pool in GenerateIfNecessary has.
    bool SpellCardAmountRewardService::HasCardToChose(const Korvel::Framework::MetaCards::GameCardRarity& rarity)
    {
        const auto unlocked = Require(m_Cards).GetUnlockedCards();
        return std::any_of(unlocked.begin(), unlocked.end(),
                           [&rarity](const std::shared_ptr<SpellCard>& card)
                           { return card != nullptr && RarityOf(card) == rarity.Value; });
    }
} // namespace Scripts::Runtime::Rewards
