/*
 * Plugs currency amounts into the reward service scheme: an amount is first completed by a random
 * draw, then paid into the player's wallet. Completing and claiming are separate calls. The using
 * declarations keep the base class overloads of both names visible, which the overrides would
 * otherwise hide.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/Services/ScriptableRewardAmountService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include <memory>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Rewards
{
    // Completes and grants currency amounts.
    class CurrencyAmountRewardService final
        : public Engine::DataAssetOf<CurrencyAmountRewardService,
                                     Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<
                                         Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>>,
          public Boothstrap::IInitializableContext
    {
        using Service = Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<
            Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>;

    public:
        ENGINE_DECLARE_BASES(CurrencyAmountRewardService, Service, Boothstrap::IInitializableContext);

        using Service::Claim;
        using Service::GenerateIfNecessary;

        // Must run before the first Claim, since m_Wallet is null until then.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Into the wallet, for the reason "reward"; an amount without a currency grants nothing.
        void Claim(const Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount& reward) override;
        // Draws the amount from MinAmount to MaxAmount, both included.
        std::shared_ptr<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount> GenerateIfNecessary(
            const std::shared_ptr<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>& amount) override;

    private:
        // Borrowed, not owned: nothing here deletes it, so the wallet must outlive its use by this
        // service.
        Currencies::ICurrencyInventory* m_Wallet = nullptr;
    };
} // namespace Scripts::Runtime::Rewards

// Specializes an Engine template, so it stands outside the game's namespaces. The return type is
// deduced, so users need this definition in the header.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CurrencyAmountRewardService>()
{
    // Names the type without fields, as the asset has no designer settings. A new one would need
    // its own Field entry, as in CardRewardAmountService.
    return Record<Scripts::Runtime::Rewards::CurrencyAmountRewardService>("CurrencyAmountRewardService");
}
