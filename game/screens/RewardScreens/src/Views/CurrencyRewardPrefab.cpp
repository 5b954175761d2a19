/*
 * Presents a currency reward and, when claimed, announces the gain to the interface. SetupDetails
 * keeps the amount for Claim, which publishes a currency change together with the icon's position
 * and then waits.
 */
#include "game/RewardScreens/Views/CurrencyRewardPrefab.h"

#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/Events/ChannelId.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::Screens::Rewards
{
    std::string CurrencyRewardPrefab::ValueLabel(int32_t amount)
    {
        // An amount of 250 becomes "+250".
        return Engine::Text::Format("+{0}", {amount});
    }

    void CurrencyRewardPrefab::SetupDetails(const IRewardAmount& reward)
    {
        auto* amount = dynamic_cast<const Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount*>(&reward);
        // Taken from Reward() rather than the parameter, because Claim runs later and needs shared
        // ownership. Any other reward type gives null, and Claim then publishes nothing.
        m_Amount = std::dynamic_pointer_cast<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>(Reward());
        auto* detail = RewardDetail.Get();
        if (detail == nullptr || amount == nullptr)
            return;
        const auto* currency = amount->Currency.Get();
        // Named as well as pictured: a bare amount does not say what was won.
        detail->SetDetails(currency != nullptr ? currency->GetCaption() : "", ValueLabel(amount->Amount()),
                           currency != nullptr && currency->Icon.Get() != nullptr ? currency->Icon.Get()->Sprite()
                                                                                  : nullptr);
    }

    void CurrencyRewardPrefab::SetupDetails(const IRewardPreview& preview)
    {
        if (auto* detail = RewardDetail.Get())
            detail->SetDetails("", preview.RewardName(), preview.ItemIcon());
    }

    Engine::Task<> CurrencyRewardPrefab::Claim()
    {
        if (m_Amount != nullptr)
        {
            Korvel::Framework::Currencies::CurrencyChange change;
            change.Currency = m_Amount->Currency;
            change.Value = m_Amount->Amount();
            // Stays at the origin when there is no icon to start from.
            Engine::Vector3 from{};
            if (auto* detail = RewardDetail.Get(); detail != nullptr && detail->RewardIcon.Get() != nullptr)
                from = detail->RewardIcon->Owner()->GetTransform()->Position();
            // The message carries a pointer to a local that ends with this block, so a receiver
            // that needs the change later has to copy it.
            Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI, &change,
                                                       from);
        }
        // The wait takes place even if nothing was published, so a claim has the same length
        // either way.
        Engine::Task<> wait = Utils::TaskHelper::DelayUnScaled(ClaimSeconds);
        co_await wait;
    }
} // namespace Scripts::Runtime::Screens::Rewards
