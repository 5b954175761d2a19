/*
 * Asks a yes-or-no question and runs the caller's action on yes. The action arrives with the show
 * data and is given up by either answer, so it runs at most once per showing. BuildTemplate lays
 * the popup out and binds its two buttons to the two answers.
 */
#include "game/AdventureScreens/AdventureFinishedPopup.h"

#include "AdventureTemplateParts.h"
#include "engine/core/SceneObject.h"
#include "game/Screens/TemplateLayout.h"

#include <utility>

namespace Scripts::Runtime::AdventureScreens
{
    Engine::Task<> AdventureFinishedPopup::OnSetupBeforeShow(AdventureFinishedPopupData data)
    {
        m_OnConfirmed = std::move(data.OnConfirmed);
        co_return;
    }

    void AdventureFinishedPopup::Confirm()
    {
        // Taken first: the action may close screens, this one included.
        std::function<void()> confirmed = std::exchange(m_OnConfirmed, nullptr);
        if (confirmed)
            confirmed();
        CloseScreen();
    }

    // The action is dropped without being run, which also releases whatever it captured.
    void AdventureFinishedPopup::Decline()
    {
        m_OnConfirmed = nullptr;
        CloseScreen();
    }

    Engine::SceneObject* AdventureFinishedPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("AdventureFinishedPopup");
        auto* popup = Screens::AddPopupOverCanvas<AdventureFinishedPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            Screens::TemplateBox(root, "Panel", {0.08f, 0.36f}, {0.92f, 0.64f}, TemplateParts::PanelColor)->Owner();
        Screens::TemplateLabel(panel, "Caption", "Adventure complete", 34, {0, 0.72f}, {1, 0.94f})
            ->SetColor(TemplateParts::Gold);
        Screens::TemplateLabel(panel, "Description", "End this adventure and return to the hub?", 24, {0.05f, 0.4f},
                               {0.95f, 0.7f});
        // Positions are fractions of the panel: this button spans 0.08 to 0.46 and its neighbour
        // 0.54 to 0.92, so both are 0.38 wide with a gap of 0.08.
        popup->ConfirmButton =
            TemplateParts::Button(panel, "Confirm", "End", {0.08f, 0.08f}, {0.46f, 0.32f}, TemplateParts::Yes);
        popup->DeclineButton =
            TemplateParts::Button(panel, "Decline", "Stay", {0.54f, 0.08f}, {0.92f, 0.32f}, TemplateParts::No);
        popup->ConfirmButton.Get()->onClick.Bind(popup, &AdventureFinishedPopup::Confirm);
        popup->DeclineButton.Get()->onClick.Bind(popup, &AdventureFinishedPopup::Decline);
        return root;
    }
} // namespace Scripts::Runtime::AdventureScreens
