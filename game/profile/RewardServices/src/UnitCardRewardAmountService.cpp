/*
 * Chooses a concrete unit card for a reward given by rarity and optional fractions, and adds it to
 * the player's cards on claim. Initialize has to come first: the card service it stores is
 * required by both steps, while the player database is optional and only tells whether the card is
 * new. GenerateIfNecessary narrows the unlocked cards by rarity, then by fraction, draws one and
 * writes it into the amount.
 */
#include "game/RewardServices/UnitCardRewardAmountService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/RewardServices/ChestRandom.h"
#include "game/RewardServices/RarityPool.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Rewards
{
    void UnitCardRewardAmountService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Database = locator.Get<Cards::Units::IUnitCardsPlayerDatabase>();
        m_Cards = locator.Get<Cards::Units::IZelvanUnitCardService>();
    }

    void UnitCardRewardAmountService::Claim(const UnitCardRewardAmount& reward)
    {
        if (m_Cards == nullptr)
            throw std::logic_error("Unit card rewards need the unit card service, which is not registered.");
        m_Cards->AddZelvanCard(reward.CardId(), reward.Amount());
    }

    std::shared_ptr<UnitCardRewardAmount> UnitCardRewardAmountService::GenerateIfNecessary(
        const std::shared_ptr<UnitCardRewardAmount>& amount)
    {
        if (amount == nullptr)
            return nullptr;
        if (m_Cards == nullptr)
            throw std::logic_error("Unit card rewards need the unit card service, which is not registered.");
        auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<UnitCardRewardAmountService>();
        const int32_t rarity = amount->Rarity ? amount->Rarity->Value : 0;
        // When no card has the wanted rarity, the pool falls back to the highest lower one, then
        // to any: with rarities 1, 2 and 4 unlocked, a request for 3 yields the rarity 2 cards.
        auto pool = RarityPool(
            m_Cards->GetUnlockedCards(), rarity,
            [](const ::Scripts::Cards::UnitCardReference& card) { return card.Rarity(); }, true);
        // A null or empty fraction list means no restriction. The filter runs on the finished
        // rarity pool, so fractions that match none of it leave nothing to draw; no other rarity
        // is tried.
        if (amount->Fractions != nullptr && !amount->Fractions->empty())
        {
            const auto& fractions = *amount->Fractions;
            std::erase_if(pool,
                          [&fractions](const ::Scripts::Cards::UnitCardReference& card)
                          {
                              return std::none_of(fractions.begin(), fractions.end(),
                                                  [&card](const auto& fraction)
                                                  { return fraction && fraction->Id() == card.FractionId(); });
                          });
        }
        const auto picked = ChestRandom::Index(pool.size());
        if (!picked)
        {
            logger.Debug("selected card is null {0}", amount->CardName());
            return nullptr;
        }
        const ::Scripts::Cards::UnitCardReference& reference = pool[*picked];
        auto card = reference.Asset();
        // Pool entries are references, and the asset behind one may be missing. This throws before
        // the amount is touched, so a failed load leaves no half-filled reward.
        if (card == nullptr)
        {
            logger.Debug("The card {0} cannot be found in the card service.", reference.Name());
            throw std::runtime_error("The unit card " + reference.Name() + " cannot be loaded.");
        }
        amount->SetGameCard(card);
        // Without a database every card counts as new.
        amount->SetIsNewReward(m_Database == nullptr || !m_Database->IsInDatabase(card->Id()));
        return amount;
    }
} // namespace Scripts::Runtime::Rewards
