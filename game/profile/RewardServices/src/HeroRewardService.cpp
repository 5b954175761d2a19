/*
 * Picks a random hero from the unlocked ones for a hero amount, and on claim adds it to the
 * player's heroes. Initialize fetches both services it relies on: the card service supplies the
 * candidates, and the player's heroes decide whether the pick is new and receive the grant.
 */
#include "game/RewardServices/HeroRewardService.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/RewardServices/ChestRandom.h"
#include "game/RewardServices/RarityPool.h"

#include <stdexcept>

namespace Scripts::Runtime::Rewards
{
    void HeroRewardService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Heroes = locator.Get<Player::IPlayerHeroes>();
        m_HeroCards = locator.Get<::Scripts::Cards::IHeroCardsService>();
    }

    void HeroRewardService::Claim(const HeroRewardAmount& reward)
    {
        if (m_Heroes == nullptr)
            throw std::logic_error("Hero rewards need the player's heroes, which are not registered.");
        // Uses the card that generation stored in the reward, so an amount should be generated
        // before it is claimed.
        m_Heroes->AddHero(reward.CardId(), reward.Amount());
    }

    std::shared_ptr<HeroRewardAmount> HeroRewardService::GenerateIfNecessary(
        const std::shared_ptr<HeroRewardAmount>& amount)
    {
        if (amount == nullptr)
            return nullptr;
        if (m_HeroCards == nullptr)
            throw std::logic_error("Hero rewards need the hero card service, which is not registered.");
        using Reference = ::Scripts::Cards::IHeroCardsService::HeroCardReference;
        // An amount without a rarity asks the pool for rarity value 0.
        const int32_t rarity = amount->Rarity ? amount->Rarity->Value : 0;
        const auto pool = RarityPool(
            m_HeroCards->GetUnlockedCards(), rarity, [](const Reference& hero) { return hero.Rarity(); }, false);
        const auto picked = ChestRandom::Index(pool.size());
        // An empty pool ends in null with the amount unchanged.
        if (!picked)
            return nullptr;
        auto hero = pool[*picked].GetHero();
        // A reference may not resolve to a hero; leaving here keeps the amount from being half
        // filled.
        if (hero == nullptr)
            return nullptr;
        amount->SetGameCard(hero);
        std::shared_ptr<::Scripts::Cards::CardsPlayerHero> owned;
        // Without the player's heroes the hero counts as new. Otherwise the flag records ownership
        // at generation time, and a later claim doesn't update it; the fetched entry itself is not
        // used.
        amount->SetIsNewReward(m_Heroes == nullptr || !m_Heroes->TryToGetHero(*hero, owned));
        return amount;
    }
} // namespace Scripts::Runtime::Rewards
