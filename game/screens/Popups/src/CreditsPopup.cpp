/*
 * Builds the credits popup entirely in code, as a panel with a caption, the credits text and a
 * close button, and registers the builder under the popup's template address.
 */
#include "game/Popups/CreditsPopup.h"

#include "PopupParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens::Popups
{
    Engine::SceneObject* CreditsPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CreditsPopup");
        auto* popup = AddPopupOverCanvas<CreditsPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Credits", 32, {0.05f, 0.84f}, {0.95f, 0.97f})->SetColor({1, 0.85f, 0.3f, 1});
        Engine::UI::Text* credits = TemplateLabel(panel, "Text", IconsCredit, 16, {0.06f, 0.3f}, {0.94f, 0.82f});
        // The credits text is long for one line, so it wraps inside its box instead of running
        // past the panel's edges.
        credits->SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Wrap);
        // The button is bound to the popup component on the same root, so it closes the popup it
        // belongs to.
        PopupButton(panel, "Close", "Close", {0.3f, 0.06f}, {0.7f, 0.24f}, {0.35f, 0.45f, 0.7f, 1})
            ->onClick.Bind(popup, &CreditsPopup::Close);
        return root;
    }

    void CreditsPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CreditsPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
