/*
 * Builds the victory screen of a dungeon in code: a tinted panel with a caption and a single
 * button, whose click calls Claim on the screen component added to the same root.
 */
#include "game/Popups/DungeonFinishClaimScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens
{
    Engine::SceneObject* BuildDungeonFinishClaimScreen()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("DungeonFinishClaimScreen");
        auto* screen = AddPopupOverCanvas<DungeonFinishClaimScreen>(root);
        screen->m_IsTransparentScreen = true;
        Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", root);
        Stretch(panel, {0.1f, 0.35f}, {0.9f, 0.65f});
        panel->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
        TemplateLabel(panel, "Caption", "Victory!", 34, {0, 0.55f}, {1, 0.95f});
        Engine::SceneObject* claim = Engine::SceneObject::Create("Claim", panel);
        // Corners are fractions of the parent, here the panel and not the root: 0.3 to 0.7 gives
        // the button 40% of the panel's width.
        Stretch(claim, {0.3f, 0.08f}, {0.7f, 0.4f});
        claim->AddComponent<Engine::UI::Image>()->SetColor({0.3f, 0.55f, 0.3f, 1});
        claim->AddComponent<Engine::UI::Button>()->onClick.Bind(screen, &DungeonFinishClaimScreen::Claim);
        TemplateLabel(claim, "Label", "Claim", 28);
        return root;
    }
} // namespace Scripts::Runtime::Screens
