/*
 * Shows a received perk on a card that turns face up, and keeps the confirm button locked until
 * the player has had a moment to see it. OnSetupBeforeShow stores the perk and hooks the button,
 * OnShow starts the animation, and OnCleanUp removes the hook again. The animation runs on its own
 * after OnShow returns, so a counter tells it whether its showing is still the current one.
 */
#include "game/AdventureScreens/PerkReceivedPopup.h"

#include "AdventureTemplateParts.h"
#include "PerkCardTemplate.h"
#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "game/Rewards/Perk.h"

#include <utility>

namespace Scripts::Runtime::AdventureScreens
{
    Engine::Task<> PerkReceivedPopup::OnSetupBeforeShow(PerkReceivedPopupData data)
    {
        if (Engine::UI::Button* confirm = m_ConfirmButton.Get())
            confirm->onClick.AddListener(Engine::Delegate<void()>(this, &PerkReceivedPopup::OnConfirmButtonClicked));
        m_Perk = std::move(data.Perk);
        co_return;
    }

    void PerkReceivedPopup::OnShow(bool)
    {
        if (Engine::UI::Button* confirm = m_ConfirmButton.Get())
            confirm->SetInteractable(false);
        // Each showing gets its own number. If the popup is shown again during the delay, the
        // first animation wakes with 1 while the counter stands at 2, and it leaves the button to
        // the second.
        AnimateShowPerk(++m_Showing).Forget();
    }

    void PerkReceivedPopup::OnCleanUp()
    {
        // The delegate must name the same object and method as the one added in OnSetupBeforeShow,
        // or the listener would stay on the button.
        if (Engine::UI::Button* confirm = m_ConfirmButton.Get())
            confirm->onClick.RemoveListener(Engine::Delegate<void()>(this, &PerkReceivedPopup::OnConfirmButtonClicked));
    }

    Engine::Task<> PerkReceivedPopup::AnimateShowPerk(uint64_t showing)
    {
        if (AdventurePerkVisualAnimated* card = m_AdventurePerkVisual.Get())
            card->ResetAnim();
        co_await Engine::EndOfFrame();
        // The card is fetched again after the wait, because the reference may no longer resolve
        // once a frame has passed.
        if (AdventurePerkVisualAnimated* card = m_AdventurePerkVisual.Get())
        {
            // Setup comes before Uncover so that the turning card already carries the right perk.
            if (m_Perk != nullptr)
                card->Setup(*m_Perk);
            card->Ready();
            card->Uncover();
        }
        co_await Engine::Delay(1.0);
        if (showing != m_Showing)
            co_return;
        if (Engine::UI::Button* confirm = m_ConfirmButton.Get())
            confirm->SetInteractable(true);
    }

    Engine::SceneObject* PerkReceivedPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("PerkReceivedPopup");
        auto* popup = Screens::AddPopupOverCanvas<PerkReceivedPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            Screens::TemplateBox(root, "Panel", {0.12f, 0.3f}, {0.88f, 0.7f}, TemplateParts::PanelColor)->Owner();
        Screens::TemplateLabel(panel, "Caption", "Perk found", 34, {0, 0.84f}, {1, 0.97f})
            ->SetColor(TemplateParts::Gold);
        popup->m_AdventurePerkVisual = BuildPerkCard(panel, "Perk", {0.3f, 0.26f}, {0.7f, 0.82f});
        popup->m_ConfirmButton =
            TemplateParts::Button(panel, "Confirm", "Take", {0.3f, 0.05f}, {0.7f, 0.2f}, TemplateParts::Yes);
        return root;
    }
} // namespace Scripts::Runtime::AdventureScreens
