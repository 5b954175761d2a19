/*
 * Declares a reward detail effect that presents the power of a card stack through a scrolling
 * number. Initialize receives the game context, Setup takes the reward and the view it belongs to,
 * and Play is a cancellable task. The stack, the reward amount and a power figure are members, so
 * they outlive a single call, and two service pointers sit beside them.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"
#include "game/RewardScreens/Details/ScrollingNumberValueEffect.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Units/CardUnitStack.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // The power of the player's stack of the card, growing by the copies the reward gave.
    class PowerUnitRewardDetailEffect final
        : public Engine::Behaviour<PowerUnitRewardDetailEffect,
                                   Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PowerUnitRewardDetailEffect, Scripts::Runtime::Rewards::Details::RewardDetailEffectBase,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<Scripts::Runtime::Rewards::Details::ScrollingNumberValueEffect> Value;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Resets nothing: the service pointers keep their values after this call, so they must not
        // be followed once the context's services are gone.
        void DeInitialize() override {}
        void Setup(const std::shared_ptr<IRewardAmount>& reward,
                   Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward) override;
        Engine::Task<> Play(Engine::CancellationToken cancel) override;
        // Bound to the count's change; the power needs nothing per step.
        void HandleValueChange(int) {}

        // Static, so the text depends on the argument alone and can be had without an effect
        // instance.
        static std::string PowerText(float power);

    private:
        float Score() const;

        // Shared ownership keeps the stack alive for as long as this effect refers to it.
        std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> m_CardStack;
        std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount> m_RewardAmount;
        float m_CurrentPower = 0.0f;
        Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
        AI::Power::IPowerCalculatorService* m_Power = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Rewards
