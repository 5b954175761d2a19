/*
 * Builds the popup shown before a battle entirely in code, as a tree of scene objects whose
 * components are linked through their public fields. BuildPreFightPopup makes the root, adds the
 * popup component to it and fills the sections from top to bottom, storing each finished part in a
 * popup field and binding button clicks to the popup or to a picker. Small helpers place an object
 * by anchors and give it an image, a text or a button. Cards, rule rows and hero choices are made
 * as templates and handed to panels through their Prefab or CardPrefab fields. Names, counts and
 * costs are left blank here. RegisterPreFightPopupContent gives the builder to the template
 * registry under the popup's address.
 */
#include "game/PreFightPopup/PreFightPopupContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/CardWidgets/RarityFrame.h"
#include "game/CombatModificators/CombatModificatorView.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/CombatModificators/UnitTemplateStackDisplay.h"
#include "game/PreFightPopup/ArmyHealingPanelTemplate.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/Prefabs/UnitArmyCardPanel.h"
#include "game/Prefabs/UnitCardSelector.h"
#include "game/RewardScreens/BattleRewardsPanelTemplate.h"
#include "game/Screens/TemplateLayout.h"

#include <string>

namespace Scripts::Screens::Popups
{
    namespace
    {
        using Engine::Color;
        using Engine::SceneObject;
        using Engine::Vector2;
        namespace UI = Engine::UI;
        namespace Prefabs = Scripts::UI::Prefabs;
        using Scripts::Runtime::Screens::AddPopupOverCanvas;
        using Scripts::Runtime::Screens::HeroCardPrefab;
        using Scripts::Runtime::Screens::Stretch;
        using SlotBase = Prefabs::CardSlot<Prefabs::UnitStackCardPrefab, Scripts::Runtime::Player::ArmyStackCard>;

        // Sets both how many hero army slots are made and how wide each one is. The unit picker's
        // grid has a column count of its own, so a change here does not reach it.
        constexpr int SlotCount = 5;
        // Colours are red, green, blue and alpha from 0 to 1. The panel is the lighter backdrop,
        // and boxes lying on it use the darker shade so that they stand out.
        constexpr Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        constexpr Color BoxColor{0.14f, 0.17f, 0.24f, 1};
        constexpr Color Gold{1, 0.85f, 0.3f, 1};
        // Must agree with the size that StackCardTemplate writes out as numbers, since the
        // picker's grid uses this value for cells that hold those cards.
        constexpr Vector2 PickerCardSize{82, 104};
        constexpr Vector2 HeroChoiceSize{120, 180};

        // Anchors are fractions of the parent's rectangle, with y growing upwards: {0, 0} to {1,
        // 1} fills the parent, and {0, 0.92} to {1, 0.99} is a strip near its top. No picture is
        // set, so the image shows as a flat patch of the given colour.
        SceneObject* Box(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color color)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            object->AddComponent<UI::Image>()->SetColor(color);
            return object;
        }

        // Makes a centred text on an object of its own. Callers that need to change the words
        // later keep the returned pointer in a component field, often passing an empty string for
        // now.
        UI::Text* Label(SceneObject* parent, const char* name, const std::string& text, int size, Vector2 anchorMin,
                        Vector2 anchorMax, Color color = Color::White())
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            auto* label = object->AddComponent<UI::Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetAlignment(UI::TextAnchor::MiddleCenter);
            label->SetColor(color);
            // Labels lie on top of buttons and cards, and would otherwise take the touch meant for
            // the control below.
            label->SetRaycastTarget(false);
            return label;
        }

        // The returned button does nothing until the caller binds onClick. Its caption is a child,
        // so it moves and hides together with the button.
        UI::Button* Button(SceneObject* parent, const char* name, const char* text, Vector2 anchorMin,
                           Vector2 anchorMax, Color color)
        {
            SceneObject* object = Box(parent, name, anchorMin, anchorMax, color);
            auto* button = object->AddComponent<UI::Button>();
            Label(object, "Label", text, 26, {0, 0}, {1, 1});
            return button;
        }

        // A list of the battle's rules, one row each from the top: the rule's caption on a plate
        // in the colour of a bonus or a penalty, its icons at the ends. Captions bring their own
        // text colours, so the plate carries the tint. Rows past the room are cut off.
        Scripts::UI::CombatModificators::CombatModifiersPanel* ModifiersPanel(SceneObject* parent, const char* name,
                                                                              Vector2 anchorMin, Vector2 anchorMax)
        {
            namespace Views = Scripts::UI::CombatModificators;
            // With the spacing of 1, each further row takes 15 units. On a stack card 104 high the
            // list gets 0.3 of the height, about 31 units, so two rows (14 + 1 + 14 = 29) fit and
            // a third is cut away.
            constexpr float RowHeight = 14;
            SceneObject* list = SceneObject::Create(name, parent);
            Stretch(list, anchorMin, anchorMax);
            list->AddComponent<UI::RectMask>();
            auto* rows = list->AddComponent<UI::VerticalLayout>();
            rows->SetSpacing(1);
            rows->SetChildAlignment(UI::TextAnchor::UpperCenter);
            // Rows take the full width of the list, but their height comes from their own
            // preferred height. Without force expansion, a single rule stays a thin strip at the
            // top instead of filling the whole list.
            rows->SetChildControlWidth(true);
            rows->SetChildControlHeight(true);
            rows->SetChildForceExpandWidth(true);
            rows->SetChildForceExpandHeight(false);
            auto* panel = list->AddComponent<Views::CombatModifiersPanel>();
            // The content is the very object that carries the mask and the layout, so rows put
            // into it are both stacked and clipped.
            panel->PanelContent = list;

            SceneObject* row = SceneObject::CreateTemplate("Modifier");
            // The lower and upper anchors share the same y, so the anchors give no height and the
            // size delta supplies all of it. The width follows the parent.
            Stretch(row, {0, 0}, {1, 0})->SetSizeDelta({0, RowHeight});
            // The vertical layout sizes rows from this value, so it has to match the height set on
            // the rectangle. Both use RowHeight for that reason.
            row->AddComponent<UI::LayoutElement>()->SetPreferredHeight(RowHeight);
            auto* plate = row->AddComponent<UI::Image>();
            plate->SetColor({0.3f, 0.3f, 0.34f, 0.9f});
            plate->SetRaycastTarget(false);
            auto* view = row->AddComponent<Views::CombatModificatorView>();
            // The row object is the one listed for colouring because it holds the plate image. The
            // grey set above is only the starting tint.
            view->ColoriseObjects = {Scripts::UI::ColoredObject(row)};
            view->PositiveColor = {0.35f, 0.7f, 0.35f, 0.95f};
            view->NegativeColor = {0.85f, 0.35f, 0.3f, 0.95f};
            // The two icon areas take 19% of the width each, at the left and right ends. The
            // description is stretched over the whole row and centred, so only long captions come
            // near the icons.
            SceneObject* icons = SceneObject::Create("Icons", row);
            Stretch(icons, {0.01f, 0.05f}, {0.2f, 0.95f});
            view->GraphicVisuals = icons;
            SceneObject* textIcons = SceneObject::Create("TextIcons", row);
            Stretch(textIcons, {0.8f, 0.05f}, {0.99f, 0.95f});
            view->TextReplacementGraphicVisuals = textIcons;
            SceneObject* overlays = SceneObject::Create("Overlays", row);
            Stretch(overlays, {0, 0}, {1, 1});
            view->Overlays = overlays;
            view->Description = Label(row, "Description", "", 11, {0, 0}, {1, 1});
            // A second template, for one icon. It fills whatever parent it is put in, and keeping
            // the aspect stops a square picture from being pulled wide in the flat icon areas.
            SceneObject* icon = SceneObject::CreateTemplate("Icon");
            Stretch(icon, {0, 0}, {1, 1});
            auto* iconImage = icon->AddComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            view->ModificationIcon = iconImage;
            panel->Prefab = view;
            return panel;
        }

        // A unit stack card: its name, creatures, power and healing time, the battle's rules on
        // its unit, dimmed when barred.
        Prefabs::UnitStackCardPrefab* StackCardTemplate()
        {
            // Each call makes a separate template. HeroArmyPanel and UnitPicker call it once each,
            // so the slots and the picker share this layout but not the same template object.
            SceneObject* root = SceneObject::CreateTemplate("UnitStackCard");
            // A slot's size, so that the parts keep their places when the slot stretches the copy.
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({82, 104});
            constexpr Color Face{0.32f, 0.4f, 0.55f, 1};
            root->AddComponent<UI::Image>()->SetColor(Face);
            auto* card = root->AddComponent<Prefabs::UnitStackCardPrefab>();
            auto* header = root->AddComponent<Scripts::Runtime::Screens::GameCardHeader>();
            header->RarityComponents = Scripts::Runtime::Screens::AddRarityFrame(root, Face);
            card->CardDetails = header;
            auto* button = root->AddComponent<UI::Button>();
            // The cast turns the card into the class named in the member pointer, so that both
            // arguments of Bind speak of one type.
            button->onClick.Bind(static_cast<Prefabs::ConcreteCardPrefab*>(card), &Prefabs::ConcreteCardPrefab::Click);
            card->CardButton = button;
            card->NameText = Label(root, "Name", "", 15, {0, 0.76f}, {1, 0.98f});
            SceneObject* icon = Box(root, "Icon", {0.22f, 0.44f}, {0.78f, 0.76f}, {1, 1, 1, 1});
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            // No picture is set yet and the tint is white, so an active icon would show as a blank
            // white patch. Whatever fills the card has to set the picture and switch the object
            // on.
            icon->SetActive(false);
            card->IconImage = iconImage;
            card->CountText = Label(root, "Count", "", 16, {0, 0.21f}, {1, 0.44f}, Gold);
            card->PowerText = Label(root, "Power", "", 14, {0, 0.02f}, {1, 0.22f}, {0.75f, 0.85f, 1, 1});
            // The negative lower anchor hangs this text below the card. At a height of 104 it runs
            // from about 2 units above the bottom edge to about 31 below it.
            card->HealingText = Label(root, "Healing", "", 14, {0, -0.3f}, {1, 0.02f}, {0.6f, 1, 0.6f, 1});
            // Under the name, over the upper part of the icon.
            card->CombatModifiers = ModifiersPanel(root, "CombatModifiers", {0.04f, 0.45f}, {0.96f, 0.75f});
            // In the picker: the unit already leads the hero's army.
            SceneObject* inArmy = Box(root, "InArmy", {0, 0}, {1, 1}, {0, 0, 0, 0.55f});
            // The shade only marks the card; touches still reach the card's button underneath.
            inArmy->GetComponent<UI::Image>()->SetRaycastTarget(false);
            Label(inArmy, "Label", "In army", 14, {0, 0.4f}, {1, 0.6f}, Gold);
            inArmy->SetActive(false);
            card->InArmyOverlay = inArmy;
            // Added last so that it covers every other part of the card, the army mark included.
            SceneObject* disabled = Box(root, "Disabled", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
            disabled->SetActive(false);
            card->DisabledOverlay = disabled;
            return card;
        }

        // Lays out the row of slots and gives the panel a card template, but puts no cards in.
        // Each slot starts as an unlocked, empty box with a plus sign.
        Prefabs::HeroArmyCardsPanel* HeroArmyPanel(SceneObject* parent)
        {
            SceneObject* row = SceneObject::Create("HeroArmy", parent);
            Stretch(row, {0.03f, 0.4f}, {0.97f, 0.53f});
            auto* panel = row->AddComponent<Prefabs::HeroArmyCardsPanel>();
            panel->CardPrefab = StackCardTemplate();
            const float width = 1.0f / SlotCount;
            for (int i = 0; i < SlotCount; ++i)
            {
                // Each slot gets a fifth of the row, less 0.01 on either side. Slot 2 has left =
                // 0.4 and spans 0.41 to 0.59, which leaves gaps of 0.02 between neighbours.
                const float left = i * width;
                SceneObject* object = Box(row, ("Slot" + std::to_string(i)).c_str(), {left + 0.01f, 0},
                                          {left + width - 0.01f, 1}, BoxColor);
                auto* slot = object->AddComponent<Prefabs::HeroArmyCardSlot>();
                // OnEmptyClick is named through the slot's base class template, so the slot is
                // cast to that same base for the binding.
                object->AddComponent<UI::Button>()->onClick.Bind(static_cast<SlotBase*>(slot), &SlotBase::OnEmptyClick);
                Label(object, "Empty", "+", 40, {0, 0}, {1, 1}, {0.5f, 0.55f, 0.65f, 1});
                // Created after the plus sign in order to cover it. The rank text is a child of
                // this cover, so switching the one object shows or hides both.
                SceneObject* locked = Box(object, "Locked", {0, 0}, {1, 1}, {0.08f, 0.08f, 0.1f, 1});
                slot->LockedBackground = locked->GetComponent<UI::Image>();
                slot->LockedText = Label(locked, "Rank", "", 22, {0, 0}, {1, 1}, {0.7f, 0.7f, 0.7f, 1});
                locked->SetActive(false);
                // Slots are added from left to right, so an index in this list is also the
                // position on screen.
                panel->Slots.emplace_back(slot);
            }
            return panel;
        }

        // An enemy stack: its portrait and creatures, with the battle's rules for its unit along its top.
        Scripts::UI::CombatModificators::UnitTemplateStackDisplay* OpponentStackTemplate()
        {
            auto* display = SceneObject::CreateTemplate("OpponentStack")
                                ->AddComponent<Scripts::UI::CombatModificators::UnitTemplateStackDisplay>();
            // The display's own parts are built first, then the rules list is added to the same
            // object, so the list comes after them and lies over the top 28% of the stack.
            Scripts::Runtime::Screens::BuildUnitStackDisplay(display, 52);
            display->CombatModifiers = ModifiersPanel(display->Owner(), "CombatModifiers", {0, 0.72f}, {1, 1});
            return display;
        }

        // The unit picker under the hero's slots, so that the chosen slot stays in sight with its
        // mark: the army's cards in a scrolled grid, the empty-slot card last.
        Prefabs::UnitCardSelector* UnitPicker(SceneObject* root)
        {
            // The top edge is chosen to clear the hero's slots. The panel covers 0.08 to 0.92 of
            // the root and the slots begin at 0.4 of the panel, which is 0.08 + 0.4 * 0.84 = 0.416
            // of the root, just above 0.41. Moving the slots or the panel means moving this too.
            SceneObject* object = Box(root, "UnitSelector", {0.04f, 0.1f}, {0.96f, 0.41f}, {0.1f, 0.12f, 0.17f, 0.97f});
            auto* picker = object->AddComponent<Prefabs::UnitCardSelector>();
            Label(object, "Title", "Choose a unit", 24, {0.04f, 0.88f}, {0.84f, 0.99f}, Gold);
            Button(object, "Close", "X", {0.88f, 0.88f}, {0.98f, 0.99f}, {0.6f, 0.25f, 0.22f, 1})
                ->onClick.Bind(picker, &Prefabs::UnitCardSelector::Hide);

            SceneObject* content =
                Scripts::Runtime::Screens::TemplateScroller(object, "Scroller", {0.02f, 0.02f}, {0.98f, 0.86f}).Content;
            auto* grid = content->AddComponent<UI::GridLayout>();
            grid->SetCellSize(PickerCardSize);
            grid->SetSpacing({8, 8});
            grid->SetConstraint(UI::GridLayout::Constraint::FixedColumnCount);
            // Five cells of 82 with four gaps of 8 need a width of 442.
            grid->SetConstraintCount(5);
            grid->SetChildAlignment(UI::TextAnchor::UpperCenter);
            // Makes the content as tall as its rows, which gives the scroller its length. Eleven
            // units and the empty card fill 12 cells in three rows: 3 * 104 + 2 * 8 = 328.
            content->AddComponent<UI::ContentFitter>()->SetVerticalFit(UI::ContentFitter::FitMode::PreferredSize);

            // This component sits on the picker, while the cards belong in the scrolled content,
            // hence the separate PanelContent.
            auto* cards = object->AddComponent<Prefabs::UnitArmyCardPanel>();
            cards->Prefab = StackCardTemplate();
            cards->PanelContent = content;
            picker->UnitCards = cards;
            // Its word in a smaller size than other buttons': the card is narrow.
            SceneObject* emptyCard = Box(content, "EmptyCard", {0, 0}, {1, 1}, BoxColor);
            auto* empty = emptyCard->AddComponent<UI::Button>();
            Label(emptyCard, "Label", "Empty", 20, {0, 0}, {1, 1});
            empty->onClick.Bind(picker, &Prefabs::UnitCardSelector::OnEmptyClick);
            picker->EmptyCardButton = empty->Owner();

            // Over the chosen slot; it lets touches through to the slots.
            SceneObject* marker = Box(object, "SelectorGraphic", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.85f, 0.3f, 0.35f});
            // Both anchors are the same point, so the size comes from here alone. Against a card
            // of 82 by 104 the marker stands out by 7 at each side and by 4 above and below.
            marker->GetComponent<UI::LayoutRect>()->SetSizeDelta({96, 112});
            marker->GetComponent<UI::Image>()->SetRaycastTarget(false);
            picker->SelectorGraphic = marker;
            // The picker starts closed. The marker is its child, so it disappears along with it.
            object->SetActive(false);
            return picker;
        }

        // Turns an object already placed by the caller into a clickable hero card. HeroCard uses
        // it for the two fixed headers and HeroChoiceTemplate for the cards in the hero picker.
        HeroCardPrefab* HeroCardOn(SceneObject* object, const char* caption)
        {
            object->AddComponent<UI::Image>()->SetColor({0.3f, 0.26f, 0.4f, 1});
            auto* card = object->AddComponent<HeroCardPrefab>();
            object->AddComponent<UI::Button>()->onClick.Bind(card, &HeroCardPrefab::Click);
            // This must stay the first text on the card: BuildPreFightPopup finds the caption of
            // the player's card by searching for a text component.
            Label(object, "Caption", caption, 20, {0, 0}, {1, 1}, Gold);
            // A strip along the bottom 8% of the card, hidden until the card is marked as
            // selected.
            SceneObject* selected = Box(object, "Selected", {0, 0}, {1, 0.08f}, Gold);
            selected->SetActive(false);
            card->SelectedMark = selected;
            return card;
        }

        HeroCardPrefab* HeroCard(SceneObject* parent, const char* name, const char* caption, Vector2 anchorMin,
                                 Vector2 anchorMax)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            return HeroCardOn(object, caption);
        }

        // One owned hero to pick: portrait, level and name, the mark of the current one.
        HeroCardPrefab* HeroChoiceTemplate()
        {
            SceneObject* choice = SceneObject::CreateTemplate("HeroChoice");
            Stretch(choice, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(HeroChoiceSize);
            // The caption is left empty because the name and level get labels of their own below.
            HeroCardPrefab* card = HeroCardOn(choice, "");
            SceneObject* portraitObject = SceneObject::Create("Portrait", choice);
            Stretch(portraitObject, {0.1f, 0.36f}, {0.9f, 0.94f});
            auto* portraitImage = portraitObject->AddComponent<UI::Image>();
            portraitImage->SetPreserveAspect(true);
            portraitImage->SetRaycastTarget(false);
            // The portrait object is referenced twice: the card's Header holds its material
            // component, and the header view below holds its image. Both must stay on the same
            // object to affect one picture.
            card->Header.Icon =
                portraitObject->AddComponent<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial>();
            auto* header = choice->AddComponent<Scripts::Runtime::Screens::HeroHeader>();
            header->Icon = portraitImage;
            header->NameText = Label(choice, "Name", "", 18, {0.02f, 0.2f}, {0.98f, 0.36f});
            // Overlaps the upper left corner of the portrait, so it is created after the portrait
            // to be drawn over it.
            header->LevelText = Label(choice, "Level", "", 18, {0.04f, 0.82f}, {0.3f, 0.98f}, Gold);
            card->HeroHeaderView = header;
            return card;
        }

        // The owned heroes over the popup, a grid that scrolls when they are many.
        ::Scripts::Screens::PreFightPopup::HeroSelector* HeroPicker(SceneObject* root)
        {
            SceneObject* object = Box(root, "HeroSelector", {0.08f, 0.3f}, {0.92f, 0.7f}, {0.1f, 0.12f, 0.17f, 0.97f});
            auto* picker = object->AddComponent<::Scripts::Screens::PreFightPopup::HeroSelector>();
            Label(object, "Title", "Choose a hero", 24, {0.04f, 0.88f}, {0.84f, 0.99f}, Gold);
            Button(object, "Close", "X", {0.88f, 0.88f}, {0.98f, 0.99f}, {0.6f, 0.25f, 0.22f, 1})
                ->onClick.Bind(picker, &::Scripts::Screens::PreFightPopup::HeroSelector::Hide);
            SceneObject* content =
                Scripts::Runtime::Screens::TemplateScroller(object, "Scroller", {0.02f, 0.02f}, {0.98f, 0.86f}).Content;
            auto* grid = content->AddComponent<UI::GridLayout>();
            // The same constant sizes the choice template, so cell and card change together. Three
            // columns with two gaps of 10 come to a width of 380.
            grid->SetCellSize(HeroChoiceSize);
            grid->SetSpacing({10, 10});
            grid->SetConstraint(UI::GridLayout::Constraint::FixedColumnCount);
            grid->SetConstraintCount(3);
            grid->SetChildAlignment(UI::TextAnchor::UpperCenter);
            // The content grows with the number of heroes: seven make three rows, 3 * 180 + 2 * 10
            // = 560, and the scroller moves over whatever exceeds its window.
            content->AddComponent<UI::ContentFitter>()->SetVerticalFit(UI::ContentFitter::FitMode::PreferredSize);
            picker->Prefab = HeroChoiceTemplate();
            picker->PanelContent = content;
            object->SetActive(false);
            return picker;
        }

        // Creation order matters here, because later siblings are drawn over earlier ones: covers
        // follow what they hide, and the pickers come last.
        SceneObject* BuildPreFightPopup()
        {
            SceneObject* root = SceneObject::CreateTemplate("PreFightPopup");
            auto* popup = AddPopupOverCanvas<PreFightPopup>(root);
            popup->m_IsTransparentScreen = true;

            SceneObject* panel = Box(root, "Panel", {0.04f, 0.08f}, {0.96f, 0.92f}, PanelColor);
            popup->Caption = Label(panel, "Caption", "", 34, {0, 0.92f}, {1, 0.99f}, Gold);
            UI::Button* close = Button(panel, "Close", "X", {0.88f, 0.93f}, {0.98f, 0.99f}, {0.6f, 0.25f, 0.22f, 1});
            close->onClick.Bind(popup, &PreFightPopup::Close);

            // The opponent.
            SceneObject* opponent = Box(panel, "OpponentPanel", {0.03f, 0.7f}, {0.97f, 0.9f}, BoxColor);
            popup->OpponentPanel = opponent;
            Label(opponent, "Title", "Opponent", 22, {0, 0.78f}, {1, 1});
            popup->OpponentHeader = HeroCard(opponent, "OpponentHeader", "Hero", {0.03f, 0.08f}, {0.3f, 0.74f});
            SceneObject* army = SceneObject::Create("OpponentArmy", opponent);
            Stretch(army, {0.33f, 0.08f}, {0.97f, 0.74f});
            popup->OpponentArmy = Scripts::Runtime::Screens::BuildArmyPanel(army, OpponentStackTemplate());
            // Opaque, and wide enough to hide both the hero card (0.03 to 0.3) and the army (0.33
            // to 0.97), while the title above 0.78 stays readable. Unlike the card overlays it is
            // left active, so the popup has to switch it off to show the army.
            SceneObject* cover =
                Box(opponent, "HiddenArmyOverlay", {0.03f, 0.08f}, {0.97f, 0.74f}, {0.1f, 0.1f, 0.14f, 1});
            Label(cover, "Label", "? ? ?", 40, {0, 0}, {1, 1}, {0.6f, 0.6f, 0.7f, 1});
            popup->HiddenArmyOverlay = cover;

            // Rewards at stake and the room for other parts' overlays.
            SceneObject* middle = SceneObject::Create("MiddlePanelOverlay", panel);
            // Stretch returns the rectangle it has just set, and that is what the field receives.
            // The rewards are a child filling this same area.
            popup->MiddlePanelOverlay = Stretch(middle, {0.03f, 0.62f}, {0.97f, 0.69f});
            SceneObject* rewards = SceneObject::Create("BattleRewards", middle);
            Stretch(rewards, {0, 0}, {1, 1});
            popup->BattleRewards = Scripts::Runtime::Screens::Rewards::BuildBattleRewardsPanel(rewards);

            // The player's hero and army.
            popup->HeroHeader = HeroCard(panel, "HeroHeader", "Your hero", {0.03f, 0.54f}, {0.4f, 0.61f});
            SceneObject* portraitObject = SceneObject::Create("Portrait", popup->HeroHeader.Get()->Owner());
            Stretch(portraitObject, {0.03f, 0.1f}, {0.25f, 0.9f});
            portraitObject->AddComponent<UI::Image>()->SetColor({0.55f, 0.45f, 0.7f, 1});
            auto* portrait =
                portraitObject->AddComponent<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial>();
            popup->HeroHeader.Get()->Header.Icon = portrait;
            // Which hero leads: the caption above the name, both small enough for half the card.
            UI::Text* caption = popup->HeroHeader.Get()->Owner()->GetComponentInChildren<UI::Text>(true);
            Stretch(caption->Owner(), {0.27f, 0.5f}, {0.97f, 0.95f});
            caption->SetFontSize(15);
            // This view gets only a name label. The portrait is reached through the card's Header
            // and the popup's HeroIcon, which both point to the same material component.
            auto* named = popup->HeroHeader.Get()->Owner()->AddComponent<Scripts::Runtime::Screens::HeroHeader>();
            named->NameText = Label(popup->HeroHeader.Get()->Owner(), "Name", "", 15, {0.27f, 0.05f}, {0.97f, 0.5f});
            popup->HeroHeader.Get()->HeroHeaderView = named;
            popup->HeroIcon = portrait;
            // Fills the gap in the row between the hero card, which ends at 0.4, and the auto-fill
            // button, which starts at 0.6.
            popup->HeroCombatModifiersPanel =
                ModifiersPanel(panel, "HeroCombatModifiers", {0.42f, 0.54f}, {0.58f, 0.61f});
            popup->HeroArmy = HeroArmyPanel(panel);

            UI::Button* autofill =
                Button(panel, "Autofill", "Auto-fill", {0.6f, 0.54f}, {0.97f, 0.61f}, {0.3f, 0.35f, 0.5f, 1});
            autofill->onClick.Bind(popup, &PreFightPopup::AutofillArmy);

            // The healing bar with the two fight buttons at its foot.
            SceneObject* healing = SceneObject::Create("ArmyHealing", panel);
            Stretch(healing, {0.03f, 0.02f}, {0.97f, 0.38f});
            auto* healingPanel = ::Scripts::Screens::PreFightPopup::BuildArmyHealingPanel(healing);
            popup->ArmyHealing = healingPanel;
            // Both button fields have to be set before the loop below, which reads the buttons
            // back through the popup's accessors.
            popup->m_FightButton = healingPanel->FightButton;
            popup->m_FightAnywayButton = healingPanel->FightAnywayButton;
            // Both buttons lead to the same handler, so the binding itself does not tell which was
            // pressed. An accessor that returns null is passed over.
            for (UI::Button* fight : {popup->FightButton(), popup->FightAnywayButton()})
                if (fight != nullptr)
                    fight->onClick.Bind(popup, &PreFightPopup::FightClick);
            // Shares the height band of the rewards, 0.62 to 0.69 of the panel, and is created
            // after them so that it lies on top.
            UI::Button* bribe =
                Button(panel, "BribeButton", "Skip", {0.42f, 0.62f}, {0.58f, 0.69f}, {0.35f, 0.3f, 0.55f, 1});
            bribe->onClick.Bind(popup, &PreFightPopup::BribeClick);
            // The object is stored rather than the button component. The cost is its child,
            // hanging below it by half the button's height, so hiding this object hides the price
            // too.
            popup->m_BribeButton = bribe->Owner();
            popup->m_BribeCost = Label(bribe->Owner(), "Cost", "", 18, {0, -0.5f}, {1, 0}, Gold);

            // The pickers open over the popup.
            popup->HeroSelector = HeroPicker(root);
            popup->UnitSelector = UnitPicker(root);
            return root;
        }
    } // namespace

    // Has to run before the popup is requested by its address. It passes the builder function
    // itself, not a finished tree, and leaves the call to the registry.
    void RegisterPreFightPopupContent()
    {
        Engine::TemplateRegistry::Register(PreFightPopup::TemplateAddress, &BuildPreFightPopup, true);
    }
} // namespace Scripts::Screens::Popups
