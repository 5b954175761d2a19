/*
 * Declares the detail step for card rewards, which combines a bar, a counting number and a
 * level-up object. Initialize has to come first, as it is the method that receives the game
 * context, and the service pointers are null before it. Setup then takes the reward, and Play,
 * which is given only a cancellation token, has to work from what the fields hold by then.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "framework/Components/SoundEffect.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/UnitLevelPanel.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"
#include "game/RewardScreens/Details/ScrollingNumberValueEffect.h"
#include "game/RewardScreens/Details/TextAdditionFillBar.h"
#include "game/Rewards/CardRewardAmount.h"

#include <memory>

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // The copies held towards the next level: "n/N" and the bar from before the reward to after
    // it, then the level-up mark when the card can be upgraded.
    class CardLevelRewardDetailEffect final
        : public Engine::Behaviour<CardLevelRewardDetailEffect,
                                   Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CardLevelRewardDetailEffect, Scripts::Runtime::Rewards::Details::RewardDetailEffectBase,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<UnitLevelPanel> Level;
        Engine::ObjectRef<Scripts::Runtime::Rewards::Details::TextAdditionFillBar> FillBar;
        Engine::ObjectRef<Scripts::Runtime::Rewards::Details::ScrollingNumberValueEffect> Label;
        Engine::ObjectRef<Engine::SceneObject> LevelUpEffect;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> SoundEffect;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Does nothing, so the raw service pointers keep their values afterwards; do not use the
        // effect once those services are gone.
        void DeInitialize() override {}
        void Setup(const std::shared_ptr<IRewardAmount>& reward,
                   Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward) override;
        // An overload beside the override above: the card is already resolved and the reward has
        // its concrete type, so no cast from IRewardAmount is needed. The reward is a plain
        // reference and brings no ownership with it.
        void Setup(std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> card,
                   const Scripts::Runtime::Rewards::CardRewardAmount& reward);
        Engine::Task<> Play(Engine::CancellationToken cancel) override;

    private:
        int32_t Needed() const;

        // Shared ownership of the reward and the card lets them survive from Setup to Play even if
        // the caller drops its own pointers.
        std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount> m_CardReward;
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> m_Card;
        Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
        Spells::IZelvanSpellCardService* m_SpellCards = nullptr;
        Player::IPlayerHeroes* m_Heroes = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Rewards
