/*
 * Declares a reward detail effect for a hero reward, shown through a rank stars widget. It takes
 * the context in Initialize, the reward in Setup and runs its animation as a cancellable task in
 * Play. The hero reward and the player's hero are held as members, so they stay available across
 * these calls.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/RankStars.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"
#include "game/Rewards/HeroRewardAmount.h"

#include <memory>

namespace Scripts::Cards
{
    class CardsPlayerHero;
}
namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // The hero's rank stars; an owned hero that can rank up previews the next star.
    class RankStarsEffect final
        : public Engine::Behaviour<RankStarsEffect, Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(RankStarsEffect, Scripts::Runtime::Rewards::Details::RewardDetailEffectBase,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<RankStars> Stars;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(const std::shared_ptr<IRewardAmount>& reward,
                   Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward) override;
        Engine::Task<> Play(Engine::CancellationToken cancel) override;

    private:
        std::shared_ptr<Scripts::Runtime::Rewards::HeroRewardAmount> m_HeroReward;
        // Shared with other holders and empty by default, so it needs a null check wherever a hero
        // may not have been found.
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> m_Hero;
        Player::IPlayerHeroes* m_Heroes = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Rewards
