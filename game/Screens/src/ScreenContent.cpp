#include "game/Screens/ScreenContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/MapScreen.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        Engine::UI::LayoutRect* Stretch(Engine::SceneObject* object, Engine::Vector2 anchorMin,
                                        Engine::Vector2 anchorMax)
        {
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin(anchorMin);
            rect->SetAnchorMax(anchorMax);
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
            return rect;
        }

        Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, const char* text, int size,
                                Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            auto* label = object->AddComponent<Engine::UI::Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            label->SetColor(color);
            label->SetRaycastTarget(false);
            return label;
        }

        // A plain hub with the game's name until the hub's panels are built.
        Engine::SceneObject* BuildBattleScreen()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("BattleScreen");
            Stretch(root, {0, 0}, {1, 1});
            auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
            root->AddComponent<Engine::UI::Image>()->SetColor({0.11f, 0.13f, 0.19f, 1});
            root->AddComponent<BattleScreen>()->m_CanvasGroup = group;
            auto* title = Label(root, "Title", "Zelvan", 64, {0, 0.62f}, {1, 0.78f}, {1, 0.85f, 0.3f, 1});
            title->SetFontStyle(Engine::UI::FontStyle::Bold);
            Label(root, "Subtitle", "Battle Hub", 32, {0, 0.54f}, {1, 0.62f}, Engine::Color::White());
            Engine::SceneObject* arena = Engine::SceneObject::Create("Arena", root);
            Stretch(arena, {0.2f, 0.3f}, {0.8f, 0.46f});
            arena->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
            Label(arena, "Label", "Arena", 36, {0, 0}, {1, 1}, Engine::Color::White());
            return root;
        }

        // Clear over the map, which the map's own camera draws; it hides the screens under it.
        Engine::SceneObject* BuildMapScreen()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapScreen");
            Stretch(root, {0, 0}, {1, 1});
            auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
            root->AddComponent<MapScreen>()->m_CanvasGroup = group;
            return root;
        }
    } // namespace

    void RegisterScreenContent()
    {
        Engine::TemplateRegistry::Register(BattleScreen::TemplateAddress, &BuildBattleScreen, true);
        Engine::TemplateRegistry::Register(MapScreen::TemplateAddress, &BuildMapScreen, true);
    }
} // namespace Scripts::Runtime::Screens
