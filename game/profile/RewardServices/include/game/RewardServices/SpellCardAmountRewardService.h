#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaRewards/Services/ScriptableRewardAmountService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardServices/CardAmountServiceKinds.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include <memory>

namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}
namespace Scripts::Runtime::Rewards
{
    // Completes and grants spell card amounts.
    class SpellCardAmountRewardService final
        : public Engine::DataAssetOf<
              SpellCardAmountRewardService,
              Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<SpellCardRewardAmount>>,
          public ISpellCardAmountRewardService
    {
        using Service = Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<SpellCardRewardAmount>;

    public:
        ENGINE_DECLARE_BASES(SpellCardAmountRewardService, Service, ISpellCardAmountRewardService);

        using Service::Claim;
        using Service::GenerateIfNecessary;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void Claim(const SpellCardRewardAmount& reward) override;
        // Picks an unlocked card that is not maxed, of the rarity (else of the highest lower
        // rarity, else any), and cuts the count to what the card can still take.
        std::shared_ptr<SpellCardRewardAmount> GenerateIfNecessary(
            const std::shared_ptr<SpellCardRewardAmount>& amount) override;

        // Whether some unlocked spell card, maxed or not, has the rarity.
        bool HasCardToChose(const Korvel::Framework::MetaCards::GameCardRarity& rarity);

    private:
        Spells::IZelvanSpellCardService* m_Cards = nullptr;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::SpellCardAmountRewardService>()
{
    return Record<Scripts::Runtime::Rewards::SpellCardAmountRewardService>("SpellCardAmountRewardService");
}
