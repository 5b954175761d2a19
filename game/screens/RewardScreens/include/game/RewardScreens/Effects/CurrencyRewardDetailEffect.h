/*
 * Declares the detail step that counts a currency balance up beside its icon. Initialize receives
 * the context, Setup the reward, and Play runs the count from the state kept in the private
 * fields.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"
#include "game/RewardScreens/Details/ScrollingNumberValueEffect.h"

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // The balance counting up from what it was before the reward.
    class CurrencyRewardDetailEffect final
        : public Engine::Behaviour<CurrencyRewardDetailEffect,
                                   Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CurrencyRewardDetailEffect, Scripts::Runtime::Rewards::Details::RewardDetailEffectBase,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::UI::Image> CurrencyIcon;
        // Has its own AnimationTime, apart from the one this effect inherits. At its default of 1,
        // a gain of 2 counts in 0.5 and a gain of 3 takes the full 1.
        Engine::ObjectRef<Scripts::Runtime::Rewards::Details::ScrollingNumberValueEffect> StatCount;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // The reward is already in the balance by now, so the earlier figure must be worked back:
        // 150 held after a reward of 50 means starting at 100.
        void Setup(const std::shared_ptr<IRewardAmount>& reward,
                   Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward) override;
        Engine::Task<> Play(Engine::CancellationToken cancel) override;

    private:
        std::shared_ptr<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount> m_RewardAmount;
        Currencies::ICurrencyInventory* m_Wallet = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Rewards
