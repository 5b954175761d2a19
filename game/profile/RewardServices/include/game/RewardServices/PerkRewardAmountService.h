/*
 * Completes a perk amount by rolling a perk, then grants it on claim. Unlike the currency and hero
 * services, it depends on the player's current situation: the same amount can be completed during
 * an adventure and yield null outside one. It needs its context before either step.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Services/ScriptableRewardAmountService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Rewards/PerkRewardAmount.h"
#include <memory>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
    class IPerksService;
} // namespace Scripts::Runtime::Adventure
namespace Scripts::Runtime::Rewards
{
    // Completes and grants adventure perks.
    class PerkRewardAmountService final
        : public Engine::DataAssetOf<
              PerkRewardAmountService,
              Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<PerkRewardAmount>>,
          public Boothstrap::IInitializableContext
    {
        using Service = Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<PerkRewardAmount>;

    public:
        ENGINE_DECLARE_BASES(PerkRewardAmountService, Service, Boothstrap::IInitializableContext);

        using Service::Claim;
        using Service::GenerateIfNecessary;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Completion may have returned null, so the caller checks for that before dereferencing
        // the amount for this call.
        void Claim(const PerkRewardAmount& reward) override;
        // Rolls one perk of the running adventure; null outside an adventure or without a perk.
        std::shared_ptr<PerkRewardAmount> GenerateIfNecessary(const std::shared_ptr<PerkRewardAmount>& amount) override;

    private:
        // Borrowed from elsewhere and null until initialization; this class never deletes either
        // service.
        Adventure::IPerksService* m_Perks = nullptr;
        Adventure::IAdventureService* m_Adventure = nullptr;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::PerkRewardAmountService>()
{
    // No fields to describe, since the class holds nothing but its two runtime pointers.
    return Record<Scripts::Runtime::Rewards::PerkRewardAmountService>("PerkRewardAmountService");
}
