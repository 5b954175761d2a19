#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Services/ScriptableRewardAmountService.h"
#include "game/RewardServices/HeroRewardService.h"
#include "game/RewardServices/SpellCardAmountRewardService.h"
#include "game/RewardServices/UnitCardRewardAmountService.h"
#include "game/Rewards/CardRewardAmount.h"

#include <memory>

namespace Scripts::Runtime::Rewards
{
    // Completes a card amount whose kind is still open by handing it, as an amount of its kind, to
    // that kind's service. It grants nothing itself: completed amounts are of a concrete kind.
    class CardRewardAmountService final
        : public Engine::DataAssetOf<
              CardRewardAmountService,
              Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<CardRewardAmount>>
    {
        using Service = Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<CardRewardAmount>;

    public:
        ENGINE_DECLARE_BASES(CardRewardAmountService, Service);

        using Service::Claim;
        using Service::GenerateIfNecessary;

        // Designer references.
        Engine::AssetLink<SpellCardAmountRewardService> SellCardAmountService;
        Engine::AssetLink<UnitCardRewardAmountService> UnitCardAmountService;
        Engine::AssetLink<HeroRewardService> HeroRewardAmountService;

        // Always std::logic_error: a plain card amount is never granted.
        void Claim(const CardRewardAmount& reward) override;
        // Random: a spell one time in five when a spell of the rarity is unlocked, else (or when no
        // spell could be chosen) a unit; Unit, Spell, Hero: that kind; Specific: null.
        std::shared_ptr<CardRewardAmount> GenerateIfNecessary(const std::shared_ptr<CardRewardAmount>& amount) override;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CardRewardAmountService>()
{
    using T = Scripts::Runtime::Rewards::CardRewardAmountService;
    return Record<T>("CardRewardAmountService")
        .Field("SellCardAmountService", &T::SellCardAmountService)
        .Field("UnitCardAmountService", &T::UnitCardAmountService)
        .Field("HeroRewardAmountService", &T::HeroRewardAmountService);
}
