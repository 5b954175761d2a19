#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardScreens/Details/FillBarEffect.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"
#include "game/RewardScreens/Details/ScrollingNumberValueEffect.h"
#include "game/Rewards/HeroRewardAmount.h"

#include <memory>
#include <string>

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
    // A hero's experience towards the next level; an owned hero shows the level before the reward
    // and counts up to the one after it, a new hero shows its level as it is.
    class HeroLevelRewardDetailEffect final
        : public Engine::Behaviour<HeroLevelRewardDetailEffect,
                                   Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(HeroLevelRewardDetailEffect, Scripts::Runtime::Rewards::Details::RewardDetailEffectBase,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<Scripts::Runtime::Rewards::Details::FillBarEffect> FillerBar;
        Engine::ObjectRef<Scripts::Runtime::Rewards::Details::ScrollingNumberValueEffect> Label;
        Engine::ObjectRef<Engine::SceneObject> LevelUpEffect;
        Engine::ObjectRef<Engine::UI::Text> LevelLabel;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(const std::shared_ptr<IRewardAmount>& reward,
                   Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward) override;
        Engine::Task<> Play(Engine::CancellationToken cancel) override;

        // "experience/next", one decimal for large numbers.
        static std::string ExperienceText(float experience, float upperBound);

    private:
        std::shared_ptr<Scripts::Runtime::Rewards::HeroRewardAmount> m_HeroReward;
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> m_Hero;
        float m_UpperBoundXp = 0.0f;
        Player::IPlayerHeroes* m_Heroes = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Rewards
