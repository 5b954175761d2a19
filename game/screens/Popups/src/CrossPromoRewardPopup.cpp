/*
 * Thanks the player with a currency reward and announces it on the currency UI channel, so that
 * the change can be shown starting from the reward icon. Setup stores the reward and clears the
 * claimed mark; the announcement sets the mark, and OnHide makes it if it hasn't been made yet.
 */
#include "game/Popups/CrossPromoRewardPopup.h"

#include "PopupParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Screens/TemplateLayout.h"

#include <string>

namespace Scripts::Runtime::Screens::Popups
{
    Engine::Task<> CrossPromoRewardPopup::OnSetupBeforeShow(Analytics::ZelvanCrossPromoItem promoItem)
    {
        *m_Claimed = false;
        *m_Reward = Korvel::Framework::Currencies::CurrencyChange{RewardCurrency, promoItem.Config.GemsReward};
        // The amount always gets a plus sign: a GemsReward of 50 reads "+50".
        if (Engine::UI::Text* amount = RewardAmount.Get())
            amount->SetText("+" + std::to_string(m_Reward->Value));
        ShowCurrencyIcon(RewardIcon.Get(), RewardCurrency.Get());
        co_return;
    }

    void CrossPromoRewardPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        ScreenView::OnHide(stayOnStack, isOnTop);
        // Leaving the popup without claiming must still announce the reward. Being covered by
        // another screen doesn't count as leaving.
        if (!stayOnStack && !*m_Claimed)
            TriggerCurrencyUIEvent();
    }

    // Marks the reward as claimed before publishing, so if a receiver closes the popup, OnHide
    // doesn't announce it a second time.
    void CrossPromoRewardPopup::TriggerCurrencyUIEvent()
    {
        *m_Claimed = true;
        // Without an icon the start point falls back to the zero vector.
        const Engine::Vector3 from =
            RewardIcon.Get() != nullptr ? RewardIcon->Owner()->GetTransform()->Position() : Engine::Vector3{};
        // Receivers get a pointer into this popup, and the next setup overwrites the value behind
        // it.
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::CURRENCY_CHANGE_UI, &*m_Reward, from);
    }

    Engine::SceneObject* CrossPromoRewardPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CrossPromoRewardPopup");
        auto* popup = AddPopupOverCanvas<CrossPromoRewardPopup>(root);
        popup->m_IsTransparentScreen = true;
        popup->RewardCurrency =
            Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>("assets/currencies/Gems");
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.34f}, {0.92f, 0.66f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Thanks for trying our game!", 24, {0.05f, 0.8f}, {0.95f, 0.96f})
            ->SetColor({1, 0.85f, 0.3f, 1});
        Engine::SceneObject* icon = Engine::SceneObject::Create("RewardIcon", panel);
        Stretch(icon, {0.2f, 0.4f}, {0.4f, 0.74f});
        auto* image = icon->AddComponent<Engine::UI::Image>();
        // The icon is only a picture, so it must not catch taps.
        image->SetRaycastTarget(false);
        popup->RewardIcon = image;
        popup->RewardAmount = TemplateLabel(panel, "Amount", "", 30, {0.44f, 0.4f}, {0.8f, 0.74f});
        PopupButton(panel, "Claim", "Claim", {0.3f, 0.06f}, {0.7f, 0.3f}, {0.3f, 0.55f, 0.3f, 1})
            ->onClick.Bind(popup, &CrossPromoRewardPopup::Claim);
        return root;
    }
} // namespace Scripts::Runtime::Screens::Popups
