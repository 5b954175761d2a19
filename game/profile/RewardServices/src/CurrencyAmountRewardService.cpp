/*
 * Rolls the size of a currency reward and later adds it to the player's wallet. Generation needs
 * no wallet, but Claim does, so Initialize must run before a claim.
 */
#include "game/RewardServices/CurrencyAmountRewardService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Generators/RewardRandom.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"

namespace Scripts::Runtime::Rewards
{
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;

    void CurrencyAmountRewardService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Wallet = context.ServiceLocator().Get<Currencies::ICurrencyInventory>();
    }

    void CurrencyAmountRewardService::Claim(const CurrencyRewardAmount& reward)
    {
        const auto* currency = reward.Currency.Get();
        // Checked ahead of the wallet, so a reward without a currency is logged and dropped even
        // when no wallet is registered.
        if (currency == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CurrencyAmountRewardService>().Warning(
                "A currency reward without a currency grants nothing: {0}", reward.ToString());
            return;
        }
        // Throws instead of returning, so a valid reward can't vanish unnoticed.
        if (m_Wallet == nullptr)
            throw std::logic_error("Currency rewards need the wallet (ICurrencyInventory), which is not registered.");
        // Pays the amount already stored in the reward; nothing is rolled at this point.
        m_Wallet->WithReason("reward", std::nullopt)->Add(*currency, reward.Amount());
    }

    std::shared_ptr<CurrencyRewardAmount> CurrencyAmountRewardService::GenerateIfNecessary(
        const std::shared_ptr<CurrencyRewardAmount>& amount)
    {
        // Writes the roll into the caller's own object. A second call rolls again and replaces the
        // first result, so an amount that has been shown to the player should not be generated
        // twice.
        if (amount != nullptr)
            amount->SetAmount(Korvel::Framework::MetaRewards::Generators::RangeInclusive(nullptr, amount->MinAmount,
                                                                                         amount->MaxAmount));
        return amount;
    }
} // namespace Scripts::Runtime::Rewards
