/*
 * Builds the templates of the hub, the map and two popups in code and registers them under the
 * addresses their classes declare. Each builder creates a root with an alpha group, adds the
 * screen component and gives it that group, then hangs the visible parts below and links those the
 * screen writes to. The small helpers do the placing, and the anchors they take are fractions of
 * the direct parent. Buttons are bound to the screen component of the same tree, so that component
 * has to exist before them.
 */
#include "game/Screens/ScreenContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/CombatFinishedPopup.h"
#include "game/Screens/MapScreen.h"
#include "game/Screens/GenericZelvanPopup.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // With a zero size delta and position the object fills exactly the box between its
        // anchors. The rect is returned so that a caller can give it a fixed size instead.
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

        // Returned so that the popups can keep the text, or its owner, for changing it later.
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
            // Lets a tap on a button's caption reach the button under it.
            label->SetRaycastTarget(false);
            return label;
        }

        // A plain hub with the game's name until the hub's panels are built.
        Engine::SceneObject* BuildBattleScreen()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("BattleScreen");
            // Anchors from 0 to 1 make the hub follow the size of its parent, unlike the popups
            // below with their fixed size.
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

        // A dimmed backdrop with a panel: the result, the turns and a close button.
        Engine::SceneObject* BuildCombatFinishedPopup()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CombatFinishedPopup");
            // The reference screen's size, centred, so that the parts keep their places in the copy.
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({540, 960});
            auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
            // Black at 60 percent opacity over the whole root, which dims what is behind the
            // panel.
            root->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
            auto* popup = root->AddComponent<CombatFinishedPopup>();
            popup->m_CanvasGroup = group;
            Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", root);
            // Of the 540 by 960 root this takes 432 by about 269 units. A change of the root's
            // size scales the panel and everything in it, but not the font sizes.
            Stretch(panel, {0.1f, 0.36f}, {0.9f, 0.64f});
            panel->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
            Label(panel, "Caption", "Battle finished", 34, {0, 0.72f}, {1, 0.95f}, {1, 0.85f, 0.3f, 1});
            // Both headers use the same box, which reaches a tenth of the panel's height above its
            // top edge. The popup keeps their owners and not the texts, so either one can be
            // switched on or off as a whole.
            popup->HeaderWin = Label(panel, "HeaderWin", "Victory", 30, {0, 0.95f}, {1, 1.1f}, {1, 0.85f, 0.3f, 1})->Owner();
            popup->HeaderLose = Label(panel, "HeaderLose", "Defeat", 30, {0, 0.95f}, {1, 1.1f}, {0.8f, 0.3f, 0.3f, 1})->Owner();
            popup->PlayerName = Label(panel, "PlayerName", "", 22, {0, 0.28f}, {0.5f, 0.34f}, Engine::Color::White());
            popup->OpponentName = Label(panel, "OpponentName", "", 22, {0.5f, 0.28f}, {1, 0.34f}, Engine::Color::White());
            // These headers and the level details below are bare components with no texts linked
            // here. The null checks in their setters let them be called all the same.
            popup->PlayerPanel = Engine::SceneObject::Create("PlayerPanel", panel)->AddComponent<HeroHeader>();
            popup->OpponentPanel = Engine::SceneObject::Create("OpponentPanel", panel)->AddComponent<HeroHeader>();
            popup->PlayerHeroLevelDetails =
                Engine::SceneObject::Create("PlayerHeroLevelDetails", panel)->AddComponent<HeroLevelDetails>();
            // The link holds an address, so moving or renaming that currency asset means changing
            // it here too.
            popup->HeroExperianceRewardType =
                Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>("assets/currencies/HeroExperience");
            popup->Loses = Engine::SceneObject::Create("Loses", panel)->AddComponent<ArmyPanel>();
            popup->Rewards = Engine::SceneObject::Create("Rewards", panel)->AddComponent<BattleRewardsPanel>();
            // Left empty because the popup's setup writes the outcome here and the turn count into
            // the text below.
            popup->ResultText = Label(panel, "Result", "", 40, {0, 0.48f}, {1, 0.72f}, Engine::Color::White());
            popup->DetailText = Label(panel, "Detail", "", 26, {0, 0.32f}, {1, 0.48f}, Engine::Color::White());
            Engine::SceneObject* close = Engine::SceneObject::Create("Close", panel);
            Stretch(close, {0.3f, 0.06f}, {0.7f, 0.28f});
            // The image gives the button its visible area, since the label on it takes no taps.
            close->AddComponent<Engine::UI::Image>()->SetColor({0.35f, 0.45f, 0.7f, 1});
            close->AddComponent<Engine::UI::Button>()->onClick.Bind(popup, &CombatFinishedPopup::Close);
            Label(close, "Label", "OK", 30, {0, 0}, {1, 1}, Engine::Color::White());
            return root;
        }

        // Clear over the map, which the map's own camera draws; it hides the screens under it.
        Engine::SceneObject* BuildMapScreen()
        {
            // Has no image of its own, as a background here would cover the map.
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapScreen");
            Stretch(root, {0, 0}, {1, 1});
            auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
            root->AddComponent<MapScreen>()->m_CanvasGroup = group;
            return root;
        }

        // Returns the button unbound, so the caller must attach the click handler.
        Engine::UI::Button* PopupButton(Engine::SceneObject* parent, const char* name, const char* text,
                                        Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            object->AddComponent<Engine::UI::Image>()->SetColor(color);
            auto* button = object->AddComponent<Engine::UI::Button>();
            // Placed on the button's own object, so the caption moves and hides with it.
            Label(object, "Label", text, 30, {0, 0}, {1, 1}, Engine::Color::White());
            return button;
        }

        // A dimmed backdrop with a panel: caption, text, an icon and the yes, no and confirm buttons.
        Engine::SceneObject* BuildGenericZelvanPopup()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("GenericZelvanPopup");
            // Anchoring both corners to the centre leaves the size to the delta, so the popup
            // measures 540 by 960 whatever the parent's size.
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({540, 960});
            auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
            root->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
            auto* popup = root->AddComponent<GenericZelvanPopup>();
            popup->m_CanvasGroup = group;
            popup->m_IsTransparentScreen = true;
            Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", root);
            Stretch(panel, {0.08f, 0.34f}, {0.92f, 0.66f});
            panel->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
            popup->Caption = Label(panel, "Caption", "", 34, {0, 0.76f}, {1, 0.96f}, {1, 0.85f, 0.3f, 1});
            popup->Description =
                Label(panel, "Description", "", 26, {0.05f, 0.36f}, {0.95f, 0.74f}, Engine::Color::White());
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", panel);
            // Shares the upper part of the description's box, 0.56 to 0.74, so a long description
            // and an icon compete for the same space.
            Stretch(icon, {0.42f, 0.56f}, {0.58f, 0.74f});
            auto* iconImage = icon->AddComponent<Engine::UI::Image>();
            // A decoration, so it should not take taps.
            iconImage->SetRaycastTarget(false);
            popup->Icon = iconImage;
            const Engine::Color yes{0.3f, 0.55f, 0.3f, 1};
            const Engine::Color no{0.6f, 0.25f, 0.22f, 1};
            // Yes and No stand side by side, while the single confirm button spans 0.3 to 0.7 and
            // overlaps both. The popup therefore has to show either the pair or the single button.
            popup->YesButton = PopupButton(panel, "Yes", "Yes", {0.08f, 0.06f}, {0.46f, 0.3f}, yes);
            popup->NoButton = PopupButton(panel, "No", "No", {0.54f, 0.06f}, {0.92f, 0.3f}, no);
            popup->ConfirmButton = PopupButton(panel, "Confirm", "OK", {0.3f, 0.06f}, {0.7f, 0.3f}, yes);
            // Yes and the single confirm button share one handler, so the popup's first action
            // runs the same way in both layouts.
            popup->YesButton->onClick.Bind(popup, &GenericZelvanPopup::Confirm1ActionClick);
            popup->NoButton->onClick.Bind(popup, &GenericZelvanPopup::DeclineActionClick);
            popup->ConfirmButton->onClick.Bind(popup, &GenericZelvanPopup::Confirm1ActionClick);
            return root;
        }
    } // namespace

    // Call it before the first of these screens is shown, as they are found by the addresses
    // registered here. A new screen built in this way needs its own line in this list.
    void RegisterScreenContent()
    {
        Engine::TemplateRegistry::Register(BattleScreen::TemplateAddress, &BuildBattleScreen, true);
        Engine::TemplateRegistry::Register(CombatFinishedPopup::TemplateAddress, &BuildCombatFinishedPopup, true);
        Engine::TemplateRegistry::Register(MapScreen::TemplateAddress, &BuildMapScreen, true);
        Engine::TemplateRegistry::Register(GenericZelvanPopup::TemplateAddress, &BuildGenericZelvanPopup, true);
    }
} // namespace Scripts::Runtime::Screens
