/*
 * Builds the template of a victory popup in code: a panel in the middle of the root, with a
 * caption above and a claim button below that calls the screen's Claim. Positions are anchor
 * fractions of the direct parent, so moving or resizing the panel carries the caption and the
 * button with it.
 */
#include "game/Screens/DungeonFinishClaimScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // Fills the whole parent, so the caller places the text by placing the parent object.
        void Label(Engine::SceneObject* parent, const char* name, const char* text, int size)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, {0, 0}, {1, 1});
            auto* label = object->AddComponent<Engine::UI::Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            label->SetColor(Engine::Color::White());
            // Keeps the text from taking the tap meant for the button image behind it.
            label->SetRaycastTarget(false);
        }
    } // namespace

    Engine::SceneObject* BuildDungeonFinishClaimScreen()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("DungeonFinishClaimScreen");
        auto* screen = AddPopupOverCanvas<DungeonFinishClaimScreen>(root);
        screen->m_IsTransparentScreen = true;
        Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", root);
        Stretch(panel, {0.1f, 0.35f}, {0.9f, 0.65f});
        panel->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
        Engine::SceneObject* caption = Engine::SceneObject::Create("Caption", panel);
        Stretch(caption, {0, 0.55f}, {1, 0.95f});
        Label(caption, "Label", "Victory!", 34);
        Engine::SceneObject* claim = Engine::SceneObject::Create("Claim", panel);
        // These fractions are of the panel: 0.3 to 0.7 is 40 percent of a panel that spans 80
        // percent of the root, so the button is 32 percent of the root's width.
        Stretch(claim, {0.3f, 0.08f}, {0.7f, 0.4f});
        claim->AddComponent<Engine::UI::Image>()->SetColor({0.3f, 0.55f, 0.3f, 1});
        claim->AddComponent<Engine::UI::Button>()->onClick.Bind(screen, &DungeonFinishClaimScreen::Claim);
        Label(claim, "Label", "Claim", 28);
        return root;
    }
} // namespace Scripts::Runtime::Screens
