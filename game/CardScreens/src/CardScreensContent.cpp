/*
 * Builds the card management screen and the unit information popup as trees of scene objects, and
 * registers their builders by template address. Small helpers place boxes, labels and buttons by
 * anchors given as fractions of the parent; larger ones assemble cards, slots, grids and bars from
 * them. A builder creates an object, adds its components, then stores pointers to the parts in the
 * component's fields. Creation order matters: later siblings lie over earlier ones, and layout
 * rows follow it. Registration also wraps the battle hub's builder to add a card tab, so the hub
 * must already be registered by then.
 */
#include "game/CardScreens/CardScreensContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/Navigation/NavigationItems.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/CardScreenNavigation.h"
#include "game/Screens/CardDetail.h"
#include "game/Screens/ColorizeComponent.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/UnitCardHealthPanel.h"
#include "game/Screens/UnitLevelPanel.h"

#include <string>

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        using Engine::Color;
        using Engine::SceneObject;
        using Engine::Vector2;
        namespace UI = Engine::UI;
        namespace Prefabs = Scripts::UI::Prefabs;
        using Scripts::Runtime::Screens::CardManagmentScreen;
        using Scripts::Runtime::Screens::Stretch;
        using SlotBase = Prefabs::CardSlot<Prefabs::UnitStackCardPrefab, Scripts::Runtime::Player::ArmyStackCard>;

        // The slots split the row's width evenly, so five of them get an anchor span of 0.2
        // apiece.
        constexpr int SlotCount = 5;
        // Heights of the first two rows of the scrolled column. Their sum, 136 + 44 = 180, is also
        // the content's starting height.
        constexpr float SlotsHeight = 136;
        constexpr float SortHeight = 44;
        // Shared by the grid cells, the owned and locked cards and the raised card, so a raised
        // card covers exactly one cell.
        constexpr Vector2 CardSize{150, 190};
        constexpr float ColumnSpacing = 16;
        // The part of the raised card's height its button shelf takes.
        constexpr float ShelfShare = 0.22f;
        constexpr Color Background{0.11f, 0.13f, 0.19f, 1};
        constexpr Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        constexpr Color BoxColor{0.14f, 0.17f, 0.24f, 1};
        constexpr Color CardColor{0.32f, 0.4f, 0.55f, 1};
        constexpr Color ButtonColor{0.3f, 0.5f, 0.3f, 1};
        constexpr Color Gold{1, 0.85f, 0.3f, 1};

        // Leaves the image's raycast setting alone. Purely decorative boxes must switch it off
        // themselves, or they would catch presses meant for the button beneath them.
        UI::Image* Box(SceneObject* object, Color color)
        {
            auto* image = object->AddComponent<UI::Image>();
            image->SetColor(color);
            return image;
        }

        // The anchors are fractions of the parent's rectangle, measured from its bottom left
        // corner: {0, 0.97} to {1, 1} is the top 3 percent.
        SceneObject* BoxObject(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color color)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            Box(object, color);
            return object;
        }

        // The given size is the largest the text may take, not a fixed one, because best fit picks
        // a size between 8 and it. Keep size at 8 or more so that this range stays valid; the
        // smallest passed here is 10, from 14 points at a scale of 0.75.
        UI::Text* Label(SceneObject* parent, const char* name, const std::string& text, int size, Vector2 anchorMin,
                        Vector2 anchorMax, Color color = Color::White())
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax, {2, 0}, {-2, 0});
            auto* label = object->AddComponent<UI::Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetAlignment(UI::TextAnchor::MiddleCenter);
            label->SetColor(color);
            // Labels mostly sit on top of buttons, so the text must let the press through to the
            // box behind it.
            label->SetRaycastTarget(false);
            // Unit names are single long words at most: they shrink rather than spill.
            label->SetResizeTextForBestFit(true);
            label->SetResizeTextMinSize(8);
            label->SetResizeTextMaxSize(size);
            return label;
        }

        // No click handler is bound here: callers fetch the Button from the returned object and
        // bind their own. The box's image stays a raycast target, which is what makes the area
        // pressable.
        SceneObject* ButtonObject(SceneObject* parent, const char* name, const char* text, int size, Vector2 anchorMin,
                                  Vector2 anchorMax, Color color)
        {
            SceneObject* object = BoxObject(parent, name, anchorMin, anchorMax, color);
            object->AddComponent<UI::Button>();
            Label(object, "Label", text, size, {0, 0}, {1, 1});
            return object;
        }

        // A stripe along the top in the unit's faction colour.
        Scripts::Runtime::Screens::ColorizeComponent* FactionStripe(SceneObject* parent)
        {
            // Starts in the card's own colour, so the stripe blends into the card until a faction
            // colour is applied.
            SceneObject* faction = BoxObject(parent, "Faction", {0, 0.97f}, {1, 1}, CardColor);
            faction->GetComponent<UI::Image>()->SetRaycastTarget(false);
            auto* colors = faction->AddComponent<Scripts::Runtime::Screens::ColorizeComponent>();
            // The component recolours what is in this list, so the stripe has to be added to it
            // even though the component sits on the same object.
            colors->ColorObjects.emplace_back(faction);
            return colors;
        }

        // A stack's living creatures over a bar that fills with the next one's healing.
        Scripts::Runtime::Screens::UnitCardHealthPanel* HealthBar(SceneObject* parent, Vector2 anchorMin,
                                                                  Vector2 anchorMax, int textSize)
        {
            // Back, fill and count are created in that order, so the number stays readable over
            // the bar. Presses pass through all three to the card.
            SceneObject* health = SceneObject::Create("Health", parent);
            Stretch(health, anchorMin, anchorMax);
            auto* healthPanel = health->AddComponent<Scripts::Runtime::Screens::UnitCardHealthPanel>();
            SceneObject* back = BoxObject(health, "Back", {0, 0}, {1, 1}, {0.1f, 0.1f, 0.12f, 1});
            back->GetComponent<UI::Image>()->SetRaycastTarget(false);
            SceneObject* fill = BoxObject(health, "Fill", {0, 0}, {1, 1}, {0.3f, 0.65f, 0.3f, 1});
            auto* fillImage = fill->GetComponent<UI::Image>();
            fillImage->SetRaycastTarget(false);
            // With a horizontal fill the bar is cut to a fraction of its full rectangle, so
            // progress is shown without changing any anchors.
            fillImage->SetType(UI::Image::Type::Filled);
            fillImage->SetFillMethod(UI::Image::FillMethod::Horizontal);
            // Hidden at first, so a card with nothing healing shows just the dark back.
            fill->SetActive(false);
            healthPanel->CountFill = fillImage;
            healthPanel->CountText = Label(health, "Count", "", textSize, {0, 0}, {1, 1}, Gold);
            return healthPanel;
        }

        // An army stack card: name, level, creatures, power and healing time, with the marks of
        // a unit in the army and of a barred one. Scale sets the text sizes for a slot's card.
        Prefabs::UnitStackCardPrefab* StackCardTemplate(const char* name, Vector2 size, float scale)
        {
            // The cast drops the fraction: at a scale of 0.75, 18 points become 13 (from 13.5), 16
            // become 12 and 14 become 10.
            const auto text = [scale](int points) { return static_cast<int>(static_cast<float>(points) * scale); };
            SceneObject* root = SceneObject::CreateTemplate(name);
            // Both anchors are the same point, the parent's centre, so the size delta is the
            // card's whole size and doesn't depend on the parent.
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(size);
            Box(root, CardColor);
            auto* card = root->AddComponent<Prefabs::UnitStackCardPrefab>();
            auto* button = root->AddComponent<UI::Button>();
            // The card is passed as its ConcreteCardPrefab base, so the object and the member
            // function pointer name the same class.
            button->onClick.Bind(static_cast<Prefabs::ConcreteCardPrefab*>(card), &Prefabs::ConcreteCardPrefab::Click);
            card->CardButton = button;
            card->NameText = Label(root, "Name", "", text(18), {0, 0.8f}, {1, 0.97f});
            card->UnitFractionColors = FactionStripe(root);
            // The white tint leaves the picture's own colours unchanged. The object is hidden
            // below because an image with no picture would show as a plain white box.
            SceneObject* icon = BoxObject(root, "Icon", {0.2f, 0.42f}, {0.8f, 0.8f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            icon->SetActive(false);
            card->IconImage = iconImage;
            SceneObject* level = SceneObject::Create("Level", root);
            Stretch(level, {0, 0.42f}, {0.22f, 0.6f});
            auto* levelPanel = level->AddComponent<Scripts::Runtime::Screens::UnitLevelPanel>();
            levelPanel->LevelText = Label(level, "Text", "", text(18), {0, 0}, {1, 1}, Gold);
            card->LevelPanel = levelPanel;
            card->CardHealthPanel = HealthBar(root, {0.06f, 0.24f}, {0.94f, 0.4f}, text(18));
            card->PowerText = Label(root, "Power", "", text(16), {0, 0.04f}, {1, 0.22f}, {0.75f, 0.85f, 1, 1});
            // Overlaps the icon's right side, from 0.55 to 0.8 across, and is readable there
            // because it is created after the icon.
            card->HealingText = Label(root, "Healing", "", text(14), {0.55f, 0.42f}, {1, 0.6f}, {0.6f, 1, 0.6f, 1});
            SceneObject* inArmy = BoxObject(root, "InArmy", {0, 0}, {1, 1}, {0, 0, 0, 0.55f});
            // The shade covers the whole card, so it must let presses through for a unit in the
            // army to stay clickable.
            inArmy->GetComponent<UI::Image>()->SetRaycastTarget(false);
            Label(inArmy, "Label", "In army", text(18), {0, 0.4f}, {1, 0.6f}, Gold);
            inArmy->SetActive(false);
            card->InArmyOverlay = inArmy;
            // Created last, so it darkens everything on the card, the "In army" mark included when
            // both are shown.
            SceneObject* disabled = BoxObject(root, "Disabled", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
            disabled->SetActive(false);
            card->DisabledOverlay = disabled;
            return card;
        }

        // Builds the row of army slots and the smaller card template used in them. The panel is
        // returned with its slots listed from left to right, so a slot's index in the list matches
        // its place on screen.
        Prefabs::HeroArmyCardsPanel* HeroArmyPanel(SceneObject* parent)
        {
            SceneObject* row = SceneObject::Create("HeroArmy", parent);
            Stretch(row);
            // The column that holds this row sets its children's heights from their preferred
            // height; without this element the row would have none of its own to offer.
            row->AddComponent<UI::LayoutElement>()->SetPreferredHeight(SlotsHeight);
            auto* panel = row->AddComponent<Prefabs::HeroArmyCardsPanel>();
            // Sized to fit a slot: the row is 136 high and a slot takes 0.92 of it, about 125,
            // against the card's 124. Changing SlotsHeight or the slot anchors means checking this
            // size again.
            panel->CardPrefab = StackCardTemplate("SlotCard", {96, 124}, 0.75f);
            const float width = 1.0f / SlotCount;
            for (int i = 0; i < SlotCount; ++i)
            {
                // Slot 1 starts at 0.2 and, with the 0.01 margin on both sides, spans 0.21 to
                // 0.39, which leaves a gap of 0.02 between neighbours.
                const float left = static_cast<float>(i) * width;
                SceneObject* object = BoxObject(row, ("Slot" + std::to_string(i)).c_str(), {left + 0.01f, 0.04f},
                                                {left + width - 0.01f, 0.96f}, BoxColor);
                auto* slot = object->AddComponent<Prefabs::HeroArmyCardSlot>();
                // The handler belongs to the CardSlot base, a class template, hence the cast
                // through the SlotBase alias.
                object->AddComponent<UI::Button>()->onClick.Bind(static_cast<SlotBase*>(slot), &SlotBase::OnEmptyClick);
                Label(object, "Empty", "+", 40, {0, 0}, {1, 1}, {0.5f, 0.55f, 0.65f, 1});
                // Opaque and created after the plus sign, so when shown it hides the invitation to
                // fill the slot and leaves only the rank text.
                SceneObject* locked = BoxObject(object, "Locked", {0, 0}, {1, 1}, {0.08f, 0.08f, 0.1f, 1});
                slot->LockedBackground = locked->GetComponent<UI::Image>();
                slot->LockedText = Label(locked, "Rank", "", 22, {0, 0}, {1, 1}, {0.7f, 0.7f, 0.7f, 1});
                locked->SetActive(false);
                panel->Slots.emplace_back(slot);
            }
            return panel;
        }

        // Sets up the control and its caption but adds no options; the dropdown is handed to the
        // unit grid's panel, through its SortMode field.
        UI::Dropdown* SortDropdown(SceneObject* parent)
        {
            SceneObject* object = SceneObject::Create("SortMode", parent);
            Stretch(object);
            object->AddComponent<UI::LayoutElement>()->SetPreferredHeight(SortHeight);
            Box(object, PanelColor);
            auto* dropdown = object->AddComponent<UI::Dropdown>();
            auto* caption = Label(object, "Label", "", 20, {0, 0}, {1, 1});
            dropdown->SetCaptionText(caption);
            return dropdown;
        }

        // The raised card with its shelf of use, drop and information buttons under it; it is
        // also what a drag carries.
        UnitArmyCardPrefab* SelectionCard(SceneObject* parent)
        {
            SceneObject* root = SceneObject::Create("SelectDetailObject", parent);
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(CardSize);
            // The card lives inside the scrolled column but must be free to sit over any slot or
            // grid cell. Without this flag the column would give it a row of its own and push the
            // others around.
            root->AddComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
            // The face covers all but 3 percent at each edge, so the gold shows as a border of 4.5
            // units at the sides and 5.7 at the top and bottom. This image is also what catches
            // presses on the card, since the face lets them through.
            auto* frame = Box(root, Gold);
            auto* card = root->AddComponent<UnitArmyCardPrefab>();
            card->raycaster = frame;
            card->Usable = true;
            root->AddComponent<UI::Button>()->onClick.Bind(
                static_cast<Scripts::Runtime::Screens::SelectableCardPrefab*>(card),
                &Scripts::Runtime::Screens::SelectableCardPrefab::Click);
            // The builder of the screen fetches this component from the same object later, so it
            // has to stay on the root.
            root->AddComponent<UnitArmyDragPanel>();
            SceneObject* face = BoxObject(root, "Face", {0.03f, 0.03f}, {0.97f, 0.97f}, CardColor);
            face->GetComponent<UI::Image>()->SetRaycastTarget(false);
            // Only the face is listed to move on selection. The frame and the shelf belong to the
            // root and keep their place while the name, health and power travel with the face.
            card->moveOnSelect.emplace_back(face->GetComponent<UI::LayoutRect>());
            card->NameText = Label(face, "Name", "", 18, {0, 0.78f}, {1, 0.98f});
            card->CardHealthPanel = HealthBar(face, {0.06f, 0.4f}, {0.94f, 0.58f}, 18);
            card->UnitFractionColors = FactionStripe(face);
            card->Power = Label(face, "Power", "", 16, {0, 0.2f}, {1, 0.4f}, {0.75f, 0.85f, 1, 1});
            // The shelf along the card's foot, over the face, which slides down under it: a slot's
            // card sits right under the tab bar, so nothing of the shelf may rise above the card.
            SceneObject* shelf = SceneObject::Create("Shelf", root);
            // The shelf takes 0.22 of the card's 190 height, about 42 units, measured up from the
            // bottom edge.
            card->Shelf = Stretch(shelf, {0, 0}, {1, ShelfShare});
            // Makes one shelf button, bound to the card and hidden. Buttons start hidden because
            // which of them apply depends on the card that is raised. The captures are by
            // reference, which holds because the lambda is used only inside this function.
            const auto shelfButton = [&](const char* name, const char* text, float left, float right,
                                         void (Scripts::Runtime::Screens::SelectableCardPrefab::*onClick)())
            {
                SceneObject* button = ButtonObject(shelf, name, text, 16, {left, 0.06f}, {right, 0.94f}, ButtonColor);
                button->GetComponent<UI::Button>()->onClick.Bind(
                    static_cast<Scripts::Runtime::Screens::SelectableCardPrefab*>(card), onClick);
                button->SetActive(false);
                return button;
            };
            card->UseButton =
                shelfButton("Use", "Use", 0.02f, 0.49f, &Scripts::Runtime::Screens::SelectableCardPrefab::UseClick);
            // Takes the same rectangle as Use and calls the same handler, so the two are
            // alternatives: with both active, Drop would cover Use.
            card->DropButton =
                shelfButton("Drop", "Drop", 0.02f, 0.49f, &Scripts::Runtime::Screens::SelectableCardPrefab::UseClick);
            card->InfoButton =
                shelfButton("Info", "Info", 0.51f, 0.98f, &Scripts::Runtime::Screens::SelectableCardPrefab::InfoClick);
            shelf->SetActive(false);
            // Both the shelf and the card start hidden. The pointers stored above remain usable,
            // as hiding an object doesn't remove its components.
            root->SetActive(false);
            return card;
        }

        // A unit not owned yet: its name and picture under a lock with the rank or place that
        // unlocks it.
        LockedUnitCardPrefab* LockedCardTemplate()
        {
            // Uses the same size and icon placement as the owned card, so the two grids line up.
            SceneObject* root = SceneObject::CreateTemplate("LockedUnitCard");
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(CardSize);
            Box(root, {0.22f, 0.24f, 0.3f, 1});
            auto* card = root->AddComponent<LockedUnitCardPrefab>();
            root->AddComponent<UI::Button>()->onClick.Bind(static_cast<LockedCardPrefab*>(card),
                                                           &LockedCardPrefab::Click);
            card->Caption = Label(root, "Name", "", 18, {0, 0.8f}, {1, 0.98f});
            SceneObject* icon = BoxObject(root, "Icon", {0.2f, 0.42f}, {0.8f, 0.8f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            icon->SetActive(false);
            card->Icon = iconImage;
            // Covers the lower 40 percent, below the icon, which starts at 0.42, so the picture
            // stays visible. Presses pass through to the card's button.
            SceneObject* overlay = BoxObject(root, "Locked", {0, 0}, {1, 0.4f}, {0.05f, 0.05f, 0.08f, 0.85f});
            overlay->GetComponent<UI::Image>()->SetRaycastTarget(false);
            // The field holds the label's object rather than its text: the word is fixed, so all
            // that can vary is whether it is shown.
            card->ArenaText =
                Label(overlay, "Arena", "Arena", 16, {0, 0.55f}, {1, 0.95f}, {0.7f, 0.7f, 0.75f, 1})->Owner();
            card->UnlockRank = Label(overlay, "Rank", "", 18, {0, 0.05f}, {1, 0.55f}, Gold);
            overlay->SetActive(false);
            card->LockedOverlay = overlay;
            return card;
        }

        // A tab of the screen's own bar.
        UI::Button* TabButton(SceneObject* parent, const char* name, const char* text, float left, float right)
        {
            // Only the horizontal span varies between tabs; the height is fixed here so the tabs
            // of a bar stay level.
            SceneObject* object = ButtonObject(parent, name, text, 24, {left, 0.1f}, {right, 0.9f}, PanelColor);
            return object->GetComponent<UI::Button>();
        }

        // Links a navigation item to its button and kind, then adds it to the bar's list. The bar
        // must already carry a NavigationPanel, because the result of the lookup is used without a
        // check.
        void AddBarTab(SceneObject* bar, Scripts::Runtime::UI::Navigation::NavigationItem* tab,
                       Scripts::Runtime::UI::Navigation::GameNavigation kind, UI::Button* button)
        {
            tab->m_NavigationTab = kind;
            tab->m_Button = button;
            bar->GetComponent<Scripts::Runtime::UI::Navigation::NavigationPanel>()->Navigators.emplace_back(tab);
        }

        // A three-column grid of cards under the screen's scrolled content.
        SceneObject* CardGrid(SceneObject* content, const char* name, float rowSpacing)
        {
            SceneObject* list = SceneObject::Create(name, content);
            Stretch(list);
            // Three columns of 150 with two gaps of 16 make the grid 482 wide. The column count is
            // fixed, so a wider screen gives larger side margins, not more cards in a row.
            auto* grid = list->AddComponent<UI::GridLayout>();
            grid->SetCellSize(CardSize);
            grid->SetSpacing({ColumnSpacing, rowSpacing});
            grid->SetConstraint(UI::GridLayout::Constraint::FixedColumnCount);
            grid->SetConstraintCount(3);
            grid->SetChildAlignment(UI::TextAnchor::UpperCenter);
            return list;
        }

        // A caption on the left third of a row and a dark bar on the rest with a horizontal fill
        // over it; the fill.
        UI::Image* CaptionedBar(SceneObject* row, const char* caption, Color fill)
        {
            // The caption ends at 0.34 and the bar starts at 0.35. Callers that put a count over
            // the bar use the same 0.35 anchor, so a change here must be repeated there.
            Label(row, "Caption", caption, 18, {0, 0}, {0.34f, 1});
            BoxObject(row, "Back", {0.35f, 0}, {1, 1}, {0.1f, 0.1f, 0.12f, 1})
                ->GetComponent<UI::Image>()
                ->SetRaycastTarget(false);
            auto* image = BoxObject(row, "Fill", {0.35f, 0}, {1, 1}, fill)->GetComponent<UI::Image>();
            image->SetRaycastTarget(false);
            image->SetType(UI::Image::Type::Filled);
            image->SetFillMethod(UI::Image::FillMethod::Horizontal);
            return image;
        }

        // A tab whose cards come later: only its title, hidden until the tab is chosen.
        SceneObject* EmptyTab(SceneObject* root, const char* name, const char* title)
        {
            SceneObject* tab = SceneObject::Create(name, root);
            // The same band as the army tab's scroller, so switching tabs replaces the body and
            // leaves the bars in place.
            Stretch(tab, {0, 0.16f}, {1, 0.92f});
            Label(tab, "Label", title, 28, {0, 0.45f}, {1, 0.55f}, {0.6f, 0.65f, 0.75f, 1});
            tab->SetActive(false);
            return tab;
        }

        // The screen's navigation bar: back to the battle hub, and this screen's own tab.
        Scripts::Runtime::UI::Navigation::NavigationPanel* NavigationBar(SceneObject* root)
        {
            using namespace Scripts::Runtime::UI::Navigation;
            SceneObject* bar = BoxObject(root, "NavigationPanel", {0, 0}, {1, 0.08f}, {0.15f, 0.18f, 0.25f, 1});
            // Added before any tab, since AddBarTab looks it up on the bar.
            auto* navigation = bar->AddComponent<NavigationPanel>();
            // A horizontal scale of 0 gives the bar no width, so it can't be seen until something
            // scales it out.
            bar->GetTransform()->SetLocalScale({0, 1, 1});
            SceneObject* battle =
                ButtonObject(bar, "Battle", "Battle", 24, {0.02f, 0.1f}, {0.32f, 0.9f}, {0.75f, 0.45f, 0.12f, 1});
            AddBarTab(bar, battle->AddComponent<BattleScreenNavigation>(), GameNavigation::Battle,
                      battle->GetComponent<UI::Button>());
            // These anchors match the card tab added to the hub's bar, so the tab stays in the
            // same spot on both screens.
            SceneObject* cards = ButtonObject(bar, "Cards", "Cards", 24, {0.68f, 0.1f}, {0.98f, 0.9f}, PanelColor);
            AddBarTab(bar, cards->AddComponent<CardScreenNavigation>(), GameNavigation::Cards,
                      cards->GetComponent<UI::Button>());
            return navigation;
        }

        // The root is divided into horizontal bands: navigation bar 0 to 0.08, heal button 0.09 to
        // 0.15, body 0.16 to 0.92, tab bar 0.92 to 1. Moving one edge means moving its neighbour
        // as well. Parts the tabs switch are recorded in the navigation panel's lists as they are
        // built.
        SceneObject* BuildCardManagmentScreen()
        {
            SceneObject* root = SceneObject::CreateTemplate("CardManagmentScreen");
            Stretch(root, {0, 0}, {1, 1});
            auto* group = root->AddComponent<UI::AlphaGroup>();
            Box(root, Background);
            auto* screen = root->AddComponent<CardManagmentScreen>();
            screen->m_CanvasGroup = group;

            // The tab bar along the top.
            SceneObject* tabs = BoxObject(root, "CardNavigation", {0, 0.92f}, {1, 1}, {0.15f, 0.18f, 0.25f, 1});
            auto* navigation = tabs->AddComponent<FightDetailNavigationPanel>();
            // Three tabs of width 0.31 with gaps of 0.015 between them and margins of 0.02 at the
            // ends.
            navigation->ArmyButtn = TabButton(tabs, "Army", "Army", 0.02f, 0.33f);
            navigation->SpellButton = TabButton(tabs, "Spells", "Spells", 0.345f, 0.655f);
            navigation->HeroesButton = TabButton(tabs, "Heroes", "Heroes", 0.67f, 0.98f);
            navigation->ArmyButtn->onClick.Bind(navigation, &FightDetailNavigationPanel::NavigateArmy);
            navigation->SpellButton->onClick.Bind(navigation, &FightDetailNavigationPanel::NavigateSpell);
            navigation->HeroesButton->onClick.Bind(navigation, &FightDetailNavigationPanel::NavigateHeroes);
            screen->CardNavigation = navigation;
            screen->TabBar = tabs->GetComponent<UI::LayoutRect>();

            // The scrolling body between the two bars.
            const auto [scroll, content] =
                Scripts::Runtime::Screens::TemplateScroller(root, "Scroller", {0, 0.16f}, {1, 0.92f});
            // Only a starting height, enough for the slots and the sort row; the fitter added
            // below takes over as the grids fill.
            content->GetComponent<UI::LayoutRect>()->SetSizeDelta({0, SlotsHeight + SortHeight});
            // The layout sets both dimensions of its children but stretches only their width. Rows
            // therefore keep their preferred heights and pack from one end, 8 units apart, instead
            // of sharing out spare height.
            auto* column = content->AddComponent<UI::VerticalLayout>();
            column->SetSpacing(8);
            column->SetChildControlWidth(true);
            column->SetChildControlHeight(true);
            column->SetChildForceExpandWidth(true);
            column->SetChildForceExpandHeight(false);
            // Makes the content as tall as its rows together, which gives the scroller its range.
            content->AddComponent<UI::ContentFitter>()->SetVerticalFit(UI::ContentFitter::FitMode::PreferredSize);
            screen->Scroller = scroll;

            // Carries the army logic and has no graphics of its own. The parts it controls live in
            // the scroller's content instead, so that they scroll together.
            SceneObject* armyObject = SceneObject::Create("ArmyPanel", root);
            Stretch(armyObject);
            armyObject->GetComponent<UI::LayoutRect>()->SetSizeDelta({0, 0});
            auto* army = armyObject->AddComponent<CardArmyPanel>();
            screen->ArmyPanel = army;
            // From here on, creation order is the order on screen: slots, sort row, owned units,
            // locked units.
            army->HeroArmy = HeroArmyPanel(content);
            screen->BaseComponents = army->HeroArmy->Owner()->GetComponent<UI::LayoutRect>();

            UI::Dropdown* sort = SortDropdown(content);
            SceneObject* list = CardGrid(content, "UnitCards", screen->RowSpacing);
            auto* units = list->AddComponent<UnitArmyCardPanel>();
            units->Prefab = StackCardTemplate("UnitCard", CardSize, 1.0f);
            units->SortMode = sort;
            army->UnitCards = units;
            SceneObject* locked = CardGrid(content, "LockedUnits", screen->RowSpacing);
            auto* lockedUnits = locked->AddComponent<LockedCardsPanel>();
            lockedUnits->Prefab = LockedCardTemplate();
            army->LockedUnits = lockedUnits;
            // Created after both grids, so the raised card is drawn over the cards in them.
            army->SelectDetailObject = SelectionCard(content);
            army->UnitDrag = army->SelectDetailObject->Owner()->GetComponent<UnitArmyDragPanel>();
            army->UnitDrag->BlockingScroller = scroll;
            // Hiding the army object alone would leave its rows visible, as they are children of
            // the scrolled content. That is why they are listed one by one. The raised card is not
            // in this list.
            navigation->ArmyPanel = {armyObject, army->HeroArmy->Owner(), sort->Owner(), list, locked};

            // The spell and hero tabs show nothing yet.
            SceneObject* spells = EmptyTab(root, "SpellsPanel", "Spells");
            screen->SpellsPanel = spells;
            navigation->SpellPanel = {spells};
            SceneObject* heroes = EmptyTab(root, "HeroesPanel", "Heroes");
            screen->HeroesPanel = heroes;
            navigation->HeroPanel = {heroes};

            // Sits outside the scroller, so it stays in place while the cards scroll.
            SceneObject* heal =
                ButtonObject(root, "HealAll", "Heal all", 24, {0.3f, 0.09f}, {0.7f, 0.15f}, ButtonColor);
            heal->GetComponent<UI::Button>()->onClick.Bind(screen, &CardManagmentScreen::HealAllClick);
            // Appended so the button comes and goes with the army tab. This must follow the
            // assignment of the list above, which would otherwise overwrite it.
            navigation->ArmyPanel.emplace_back(heal);

            screen->NavigationPanel = NavigationBar(root);
            return root;
        }

        // One unit card over the card screen: name, rarity and level, what it does, its
        // creatures and the copies toward its next level, with paging through its list.
        SceneObject* BuildCardInfoPopup()
        {
            using Scripts::Runtime::Screens::CardInfoPopup;
            namespace Screens = Scripts::Runtime::Screens;
            SceneObject* root = SceneObject::CreateTemplate("CardInfoPopup");
            auto* popup = Screens::AddPopupOverCanvas<CardInfoPopup>(root);
            popup->m_IsTransparentScreen = true;
            // The panel leaves 0.06 at the sides and 0.2 above and below. The anchors of the parts
            // that follow are fractions of this panel, not of the screen.
            SceneObject* panel = BoxObject(root, "Panel", {0.06f, 0.2f}, {0.94f, 0.8f}, PanelColor);

            // The detail and its header share the panel object; the header gets its name, rarity
            // and icon first and is then handed to the detail.
            auto* detail = panel->AddComponent<Screens::CardDetail>();
            auto* header = panel->AddComponent<Screens::GameCardHeader>();
            header->NameText = Label(panel, "Name", "", 34, {0.05f, 0.88f}, {0.95f, 0.98f});
            SceneObject* rarity = SceneObject::Create("Rarity", panel);
            Stretch(rarity, {0.3f, 0.8f}, {0.7f, 0.87f});
            auto* rarityLook = rarity->AddComponent<Screens::RarityBasedComponents>();
            rarityLook->RarityLabel = Label(rarity, "Label", "", 22, {0, 0}, {1, 1}, Gold);
            rarityLook->RarityTextColor = true;
            header->RarityComponents = rarityLook;
            SceneObject* icon = BoxObject(panel, "Icon", {0.32f, 0.52f}, {0.68f, 0.79f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            header->Icon = iconImage;
            detail->CardHeader = header;
            SceneObject* level = SceneObject::Create("Level", panel);
            Stretch(level, {0.05f, 0.64f}, {0.28f, 0.79f});
            Label(level, "Caption", "Level", 16, {0, 0.62f}, {1, 1}, {0.7f, 0.7f, 0.75f, 1});
            auto* levelPanel = level->AddComponent<Screens::UnitLevelPanel>();
            levelPanel->LevelText = Label(level, "Text", "", 30, {0, 0}, {1, 0.62f}, Gold);
            detail->LevelPanel = levelPanel;
            detail->Description = Label(panel, "Description", "", 20, {0.06f, 0.4f}, {0.94f, 0.51f});
            popup->CardDetails = detail;

            SceneObject* health = SceneObject::Create("Health", panel);
            Stretch(health, {0.05f, 0.31f}, {0.92f, 0.38f});
            auto* healthPanel = health->AddComponent<Screens::UnitCardHealthPanel>();
            UI::Image* fillImage = CaptionedBar(health, "Creatures", {0.3f, 0.65f, 0.3f, 1});
            // Hides the fill alone; the caption and the dark back are separate objects and stay
            // visible.
            fillImage->Owner()->SetActive(false);
            healthPanel->CountFill = fillImage;
            // Added after the bar so the count is drawn over the fill.
            healthPanel->CountText = Label(health, "Count", "", 20, {0.35f, 0}, {1, 1}, Gold);
            popup->HealthDetails = healthPanel;

            SceneObject* upgrade = SceneObject::Create("Upgrade", panel);
            Stretch(upgrade, {0.05f, 0.22f}, {0.92f, 0.29f});
            auto* upgradePanel = upgrade->AddComponent<Screens::UnitUpgradePanel>();
            // Buying the next level is not offered here: only the copies held.
            upgradePanel->ShowUpgradeButton = false;
            upgradePanel->UpgradeFill = CaptionedBar(upgrade, "Copies", {0.35f, 0.5f, 0.85f, 1});
            upgradePanel->UpgradeText = Label(upgrade, "Count", "", 20, {0.35f, 0}, {1, 1});
            popup->UpgradeDetails = upgradePanel;

            // Spans 0.22 to 0.38, exactly the band of the copies row (0.22 to 0.29) and the
            // creatures row (0.31 to 0.38), so it is meant to be shown in place of them and not
            // together with them.
            SceneObject* notice = SceneObject::Create("NotOwned", panel);
            Stretch(notice, {0.1f, 0.22f}, {0.9f, 0.38f});
            Label(notice, "Label", "Not in your collection yet", 22, {0, 0}, {1, 1}, {0.7f, 0.7f, 0.75f, 1});
            notice->SetActive(false);
            popup->NotOwnedNotice = notice;

            SceneObject* paging = SceneObject::Create("Navigation", panel);
            Stretch(paging, {0.04f, 0.04f}, {0.96f, 0.18f});
            auto* navigation = paging->AddComponent<CardNavigationPanel>();
            // The two paging buttons are only handed to the navigation panel; this builder binds a
            // handler to the close button alone.
            navigation->BackwardButton =
                ButtonObject(paging, "Back", "<", 34, {0, 0}, {0.22f, 1}, ButtonColor)->GetComponent<UI::Button>();
            navigation->ForwardButton =
                ButtonObject(paging, "Forward", ">", 34, {0.78f, 0}, {1, 1}, ButtonColor)->GetComponent<UI::Button>();
            popup->Navigation = navigation;
            SceneObject* close = ButtonObject(paging, "Close", "Close", 24, {0.3f, 0}, {0.7f, 1}, BoxColor);
            popup->CloseButton = close->GetComponent<UI::Button>();
            popup->CloseButton->onClick.Bind(popup, &CardInfoPopup::CloseClick);
            return root;
        }

        // The hub's bar gains the card tab beside its battle tab.
        void AddCardTabToHub(SceneObject* hub)
        {
            using namespace Scripts::Runtime::UI::Navigation;
            Engine::Transform* barTransform = hub != nullptr ? hub->GetTransform()->Find("NavigationPanel") : nullptr;
            SceneObject* bar = barTransform != nullptr ? barTransform->Owner() : nullptr;
            // Leaves the hub unchanged if it is null, has no bar, or has a bar without a
            // NavigationPanel, which AddBarTab needs. The check for an existing "Cards" child
            // keeps the tab from being added twice.
            if (bar == nullptr || bar->GetComponent<NavigationPanel>() == nullptr ||
                bar->GetTransform()->Find("Cards") != nullptr)
                return;
            SceneObject* cards = ButtonObject(bar, "Cards", "Cards", 24, {0.68f, 0.1f}, {0.98f, 0.9f}, PanelColor);
            AddBarTab(bar, cards->AddComponent<CardScreenNavigation>(), GameNavigation::Cards,
                      cards->GetComponent<UI::Button>());
        }
    } // namespace

    // Call this after the battle hub's template is registered. If it isn't found, the two card
    // templates are still registered but the hub gets no card tab, and nothing here tries again. A
    // second call would wrap the hub's builder again, yet the tab would still appear once, thanks
    // to the check in AddCardTabToHub.
    void RegisterCardScreensContent()
    {
        Engine::TemplateRegistry::Register(CardManagmentScreen::TemplateAddress, &BuildCardManagmentScreen, true);
        Engine::TemplateRegistry::Register(Scripts::Runtime::Screens::CardInfoPopup::TemplateAddress,
                                           &BuildCardInfoPopup, true);
        const Engine::TemplateRegistry::Entry* hub =
            Engine::TemplateRegistry::Find(Scripts::Runtime::Screens::BattleScreen::TemplateAddress);
        if (hub == nullptr)
            return;
        // Both values are copied out before the hub's address is registered again, since that may
        // replace the entry the pointer refers to. The lambda keeps its own copy of the earlier
        // builder, so it calls that one and not itself.
        Engine::TemplateRegistry::Builder build = hub->Build;
        const bool keep = hub->KeepForRun;
        Engine::TemplateRegistry::Register(
            Scripts::Runtime::Screens::BattleScreen::TemplateAddress,
            [build]
            {
                // The earlier builder runs first, because the tab is attached to the bar it
                // creates. A null result is passed on unchanged.
                SceneObject* root = build();
                AddCardTabToHub(root);
                return root;
            },
            keep);
    }
} // namespace Scripts::Runtime::CardScreens
