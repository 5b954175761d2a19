/*
 * Shows a hero's rank as stars and, when the hero can be upgraded, redraws them with the next rank
 * as well. Setup finds the hero and draws the starting state, which Play then builds on, so Setup
 * has to come first.
 */
#include "game/RewardScreens/Effects/RankStarsEffect.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void RankStarsEffect::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Heroes = context.ServiceLocator().Get<Player::IPlayerHeroes>();
    }

    void RankStarsEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                Scripts::Runtime::Rewards::Views::RewardPrefab*)
    {
        m_HeroReward = std::dynamic_pointer_cast<Scripts::Runtime::Rewards::HeroRewardAmount>(reward);
        m_Hero = nullptr;
        const auto* card = m_HeroReward != nullptr ? m_HeroReward->HeroCard() : nullptr;
        if (card == nullptr)
            return;
        if (m_Heroes != nullptr)
            m_Heroes->TryToGetHero(*card, m_Hero);
        // A hero the player does not own has no rank yet, so the card's starting rank stands in
        // for it.
        const int rank = m_Hero != nullptr ? m_Hero->Rank() : card->StartingRank;
        if (RankStars* stars = Stars.Get())
            stars->RankStarsSetup(rank, card->MaxRank);
    }

    Engine::Task<> RankStarsEffect::Play(Engine::CancellationToken)
    {
        const auto* card = m_HeroReward != nullptr ? m_HeroReward->HeroCard() : nullptr;
        // With a hero at rank 2 that is upgradable, the stars get 2, the maximum and 3. Otherwise
        // they stay as Setup drew them.
        if (m_Hero != nullptr && card != nullptr && m_Hero->IsUpgradable())
            if (RankStars* stars = Stars.Get())
                stars->RankStarsSetup(m_Hero->Rank(), card->MaxRank, m_Hero->Rank() + 1);
        co_return;
    }
} // namespace Scripts::Runtime::Screens::Rewards
