/*
 * Pays out offerwall credits as one currency reward. The payment is made during setup, so the
 * claim click adds nothing more and only closes the popup. Setup also fills the label and the
 * icon, and a shared claimed flag decides whether the hide publishes the currency message for the
 * UI.
 */
#include "game/Popups/OfferwallRewardPopup.h"

#include "PopupParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Rewards/IOfferWallRewardService.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace Scripts::Runtime::Screens::Popups
{
    void OfferwallRewardPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_OfferWallRewardService = context.ServiceLocator().Get<Runtime::Rewards::IOfferWallRewardService>();
        *m_CurrencyInventory = context.ServiceLocator().Get<Runtime::Currencies::ICurrencyInventory>();
    }

    Engine::Task<> OfferwallRewardPopup::OnSetupBeforeShow()
    {
        Runtime::Rewards::IOfferWallRewardService* offerWall = *m_OfferWallRewardService;
        *m_rewardAmount = offerWall != nullptr ? offerWall->GetOfferwallCredits() : 0;
        *m_Claimed = false;
        // Amounts are 32-bit: more credits than that pay the most an amount holds, never a
        // negative one.
        const int64_t credits = std::clamp<int64_t>(*m_rewardAmount, 0, std::numeric_limits<int32_t>::max());
        *m_Reward = Korvel::Framework::Currencies::CurrencyChange{RewardCurrency, static_cast<int32_t>(credits)};
        // Shows the clamped value, the same one that is added below: 3000000000 credits read and
        // pay 2147483647, and -5 gives 0.
        if (Engine::UI::Text* amount = RewardAmount.Get())
            amount->SetText(std::to_string(m_Reward->Value));
        ShowCurrencyIcon(RewardIcon.Get(), RewardCurrency.Get());
        if (*m_CurrencyInventory != nullptr)
            (*m_CurrencyInventory)->WithReason(std::string(Reason), std::nullopt)->Add(*m_Reward);
        // Reported after the add, so the credits are still on record while the currency is being
        // granted.
        if (offerWall != nullptr)
            offerWall->CreditsConsumed();
        co_return;
    }

    void OfferwallRewardPopup::Claim()
    {
        *m_Claimed = true;
        CloseScreen();
    }

    void OfferwallRewardPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        ScreenView::OnHide(stayOnStack, isOnTop);
        // A hide that only covers the popup keeps it on the stack and publishes nothing.
        if (!stayOnStack && !*m_Claimed)
            TriggerCurrencyUIEvent();
    }

    // Sets the flag first, so a later hide does not publish the same reward again.
    void OfferwallRewardPopup::TriggerCurrencyUIEvent()
    {
        *m_Claimed = true;
        // The message carries the icon's position, or the origin when there is no icon.
        const Engine::Vector3 from =
            RewardIcon.Get() != nullptr ? RewardIcon->Owner()->GetTransform()->Position() : Engine::Vector3{};
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::CURRENCY_CHANGE_UI, &*m_Reward, from);
    }
} // namespace Scripts::Runtime::Screens::Popups
