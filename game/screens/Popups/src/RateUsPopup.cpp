/*
 * Asks the player for a store rating and reports the outcome to the rating service. Each showing
 * resets two flags and reports itself, then ends in one answer: rate, later, or leaving the stack
 * without a press, which counts as later. The click handlers and OnHide share the answered flag,
 * so the first of them to run decides and the others do nothing.
 */
#include "game/Popups/RateUsPopup.h"

#include "PopupParts.h"
#include "engine/core/SceneObject.h"
#include "game/Analytics/IZelvanRateUsService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens::Popups
{
    void RateUsPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_RateUsService = context.ServiceLocator().Get<Analytics::IZelvanRateUsService>();
    }

    // The flags are cleared for each showing; left set from an earlier one, they would make both
    // buttons ignore presses.
    Engine::Task<> RateUsPopup::OnSetupBeforeShow()
    {
        *m_Rated = false;
        *m_Answered = false;
        if (*m_RateUsService != nullptr)
            (*m_RateUsService)->Show();
        co_return;
    }

    void RateUsPopup::RateClick()
    {
        // A second press, or a press of the other button while the popup is still closing, stops
        // here.
        if (*m_Answered)
            return;
        *m_Rated = true;
        *m_Answered = true;
        // Both flags are set before this call and before CloseScreen, so the OnHide that follows
        // the closing finds an answer and does not add a Later.
        if (*m_RateUsService != nullptr)
            (*m_RateUsService)->Rate();
        CloseScreen();
    }

    void RateUsPopup::LaterClick()
    {
        if (*m_Answered)
            return;
        *m_Answered = true;
        if (*m_RateUsService != nullptr)
            (*m_RateUsService)->Later();
        CloseScreen();
    }

    // Only the hide that leaves the stack: one that covers the popup is no answer.
    void RateUsPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        // The base class hears of every hide, including one that merely covers the popup.
        ScreenView::OnHide(stayOnStack, isOnTop);
        // For example, another screen covers the popup (stayOnStack true) and nothing is reported;
        // when the popup is later removed unanswered (false), Later is sent once.
        if (stayOnStack || *m_Answered)
            return;
        *m_Answered = true;
        if (!*m_Rated && *m_RateUsService != nullptr)
            (*m_RateUsService)->Later();
    }

    Engine::SceneObject* RateUsPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("RateUsPopup");
        auto* popup = AddPopupOverCanvas<RateUsPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.34f}, {0.92f, 0.66f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Enjoying Zelvan?", 32, {0.05f, 0.78f}, {0.95f, 0.96f})
            ->SetColor({1, 0.85f, 0.3f, 1});
        Engine::UI::Text* message =
            TemplateLabel(panel, "Message", "A rating in the store helps other players find the game.", 22,
                          {0.06f, 0.36f}, {0.94f, 0.74f});
        message->SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Wrap);
        PopupButton(panel, "Rate", "Rate", {0.08f, 0.06f}, {0.46f, 0.3f}, {0.3f, 0.55f, 0.3f, 1})
            ->onClick.Bind(popup, &RateUsPopup::RateClick);
        PopupButton(panel, "Later", "Later", {0.54f, 0.06f}, {0.92f, 0.3f}, {0.35f, 0.45f, 0.7f, 1})
            ->onClick.Bind(popup, &RateUsPopup::LaterClick);
        return root;
    }
} // namespace Scripts::Runtime::Screens::Popups
