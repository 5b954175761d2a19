/*
 * Declares the service that applies a card upgrade as a reward. The amount must already say which
 * card it concerns, since generation passes it through untouched and picks nothing. The real work
 * sits in Claim, which needs the player database pointer and so has to come after Initialize.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Services/ScriptableRewardAmountService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include <memory>

namespace Scripts::Runtime::Cards::Units
{
    class IUnitCardsPlayerDatabase;
}
namespace Scripts::Runtime::Rewards
{
    // Grants card upgrades.
    class UpgradeCardRewardAmountService final
        : public Engine::DataAssetOf<
              UpgradeCardRewardAmountService,
              Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<UpgradeCardRewardAmount>>,
          public Boothstrap::IInitializableContext
    {
        using Service = Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<UpgradeCardRewardAmount>;

    public:
        ENGINE_DECLARE_BASES(UpgradeCardRewardAmountService, Service, Boothstrap::IInitializableContext);

        using Service::Claim;
        using Service::GenerateIfNecessary;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Raises the card to its next variant, adding one copy first when it is not owned.
        void Claim(const UpgradeCardRewardAmount& reward) override;
        // Hands back the very pointer it was given, null included, so caller and result share one
        // object. Unlike the unit, spell and hero services, it makes no random draw here.
        std::shared_ptr<UpgradeCardRewardAmount> GenerateIfNecessary(
            const std::shared_ptr<UpgradeCardRewardAmount>& amount) override
        {
            return amount;
        }

    private:
        // Null until Initialize, and not owned by this class.
        Cards::Units::IUnitCardsPlayerDatabase* m_Database = nullptr;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::UpgradeCardRewardAmountService>()
{
    // Registered by name alone, with no designer fields.
    return Record<Scripts::Runtime::Rewards::UpgradeCardRewardAmountService>("UpgradeCardRewardAmountService");
}
