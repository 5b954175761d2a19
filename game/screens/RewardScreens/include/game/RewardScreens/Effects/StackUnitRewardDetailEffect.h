/*
 * Declares a reward detail effect that presents a card count through a scrolling number.
 * Initialize receives the context, Setup receives the reward, and Play is a cancellable task. The
 * reward amount and an integer count are members, so they outlive a single call.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"
#include "game/RewardScreens/Details/ScrollingNumberValueEffect.h"
#include "game/Rewards/CardRewardAmount.h"

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // The copies of a unit card held, counting up by the reward.
    class StackUnitRewardDetailEffect final
        : public Engine::Behaviour<StackUnitRewardDetailEffect,
                                   Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(StackUnitRewardDetailEffect, Scripts::Runtime::Rewards::Details::RewardDetailEffectBase,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<Scripts::Runtime::Rewards::Details::ScrollingNumberValueEffect> Value;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Leaves m_UnitCards as it was, so the pointer is usable only while the service behind it
        // lives.
        void DeInitialize() override {}
        void Setup(const std::shared_ptr<IRewardAmount>& reward,
                   Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward) override;
        Engine::Task<> Play(Engine::CancellationToken cancel) override;

    private:
        std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount> m_RewardAmount;
        // Starts at zero, which is also a valid count, so zero alone does not tell whether a
        // reward was set.
        int32_t m_CurrentCount = 0;
        Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Rewards
