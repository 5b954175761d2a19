#include "game/Popups/ChestRewardPopupTemplate.h"

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens::Popups
{
    Engine::SceneObject* BuildChestRewardPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("ChestRewardPopup");
        auto* popup = AddPopupOverCanvas<ChestRewardPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", root);
        Stretch(panel, {0.1f, 0.3f}, {0.9f, 0.7f});
        panel->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
        TemplateLabel(panel, "Caption", "Rewards", 34, {0, 0.85f}, {1, 0.98f})->SetColor({1, 0.85f, 0.3f, 1});
        popup->Message = TemplateLabel(panel, "Message", "", 22, {0.05f, 0.74f}, {0.95f, 0.85f});
        Engine::SceneObject* lines = Engine::SceneObject::Create("RewardLines", panel);
        Stretch(lines, {0.05f, 0.24f}, {0.95f, 0.74f});
        popup->RewardLines = lines;
        Engine::SceneObject* close = Engine::SceneObject::Create("Continue", panel);
        Stretch(close, {0.3f, 0.04f}, {0.7f, 0.2f});
        close->AddComponent<Engine::UI::Image>()->SetColor({0.35f, 0.45f, 0.7f, 1});
        close->AddComponent<Engine::UI::Button>()->onClick.Bind(popup, &ChestRewardPopup::Continue);
        TemplateLabel(close, "Label", "Continue", 28, {0, 0}, {1, 1});
        return root;
    }
} // namespace Scripts::Runtime::Screens::Popups
