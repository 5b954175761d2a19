/*
 * Shows a currency reward by counting from the balance before it to the balance now in the wallet.
 * Initialize fetches the wallet, Setup draws the icon and the earlier balance, and Play runs the
 * count. Setup subtracts the reward from the wallet's balance, so the reward must already be
 * credited by then.
 */
#include "game/RewardScreens/Effects/CurrencyRewardDetailEffect.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void CurrencyRewardDetailEffect::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Wallet = context.ServiceLocator().Get<Currencies::ICurrencyInventory>();
    }

    void CurrencyRewardDetailEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                           Scripts::Runtime::Rewards::Views::RewardPrefab*)
    {
        m_RewardAmount =
            std::dynamic_pointer_cast<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>(reward);
        const auto* currency = m_RewardAmount != nullptr ? m_RewardAmount->Currency.Get() : nullptr;
        if (currency == nullptr)
            return;
        // A currency without an icon sets a null sprite, so the icon of an earlier reward does not
        // stay on show.
        if (Engine::UI::Image* icon = CurrencyIcon.Get())
            icon->SetSprite(currency->Icon.Get() != nullptr ? currency->Icon.Get()->Sprite() : nullptr);
        const int32_t balance = m_Wallet != nullptr ? (*m_Wallet)[*currency] : 0;
        // With a balance of 150 and a reward of 50, the count starts at 100 and Play takes it to
        // 150.
        if (auto* count = StatCount.Get())
            count->SetValue(static_cast<float>(balance - m_RewardAmount->Amount()));
    }

    Engine::Task<> CurrencyRewardDetailEffect::Play(Engine::CancellationToken)
    {
        const auto* currency = m_RewardAmount != nullptr ? m_RewardAmount->Currency.Get() : nullptr;
        auto* count = StatCount.Get();
        if (currency == nullptr || count == nullptr || m_Wallet == nullptr)
            co_return;
        Engine::Task<> counting = count->AnimateScrollValueAsync(static_cast<float>((*m_Wallet)[*currency]));
        co_await counting;
    }
} // namespace Scripts::Runtime::Screens::Rewards
