/*
 * Builds in code the card management screen, the popup for unit and spell cards and the popup for
 * heroes, with the card and row templates they use. RegisterCardScreensContent hands the three
 * Build functions to the template registry and has AddCardTabToHub extend the battle hub. The
 * builders work from parent to child, place objects by fractions of the parent's rectangle and
 * store the resulting components in the fields of the screen, panel or card that uses them.
 * Siblings made later are drawn over earlier ones, so the order of creation is part of the layout.
 * Parts that depend on a card's state mostly start hidden.
 */
#include "game/CardScreens/CardScreensContent.h"

#include "engine/assets/CatalogSprite.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/MathCs.h"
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
#include "game/BattleHub/ScreenContent.h"
#include "game/CardScreens/CardDetailPanel.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/CardScreenNavigation.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/CardScreens/HeroesPanel.h"
#include "game/CardScreens/LockedHeroCardPrefab.h"
#include "game/CardScreens/SpellCardInfoPanel.h"
#include "game/CardScreens/SpellsPanel.h"
#include "game/CardWidgets/CardDetail.h"
#include "game/CardWidgets/ColorizeComponent.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/RankStar.h"
#include "game/CardWidgets/RarityBasedComponents.h"
#include "game/CardWidgets/RarityFrame.h"
#include "game/CardWidgets/UnitCardHealthPanel.h"
#include "game/CardWidgets/UnitLevelPanel.h"
#include "game/Screens/TemplateLayout.h"

#include <string>
#include <tuple>
#include <utility>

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

        // HeroArmyPanel divides its row by this count, so five slots get 0.2 of the width each.
        constexpr int SlotCount = 5;
        // The army row's preferred height. With SortHeight it also gives the scrolled content its
        // starting height, 136 + 44 = 180, before the content fitter sets it from the children.
        constexpr float SlotsHeight = 136;
        constexpr float SortHeight = 44;
        // Grid cells use the same size as the full-size card templates and the raised cards, so a
        // raised card matches the one it stands for. Three columns with ColumnSpacing between them
        // need 3 * 150 + 2 * 16 = 482 units of width.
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

        UI::Image* Box(SceneObject* object, Color color)
        {
            auto* image = object->AddComponent<UI::Image>();
            image->SetColor(color);
            return image;
        }

        // Returns the object rather than its image, because callers often add children or
        // components to it. Those who need the image fetch it with GetComponent, which finds the
        // one Box has just added. The box is left as a raycast target; purely decorative boxes
        // have to switch that off themselves, or they may take presses meant for what lies behind
        // them.
        SceneObject* BoxObject(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color color)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            Box(object, color);
            return object;
        }

        // Makes a centred text on its own child object, inset by 2 units at the left and right.
        // The font size passed in is also the upper limit of the best fit: a label of size 18
        // shrinks between 18 and 8 to stay inside its rectangle, and does not grow past 18. An
        // empty text is normal here, as a placeholder for a value filled in later through the
        // returned pointer.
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
            // Labels often cover a whole button, so they must not catch the press themselves.
            label->SetRaycastTarget(false);
            // Unit names are single long words at most: they shrink rather than spill.
            label->SetResizeTextForBestFit(true);
            label->SetResizeTextMinSize(8);
            label->SetResizeTextMaxSize(size);
            return label;
        }

        // Combines a coloured box, a button component and a label that fills it. No click is bound
        // here: callers bind their own handler, or pass the button to a panel through a field. The
        // object is returned so that callers can both fetch the button and hide the whole thing.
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
            // Takes the top 3% of the parent, which is why the name labels of the cards that carry
            // a stripe end at 0.97 or lower. The stripe lists itself in ColorObjects, so the
            // component recolours the object it sits on; CardColor is just the colour it starts
            // with.
            SceneObject* faction = BoxObject(parent, "Faction", {0, 0.97f}, {1, 1}, CardColor);
            faction->GetComponent<UI::Image>()->SetRaycastTarget(false);
            auto* colors = faction->AddComponent<Scripts::Runtime::Screens::ColorizeComponent>();
            colors->ColorObjects.emplace_back(faction);
            return colors;
        }

        // A stack's living creatures over a bar that fills with the next one's healing.
        Scripts::Runtime::Screens::UnitCardHealthPanel* HealthBar(SceneObject* parent, Vector2 anchorMin,
                                                                  Vector2 anchorMax, int textSize)
        {
            // The order of the three layers matters: the dark back first, then the fill, then the
            // count text on top. Back and fill span the same rectangle, and the horizontal fill
            // type lets a fraction of the bar be shown without resizing it. The fill starts hidden
            // and is switched on through CountFill when there is something to show.
            SceneObject* health = SceneObject::Create("Health", parent);
            Stretch(health, anchorMin, anchorMax);
            auto* healthPanel = health->AddComponent<Scripts::Runtime::Screens::UnitCardHealthPanel>();
            SceneObject* back = BoxObject(health, "Back", {0, 0}, {1, 1}, {0.1f, 0.1f, 0.12f, 1});
            back->GetComponent<UI::Image>()->SetRaycastTarget(false);
            SceneObject* fill = BoxObject(health, "Fill", {0, 0}, {1, 1}, {0.3f, 0.65f, 0.3f, 1});
            auto* fillImage = fill->GetComponent<UI::Image>();
            fillImage->SetRaycastTarget(false);
            fillImage->SetType(UI::Image::Type::Filled);
            fillImage->SetFillMethod(UI::Image::FillMethod::Horizontal);
            fill->SetActive(false);
            healthPanel->CountFill = fillImage;
            healthPanel->CountText = Label(health, "Count", "", textSize, {0, 0}, {1, 1}, Gold);
            return healthPanel;
        }

        // An army stack card: name, level, creatures, power and healing time, with the marks of
        // a unit in the army and of a barred one. Scale sets the text sizes for a slot's card.
        Prefabs::UnitStackCardPrefab* StackCardTemplate(const char* name, Vector2 size, float scale)
        {
            // Scales a font size and cuts off the fraction: at a scale of 0.75, 18 becomes 13
            // (from 13.5) and 14 becomes 10 (from 10.5). Label uses the result as its best-fit
            // maximum, so the scale must not bring it below the minimum of 8.
            const auto text = [scale](int points) { return static_cast<int>(static_cast<float>(points) * scale); };
            SceneObject* root = SceneObject::CreateTemplate(name);
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(size);
            // An almost transparent image that covers the whole card, so the button on the root
            // has a surface to be pressed on. The icon, the stripe, the health bar and the labels
            // turn raycasts off and leave presses to it.
            Box(root, {0, 0, 0, 0.01f});
            auto* card = root->AddComponent<Prefabs::UnitStackCardPrefab>();
            auto* header = root->AddComponent<Scripts::Runtime::Screens::GameCardHeader>();
            header->RarityComponents = Scripts::Runtime::Screens::AddRarityFrame(root, CardColor);
            card->CardDetails = header;
            auto* button = root->AddComponent<UI::Button>();
            // The cast gives Bind a pointer of the base class that the member function is named
            // through, so that object and function agree on the type. The same pattern returns
            // wherever a derived card binds a handler of its base.
            button->onClick.Bind(static_cast<Prefabs::ConcreteCardPrefab*>(card), &Prefabs::ConcreteCardPrefab::Click);
            card->CardButton = button;
            card->NameText = Label(root, "Name", "", text(18), {0, 0.8f}, {1, 0.97f});
            card->UnitFractionColors = FactionStripe(root);
            SceneObject* icon = BoxObject(root, "Icon", {0.2f, 0.42f}, {0.8f, 0.8f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            // Hidden until a sprite is set, since an image without one would show as a plain white
            // box.
            icon->SetActive(false);
            card->IconImage = iconImage;
            SceneObject* level = SceneObject::Create("Level", root);
            Stretch(level, {0, 0.42f}, {0.22f, 0.6f});
            auto* levelPanel = level->AddComponent<Scripts::Runtime::Screens::UnitLevelPanel>();
            levelPanel->LevelText = Label(level, "Text", "", text(18), {0, 0}, {1, 1}, Gold);
            card->LevelPanel = levelPanel;
            card->CardHealthPanel = HealthBar(root, {0.06f, 0.24f}, {0.94f, 0.4f}, text(18));
            card->PowerText = Label(root, "Power", "", text(16), {0, 0.04f}, {1, 0.22f}, {0.75f, 0.85f, 1, 1});
            card->HealingText = Label(root, "Healing", "", text(14), {0.55f, 0.42f}, {1, 0.6f}, {0.6f, 1, 0.6f, 1});
            // The two shades come after the other children so that they dim the finished card.
            // They are separate objects with separate fields, because being in the army and being
            // barred are independent marks. This one lets raycasts through; the disabled shade
            // below does not turn them off.
            SceneObject* inArmy = BoxObject(root, "InArmy", {0, 0}, {1, 1}, {0, 0, 0, 0.55f});
            inArmy->GetComponent<UI::Image>()->SetRaycastTarget(false);
            // Between the name and the level and healing time, which the shade leaves readable.
            Label(inArmy, "Label", "In army", text(18), {0, 0.61f}, {1, 0.79f}, Gold);
            inArmy->SetActive(false);
            card->InArmyOverlay = inArmy;
            SceneObject* disabled = BoxObject(root, "Disabled", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
            disabled->SetActive(false);
            card->DisabledOverlay = disabled;
            return card;
        }

        // Builds the row of army slots as one child of the scrolled column, where its layout
        // element asks for a fixed height. The slots share a single smaller card template, and
        // each slot starts empty with a plus sign.
        Prefabs::HeroArmyCardsPanel* HeroArmyPanel(SceneObject* parent)
        {
            SceneObject* row = SceneObject::Create("HeroArmy", parent);
            Stretch(row);
            row->AddComponent<UI::LayoutElement>()->SetPreferredHeight(SlotsHeight);
            auto* panel = row->AddComponent<Prefabs::HeroArmyCardsPanel>();
            // The slot's card is 96 by 124, against 150 by 190 in the grid, so its texts are
            // scaled by 0.75 as well.
            panel->CardPrefab = StackCardTemplate("SlotCard", {96, 124}, 0.75f);
            const float width = 1.0f / SlotCount;
            for (int i = 0; i < SlotCount; ++i)
            {
                // Slot i starts at i * 0.2 of the row and keeps a margin of 0.02 on either side:
                // slot 2 reaches from 0.42 to 0.58, which leaves a gap of 0.04 to its neighbours.
                const float left = static_cast<float>(i) * width;
                // Margins wide enough for a raised card's scale: it stays clear of its neighbours,
                // the row's ends and the sort row.
                SceneObject* object = BoxObject(row, ("Slot" + std::to_string(i)).c_str(), {left + 0.02f, 0.07f},
                                                {left + width - 0.02f, 0.93f}, BoxColor);
                auto* slot = object->AddComponent<Prefabs::HeroArmyCardSlot>();
                // The box's own button handles a press on the empty slot; the card placed in the
                // slot brings the button of its own template.
                object->AddComponent<UI::Button>()->onClick.Bind(static_cast<SlotBase*>(slot), &SlotBase::OnEmptyClick);
                Label(object, "Empty", "+", 40, {0, 0}, {1, 1}, {0.5f, 0.55f, 0.65f, 1});
                // Made after the plus sign and as large as the slot, so when it is switched on it
                // covers the sign. The rank text is its child and is therefore shown and hidden
                // with it.
                SceneObject* locked = BoxObject(object, "Locked", {0, 0}, {1, 1}, {0.08f, 0.08f, 0.1f, 1});
                slot->LockedBackground = locked->GetComponent<UI::Image>();
                slot->LockedText = Label(locked, "Rank", "", 22, {0, 0}, {1, 1}, {0.7f, 0.7f, 0.7f, 1});
                locked->SetActive(false);
                // Slots are added from left to right, so an index in this list equals the slot's
                // position in the row.
                panel->Slots.emplace_back(slot);
            }
            return panel;
        }

        // Makes the sort row that stands between the army slots and the unit grid. The dropdown
        // needs to be told which text shows the current choice, so the label is created first and
        // passed as its caption. The options themselves are not set here.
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

        // The raised card with its shelf of use, drop, information and upgrade buttons along its
        // foot, which the card's foot slides down to uncover; it is also what a drag carries. It
        // stands on a plate over the place it rose from.
        UnitArmyCardPrefab* SelectionCard(SceneObject* parent, CardArmyPanel& army)
        {
            // The layer lies in the scrolled column so that the raised card scrolls with the
            // lists, but it is left out of the layout. Without that the column would reserve a row
            // for it and push the lists apart. Being added after the lists, it is drawn over them.
            SceneObject* layer = SceneObject::Create("Raised", parent);
            Stretch(layer);
            layer->AddComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
            // A fully transparent plate that is made before the card, so it stays beneath it. Its
            // rectangle goes straight into the army panel, which is why this function takes the
            // panel as well as the parent.
            SceneObject* place = BoxObject(layer, "LiftedPlace", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 0, 0});
            place->SetActive(false);
            army.LiftedPlace = place->GetComponent<UI::LayoutRect>();
            SceneObject* root = SceneObject::Create("SelectDetailObject", layer);
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(CardSize);
            // The gold image does two jobs: the face is inset by 3% on each side, so the gold
            // shows as a rim, and the same image is the card's raycaster.
            auto* frame = Box(root, Gold);
            // What of the foot slides below the card is not drawn.
            root->AddComponent<UI::RectMask>();
            auto* card = root->AddComponent<UnitArmyCardPrefab>();
            card->raycaster = frame;
            card->Usable = true;
            root->AddComponent<UI::Button>()->onClick.Bind(
                static_cast<Scripts::Runtime::Screens::SelectableCardPrefab*>(card),
                &Scripts::Runtime::Screens::SelectableCardPrefab::Click);
            // The drag component sits on the same object as the card. BuildCardManagmentScreen
            // relies on this when it looks the component up from SelectDetailObject's owner.
            root->AddComponent<UnitArmyDragPanel>();
            SceneObject* face = BoxObject(root, "Face", {0.03f, 0.03f}, {0.97f, 0.97f}, CardColor);
            face->GetComponent<UI::Image>()->SetRaycastTarget(false);
            // Everything the face shows keeps above the shelf, which its foot covers while lowered.
            auto* header = face->AddComponent<Scripts::Runtime::Screens::GameCardHeader>();
            header->RarityComponents = Scripts::Runtime::Screens::AddRarityFrame(face, CardColor);
            card->CardDetails = header;
            card->NameText = Label(face, "Name", "", 18, {0, 0.83f}, {1, 0.96f});
            SceneObject* icon = BoxObject(face, "Icon", {0.3f, 0.59f}, {0.7f, 0.82f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            icon->SetActive(false);
            header->Icon = iconImage;
            card->CardHealthPanel = HealthBar(face, {0.08f, 0.44f}, {0.92f, 0.56f}, 16);
            card->UnitFractionColors = FactionStripe(face);
            // The lowest text of the face. Its bottom at 0.28 of the face is 0.03 + 0.28 * 0.94 =
            // 0.293 of the card, above the shelf's top edge at 0.22, so neither shelf nor foot
            // covers it. Anything added to the face below about 0.2 would be hidden by them.
            card->Power = Label(face, "Power", "", 16, {0, 0.28f}, {1, 0.42f}, {0.75f, 0.85f, 1, 1});
            // The shelf along the card's foot, inside the card: a slot's card sits right under the
            // tab bar, where the list scrolls it partly out of view.
            SceneObject* shelf = SceneObject::Create("Shelf", root);
            card->Shelf = Stretch(shelf, {0, 0}, {1, ShelfShare});
            // Creates a hidden shelf button bound to a handler of the card's base class. The
            // caller gives only the left and right edges; the height is fixed within the shelf.
            // Use and Drop share one place and one handler, and so do Info and Upgrade, so at most
            // one of either pair should be active at a time.
            const auto shelfButton = [&](const char* name, const char* text, float left, float right,
                                         void (Scripts::Runtime::Screens::SelectableCardPrefab::*onClick)())
            {
                SceneObject* button = ButtonObject(shelf, name, text, 16, {left, 0.06f}, {right, 0.94f}, ButtonColor);
                button->GetComponent<UI::Button>()->onClick.Bind(
                    static_cast<Scripts::Runtime::Screens::SelectableCardPrefab*>(card), onClick);
                button->SetActive(false);
                return button;
            };
            // The right button's word is the longer one: on a slot's small card "Upgrade" still fits.
            card->UseButton =
                shelfButton("Use", "Use", 0.02f, 0.4f, &Scripts::Runtime::Screens::SelectableCardPrefab::UseClick);
            card->DropButton =
                shelfButton("Drop", "Drop", 0.02f, 0.4f, &Scripts::Runtime::Screens::SelectableCardPrefab::UseClick);
            card->InfoButton =
                shelfButton("Info", "Info", 0.42f, 0.98f, &Scripts::Runtime::Screens::SelectableCardPrefab::InfoClick);
            // In the information's place: it opens the same card popup, where the upgrade is bought.
            card->UpgradeButton = shelfButton("Upgrade", "Upgrade", 0.42f, 0.98f,
                                              &Scripts::Runtime::Screens::SelectableCardPrefab::InfoClick);
            // The shelf as a whole is hidden apart from its buttons, so showing a button takes two
            // steps: the button's own flag and the shelf's.
            shelf->SetActive(false);
            // Raised, the foot slides down by the shelf's height, under the card's edge.
            SceneObject* foot = BoxObject(root, "Foot", {0.03f, 0.03f}, {0.97f, ShelfShare}, CardColor);
            foot->GetComponent<UI::Image>()->SetRaycastTarget(false);
            card->moveOnSelect.emplace_back(foot->GetComponent<UI::LayoutRect>());
            // No card is raised at first.
            root->SetActive(false);
            return card;
        }

        // A unit or spell card not owned yet: its name and picture under a lock with the rank or
        // place that unlocks it.
        template <typename TLocked> TLocked* LockedCardTemplate(const char* name)
        {
            SceneObject* root = SceneObject::CreateTemplate(name);
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(CardSize);
            Box(root, {0.22f, 0.24f, 0.3f, 1});
            auto* card = root->AddComponent<TLocked>();
            root->AddComponent<UI::Button>()->onClick.Bind(static_cast<LockedCardPrefab*>(card),
                                                           &LockedCardPrefab::Click);
            card->RarityComponents = Scripts::Runtime::Screens::AddRarityFrame(root, {0.22f, 0.24f, 0.3f, 1});
            card->Caption = Label(root, "Name", "", 18, {0, 0.8f}, {1, 0.98f});
            SceneObject* icon = BoxObject(root, "Icon", {0.2f, 0.42f}, {0.8f, 0.8f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            icon->SetActive(false);
            card->Icon = iconImage;
            // Covers the lower 40% of the card, below the icon that starts at 0.42 and the name at
            // 0.8, so both stay readable while the lock is shown.
            SceneObject* overlay = BoxObject(root, "Locked", {0, 0}, {1, 0.4f}, {0.05f, 0.05f, 0.08f, 0.85f});
            overlay->GetComponent<UI::Image>()->SetRaycastTarget(false);
            // ArenaText keeps the label's object, so the whole line can be switched on or off,
            // while UnlockRank below keeps the text component, whose words change from card to
            // card.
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
            SceneObject* object = ButtonObject(parent, name, text, 24, {left, 0.1f}, {right, 0.9f}, PanelColor);
            return object->GetComponent<UI::Button>();
        }

        // Fills in the tab's kind and button before the tab joins the bar's list of navigators.
        // The bar must already carry a NavigationPanel, as the result of the lookup is used
        // directly: NavigationBar adds one first, and AddCardTabToHub checks for it before
        // calling.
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
            auto* grid = list->AddComponent<UI::GridLayout>();
            grid->SetCellSize(CardSize);
            grid->SetSpacing({ColumnSpacing, rowSpacing});
            // Half a row's spacing above and below, as between its rows: a raised card keeps
            // clear of what lies above or below the grid.
            const int half = Engine::MathCs::RoundToInt(rowSpacing / 2);
            grid->SetPadding({0, 0, half, half});
            grid->SetConstraint(UI::GridLayout::Constraint::FixedColumnCount);
            grid->SetConstraintCount(3);
            grid->SetChildAlignment(UI::TextAnchor::UpperCenter);
            return list;
        }

        // A caption on the left third of a row and a dark bar on the rest with a horizontal fill
        // over it; the fill.
        UI::Image* CaptionedBar(SceneObject* row, const char* caption, Color fill)
        {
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

        // A hero's header on a card: portrait, name and level.
        Scripts::Runtime::Screens::HeroHeader* HeroHeaderOn(SceneObject* parent, float textScale)
        {
            const auto text = [textScale](int points)
            { return static_cast<int>(static_cast<float>(points) * textScale); };
            auto* header = parent->AddComponent<Scripts::Runtime::Screens::HeroHeader>();
            header->NameText = Label(parent, "Name", "", text(18), {0, 0.8f}, {1, 0.97f});
            SceneObject* icon = BoxObject(parent, "Icon", {0.2f, 0.4f}, {0.8f, 0.78f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            header->Icon = iconImage;
            header->LevelText = Label(parent, "Level", "", text(18), {0, 0.22f}, {0.5f, 0.38f}, Gold);
            return header;
        }

        // An owned hero as a card: its header, rank, and the marks of free stat points and of
        // a rank-up on offer.
        Scripts::Runtime::Screens::HeroCardPrefab* HeroCardView(SceneObject* root, float textScale)
        {
            using Scripts::Runtime::Screens::HeroCardPrefab;
            Box(root, CardColor);
            auto* card = root->AddComponent<HeroCardPrefab>();
            root->AddComponent<UI::Button>()->onClick.Bind(card, &HeroCardPrefab::Click);
            card->HeroHeaderView = HeroHeaderOn(root, textScale);
            card->RankText = Label(root, "Rank", "", static_cast<int>(18 * textScale), {0.5f, 0.22f}, {1, 0.38f},
                                   {0.75f, 0.85f, 1, 1});
            // The two marks stand in opposite top corners, so a hero can show both at once. Each
            // is an object of its own that starts hidden and is switched through its field.
            SceneObject* levelUp = BoxObject(root, "LevelUp", {0.78f, 0.86f}, {0.98f, 0.99f}, ButtonColor);
            levelUp->GetComponent<UI::Image>()->SetRaycastTarget(false);
            Label(levelUp, "Label", "+", 18, {0, 0}, {1, 1});
            levelUp->SetActive(false);
            card->LevelUpEffect = levelUp;
            SceneObject* rankUp = BoxObject(root, "RankUp", {0.02f, 0.86f}, {0.22f, 0.99f}, Gold);
            rankUp->GetComponent<UI::Image>()->SetRaycastTarget(false);
            Label(rankUp, "Label", "^", 18, {0, 0}, {1, 1}, BoxColor);
            rankUp->SetActive(false);
            card->RankUpEffect = rankUp;
            // A gold veil with an alpha of 0.25 over the whole card. It is the last child, so it
            // tints the marks too, and it lets presses through to the card's button.
            SceneObject* selected = BoxObject(root, "Selected", {0, 0}, {1, 1}, {1, 0.85f, 0.3f, 0.25f});
            selected->GetComponent<UI::Image>()->SetRaycastTarget(false);
            selected->SetActive(false);
            card->SelectedMark = selected;
            return card;
        }

        Scripts::Runtime::Screens::HeroCardPrefab* HeroCardTemplate()
        {
            SceneObject* root = SceneObject::CreateTemplate("HeroCard");
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(CardSize);
            return HeroCardView(root, 1.0f);
        }

        // A hero not owned yet: its header under a lock with the rank that unlocks it.
        LockedHeroCardPrefab* LockedHeroCardTemplate()
        {
            SceneObject* root = SceneObject::CreateTemplate("LockedHeroCard");
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(CardSize);
            Box(root, {0.22f, 0.24f, 0.3f, 1});
            auto* card = root->AddComponent<LockedHeroCardPrefab>();
            root->AddComponent<UI::Button>()->onClick.Bind(static_cast<LockedCardPrefab*>(card),
                                                           &LockedCardPrefab::Click);
            card->HeroHeader = HeroHeaderOn(root, 1.0f);
            // The same lock as on the locked unit and spell cards. Here it also lies over the
            // header's level line, which spans 0.22 to 0.38, while the portrait from 0.4 up and
            // the name stay clear.
            SceneObject* overlay = BoxObject(root, "Locked", {0, 0}, {1, 0.4f}, {0.05f, 0.05f, 0.08f, 0.85f});
            overlay->GetComponent<UI::Image>()->SetRaycastTarget(false);
            card->ArenaText =
                Label(overlay, "Arena", "Arena", 16, {0, 0.55f}, {1, 0.95f}, {0.7f, 0.7f, 0.75f, 1})->Owner();
            card->UnlockRank = Label(overlay, "Rank", "", 18, {0, 0.05f}, {1, 0.55f}, Gold);
            overlay->SetActive(false);
            card->LockedOverlay = overlay;
            return card;
        }

        // The raised hero card with its use and info shelf; the upgrade button stands for the
        // info button while the hero has points to spend or a rank to buy.
        HeroCardSelector* HeroSelectionCard(SceneObject* parent)
        {
            using Scripts::Runtime::Screens::SelectableCardPrefab;
            // Unlike the raised unit card, this one is a child of the tab itself and not of the
            // scrolled list. Leaving it out of the layout keeps its position free for whoever
            // moves it.
            SceneObject* root = SceneObject::Create("HeroSelector", parent);
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(CardSize);
            root->AddComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
            Box(root, Gold);
            auto* card = root->AddComponent<HeroCardSelector>();
            root->AddComponent<UI::Button>()->onClick.Bind(static_cast<SelectableCardPrefab*>(card),
                                                           &SelectableCardPrefab::Click);
            SceneObject* face = BoxObject(root, "Face", {0.03f, 0.03f}, {0.97f, 0.97f}, CardColor);
            face->GetComponent<UI::Image>()->SetRaycastTarget(false);
            // The whole face moves on selection, not just a foot as on the unit card, so the
            // header and rank travel with it while the shelf on the root stays where it is.
            card->moveOnSelect.emplace_back(face->GetComponent<UI::LayoutRect>());
            card->HeroHeader = HeroHeaderOn(face, 1.0f);
            card->Rank = Label(face, "Rank", "", 18, {0.5f, 0.22f}, {1, 0.38f}, {0.75f, 0.85f, 1, 1});
            SceneObject* shelf = SceneObject::Create("Shelf", root);
            card->Shelf = Stretch(shelf, {0, 0}, {1, ShelfShare});
            const auto shelfButton = [&](const char* name, const char* text, float left, float right,
                                         void (SelectableCardPrefab::*onClick)())
            {
                SceneObject* button = ButtonObject(shelf, name, text, 16, {left, 0.06f}, {right, 0.94f}, ButtonColor);
                button->GetComponent<UI::Button>()->onClick.Bind(static_cast<SelectableCardPrefab*>(card), onClick);
                button->SetActive(false);
                return button;
            };
            // Use takes the left half of the shelf. Info and Upgrade lie on the same right half,
            // from 0.51 to 0.98, and call the same handler, so they differ in the word shown and
            // should not be active together.
            card->UseButton = shelfButton("Use", "Use", 0.02f, 0.49f, &SelectableCardPrefab::UseClick);
            card->InfoButton = shelfButton("Info", "Info", 0.51f, 0.98f, &SelectableCardPrefab::InfoClick);
            card->UpgradeButton = shelfButton("Upgrade", "Upgrade", 0.51f, 0.98f, &SelectableCardPrefab::InfoClick);
            shelf->SetActive(false);
            // Hidden by position instead of by its active flag: the card stays active and waits at
            // HiddenX until it is moved to a hero. Only the shelf is deactivated.
            root->GetTransform()->SetLocalPosition({HeroesPanel::HiddenX, 0, 0});
            return card;
        }

        // A scrolled column of card lists in a tab; the column.
        SceneObject* ScrolledColumn(SceneObject* tab, Vector2 anchorMin, Vector2 anchorMax)
        {
            const auto [scroll, content] =
                Scripts::Runtime::Screens::TemplateScroller(tab, "Scroller", anchorMin, anchorMax);
            (void)scroll;
            auto* column = content->AddComponent<UI::VerticalLayout>();
            column->SetSpacing(8);
            column->SetChildControlWidth(true);
            column->SetChildControlHeight(true);
            column->SetChildForceExpandWidth(true);
            column->SetChildForceExpandHeight(false);
            content->AddComponent<UI::ContentFitter>()->SetVerticalFit(UI::ContentFitter::FitMode::PreferredSize);
            return content;
        }

        // The hero tab: the current hero's large card over the other owned heroes and the rare
        // ones not owned yet.
        HeroesPanel* HeroTab(SceneObject* root)
        {
            SceneObject* tab = SceneObject::Create("HeroesPanel", root);
            Stretch(tab, {0, 0.16f}, {1, 0.92f});
            auto* panel = tab->AddComponent<HeroesPanel>();
            SceneObject* current = SceneObject::Create("PlayerHero", tab);
            Stretch(current, {0.3f, 0.66f}, {0.7f, 0.99f});
            panel->PlayerHero = HeroCardView(current, 1.2f);
            SceneObject* content = ScrolledColumn(tab, {0, 0}, {1, 0.65f});
            SceneObject* owned = CardGrid(content, "HeroCards", 24);
            auto* heroes = owned->AddComponent<PlayerHeroesPanel>();
            heroes->Prefab = HeroCardTemplate();
            panel->HeroCards = heroes;
            SceneObject* locked = CardGrid(content, "LockedHeroes", 24);
            auto* lockedHeroes = locked->AddComponent<LockedCardsPanel>();
            lockedHeroes->Prefab = LockedHeroCardTemplate();
            panel->LockedHeroes = lockedHeroes;
            // Made last, so the raised card is drawn above both the large card and the lists.
            panel->HeroSelector = HeroSelectionCard(tab);
            tab->SetActive(false);
            return panel;
        }

        // A caption and a value in one row of a page.
        // (caption, value).
        std::pair<UI::Text*, UI::Text*> ValueRow(SceneObject* parent, const char* name, const char* caption,
                                                 Vector2 anchorMin, Vector2 anchorMax)
        {
            SceneObject* row = SceneObject::Create(name, parent);
            Stretch(row, anchorMin, anchorMax);
            return {Label(row, "Caption", caption, 16, {0, 0}, {0.6f, 1}, {0.7f, 0.7f, 0.75f, 1}),
                    Label(row, "Value", "", 18, {0.6f, 0}, {1, 1}, Gold)};
        }

        // One price of a cost list: the amount.
        Scripts::Runtime::Screens::CurrencyChangeView* CostTemplate()
        {
            SceneObject* root = SceneObject::CreateTemplate("Cost");
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({90, 40});
            auto* view = root->AddComponent<Scripts::Runtime::Screens::CurrencyChangeView>();
            SceneObject* icon = BoxObject(root, "Icon", {0, 0.1f}, {0.35f, 0.9f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            view->Icon = iconImage;
            view->Value = Label(root, "Value", "", 18, {0.38f, 0}, {1, 1}, Gold);
            return view;
        }

        // The copies toward the next level over its price and the button that buys it, hidden
        // until the level can be bought.
        Scripts::Runtime::Screens::UnitUpgradePanel* UpgradeRow(SceneObject* upgrade, const char* buttonName,
                                                                const char* buttonText)
        {
            namespace Screens = Scripts::Runtime::Screens;
            auto* upgradePanel = upgrade->AddComponent<Screens::UnitUpgradePanel>();
            SceneObject* copies = SceneObject::Create("Copies", upgrade);
            Stretch(copies, {0, 0.55f}, {1, 1});
            upgradePanel->UpgradeFill = CaptionedBar(copies, "Copies", {0.35f, 0.5f, 0.85f, 1});
            upgradePanel->UpgradeText = Label(copies, "Count", "", 20, {0.35f, 0}, {1, 1});
            SceneObject* button =
                ButtonObject(upgrade, buttonName, buttonText, 22, {0.55f, 0}, {1, 0.48f}, ButtonColor);
            // The button reaches the panel through this field, with no click bound here. It starts
            // hidden, while the prices beside it stay active.
            upgradePanel->UpgradeButton = button->GetComponent<UI::Button>();
            button->SetActive(false);
            SceneObject* costs = SceneObject::Create("Cost", upgrade);
            Stretch(costs, {0, 0}, {0.52f, 0.48f});
            auto* costPanel = costs->AddComponent<Screens::CostsPanel>();
            auto* row = costs->AddComponent<UI::HorizontalLayout>();
            row->SetSpacing(6);
            row->SetChildControlWidth(true);
            row->SetChildControlHeight(true);
            row->SetChildForceExpandWidth(true);
            costPanel->Prefab = CostTemplate();
            upgradePanel->CostPanel = costPanel;
            return upgradePanel;
        }

        // An owned spell card: name, picture, level and mana cost; raised, its shelf offers the
        // card's information or, when it can, its upgrade (both in the card popup).
        HeroSpellCardPrefab* SpellCardTemplate()
        {
            namespace Screens = Scripts::Runtime::Screens;
            using Screens::SelectableCardPrefab;
            SceneObject* root = SceneObject::CreateTemplate("SpellCard");
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(CardSize);
            auto* card = root->AddComponent<HeroSpellCardPrefab>();
            root->AddComponent<UI::Button>()->onClick.Bind(static_cast<SelectableCardPrefab*>(card),
                                                           &SelectableCardPrefab::Click);
            // The face ignores raycasts, so this nearly transparent box is the surface that takes
            // the press.
            Box(root, {0, 0, 0, 0.01f});
            SceneObject* face = BoxObject(root, "Face", {0, 0}, {1, 1}, {0.36f, 0.3f, 0.55f, 1});
            face->GetComponent<UI::Image>()->SetRaycastTarget(false);
            card->moveOnSelect.emplace_back(face->GetComponent<UI::LayoutRect>());
            auto* header = face->AddComponent<Screens::GameCardHeader>();
            header->RarityComponents = Scripts::Runtime::Screens::AddRarityFrame(face, {0.36f, 0.3f, 0.55f, 1});
            header->NameText = Label(face, "Name", "", 18, {0, 0.8f}, {1, 0.97f});
            SceneObject* icon = BoxObject(face, "Icon", {0.2f, 0.42f}, {0.8f, 0.8f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            header->Icon = iconImage;
            card->CardDetails = header;
            SceneObject* level = SceneObject::Create("Level", face);
            Stretch(level, {0, 0.22f}, {0.5f, 0.4f});
            auto* levelPanel = level->AddComponent<Screens::UnitLevelPanel>();
            levelPanel->LevelText = Label(level, "Text", "", 18, {0, 0}, {1, 1}, Gold);
            card->LevelPanel = levelPanel;
            // Level and mana share the lowest line of the face, which starts at 0.22, exactly
            // where the shelf ends. The shelf is therefore able to appear without covering either
            // of them.
            card->ManaCost = Label(face, "Mana", "", 18, {0.5f, 0.22f}, {1, 0.4f}, {0.55f, 0.75f, 1, 1});
            SceneObject* shelf = SceneObject::Create("Shelf", root);
            card->Shelf = Stretch(shelf, {0, 0}, {1, ShelfShare});
            // Both buttons fill the same place and open the information, so this helper needs no
            // position or handler. A spell card has no use or drop button: there is a single
            // action, shown as Info or as Upgrade.
            const auto shelfButton = [&](const char* name, const char* text)
            {
                SceneObject* button = ButtonObject(shelf, name, text, 16, {0.1f, 0.06f}, {0.9f, 0.94f}, ButtonColor);
                button->GetComponent<UI::Button>()->onClick.Bind(static_cast<SelectableCardPrefab*>(card),
                                                                 &SelectableCardPrefab::InfoClick);
                button->SetActive(false);
                return button;
            };
            card->InfoButton = shelfButton("Info", "Info");
            card->UpgradeButton = shelfButton("Upgrade", "Upgrade");
            shelf->SetActive(false);
            return card;
        }

        // The spell tab: the owned spell cards over the ones not owned yet.
        SpellsPanel* SpellTab(SceneObject* root)
        {
            SceneObject* tab = SceneObject::Create("SpellsPanel", root);
            Stretch(tab, {0, 0.16f}, {1, 0.92f});
            auto* panel = tab->AddComponent<SpellsPanel>();
            SceneObject* content = ScrolledColumn(tab, {0, 0}, {1, 1});
            SceneObject* owned = CardGrid(content, "SpellCards", 24);
            auto* spells = owned->AddComponent<PlayerSpellLibraryPanel>();
            spells->Prefab = SpellCardTemplate();
            // The cards are placed under the object that carries the grid layout; this panel is
            // told so explicitly.
            spells->PanelContent = owned;
            panel->SpellCards = spells;
            SceneObject* locked = CardGrid(content, "LockedSpells", 24);
            auto* lockedSpells = locked->AddComponent<LockedCardsPanel>();
            lockedSpells->Prefab = LockedCardTemplate<LockedSpellCardPrefab>("LockedSpellCard");
            panel->LockedSpells = lockedSpells;
            tab->SetActive(false);
            return panel;
        }

        // The numbers of a spell card in the card popup, with the copies toward its next level
        // and the button that buys it.
        SpellCardInfoPanel* SpellDetailsPanel(SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax)
        {
            SceneObject* object = SceneObject::Create("SpellDetails", parent);
            Stretch(object, anchorMin, anchorMax);
            auto* details = object->AddComponent<SpellCardInfoPanel>();
            details->SpellType = ValueRow(object, "Type", "Type", {0, 0.76f}, {0.48f, 1}).second;
            details->ManaText = ValueRow(object, "Mana", "Mana", {0.52f, 0.76f}, {1, 1}).second;
            // Power and duration each get a parent object of their own, kept in AmountParent and
            // DurationParent, so that a spell without one of them can drop caption and value
            // together. Type and mana have no such parent.
            SceneObject* amount = SceneObject::Create("Amount", object);
            Stretch(amount, {0, 0.52f}, {0.48f, 0.76f});
            details->AmountText = ValueRow(amount, "Row", "Power", {0, 0}, {1, 1}).second;
            details->AmountParent = amount;
            SceneObject* duration = SceneObject::Create("Duration", object);
            Stretch(duration, {0.52f, 0.52f}, {1, 0.76f});
            std::tie(details->DurationLabel, details->DurationText) =
                ValueRow(duration, "Row", "Duration", {0, 0}, {1, 1});
            details->DurationParent = duration;
            SceneObject* upgrade = SceneObject::Create("Upgrade", object);
            Stretch(upgrade, {0, 0}, {1, 0.5f});
            details->UpgradeDetails = UpgradeRow(upgrade, "Upgrade", "Upgrade");
            object->SetActive(false);
            return details;
        }

        // The screen's navigation bar: back to the battle hub, and this screen's own tab.
        Scripts::Runtime::UI::Navigation::NavigationPanel* NavigationBar(SceneObject* root)
        {
            using namespace Scripts::Runtime::UI::Navigation;
            SceneObject* bar = BoxObject(root, "NavigationPanel", {0, 0}, {1, 0.08f}, {0.15f, 0.18f, 0.25f, 1});
            auto* navigation = bar->AddComponent<NavigationPanel>();
            // The bar starts with a horizontal scale of 0, so it takes up no visible width until
            // something scales it back to 1.
            bar->GetTransform()->SetLocalScale({0, 1, 1});
            SceneObject* battle =
                ButtonObject(bar, "Battle", "Battle", 24, {0.02f, 0.1f}, {0.32f, 0.9f}, {0.75f, 0.45f, 0.12f, 1});
            AddBarTab(bar, battle->AddComponent<BattleScreenNavigation>(), GameNavigation::Battle,
                      battle->GetComponent<UI::Button>());
            SceneObject* cards = ButtonObject(bar, "Cards", "Cards", 24, {0.68f, 0.1f}, {0.98f, 0.9f}, PanelColor);
            AddBarTab(bar, cards->AddComponent<CardScreenNavigation>(), GameNavigation::Cards,
                      cards->GetComponent<UI::Button>());
            return navigation;
        }

        // Assembles the whole screen from the bottom layer to the top. The screen component comes
        // early, since later steps store their panels in it and read RowSpacing from it. The
        // army's parts are made before the spell and hero tabs, which lie over the same band but
        // start hidden, and the navigation bar closes the list.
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
            navigation->ArmyButtn = TabButton(tabs, "Army", "Army", 0.02f, 0.33f);
            navigation->SpellButton = TabButton(tabs, "Spells", "Spells", 0.345f, 0.655f);
            navigation->HeroesButton = TabButton(tabs, "Heroes", "Heroes", 0.67f, 0.98f);
            // The buttons are created first and bound afterwards, because the handlers belong to
            // the navigation component that holds the buttons.
            navigation->ArmyButtn->onClick.Bind(navigation, &FightDetailNavigationPanel::NavigateArmy);
            navigation->SpellButton->onClick.Bind(navigation, &FightDetailNavigationPanel::NavigateSpell);
            navigation->HeroesButton->onClick.Bind(navigation, &FightDetailNavigationPanel::NavigateHeroes);
            screen->CardNavigation = navigation;
            screen->TabBar = tabs->GetComponent<UI::LayoutRect>();

            // The scrolling body between the two bars.
            const auto [scroll, content] =
                Scripts::Runtime::Screens::TemplateScroller(root, "Scroller", {0, 0.16f}, {1, 0.92f});
            // A starting height until the fitter has measured the children: 136 for the slots plus
            // 44 for the sort row.
            content->GetComponent<UI::LayoutRect>()->SetSizeDelta({0, SlotsHeight + SortHeight});
            auto* column = content->AddComponent<UI::VerticalLayout>();
            column->SetSpacing(8);
            column->SetChildControlWidth(true);
            column->SetChildControlHeight(true);
            column->SetChildForceExpandWidth(true);
            column->SetChildForceExpandHeight(false);
            content->AddComponent<UI::ContentFitter>()->SetVerticalFit(UI::ContentFitter::FitMode::PreferredSize);
            screen->Scroller = scroll;

            // This object just carries the army panel component and has no size. What the player
            // sees of the army lies in the scrolled content instead, and the panel reaches it
            // through its fields.
            SceneObject* armyObject = SceneObject::Create("ArmyPanel", root);
            Stretch(armyObject);
            armyObject->GetComponent<UI::LayoutRect>()->SetSizeDelta({0, 0});
            auto* army = armyObject->AddComponent<CardArmyPanel>();
            screen->ArmyPanel = army;
            army->HeroArmy = HeroArmyPanel(content);
            screen->BaseComponents = army->HeroArmy->Owner()->GetComponent<UI::LayoutRect>();

            UI::Dropdown* sort = SortDropdown(content);
            SceneObject* list = CardGrid(content, "UnitCards", screen->RowSpacing);
            auto* units = list->AddComponent<UnitArmyCardPanel>();
            // The full-size variant of the card used in the slots: the same builder, with the
            // grid's cell size and unscaled texts.
            units->Prefab = StackCardTemplate("UnitCard", CardSize, 1.0f);
            units->SortMode = sort;
            army->UnitCards = units;
            SceneObject* locked = CardGrid(content, "LockedUnits", screen->RowSpacing);
            auto* lockedUnits = locked->AddComponent<LockedCardsPanel>();
            lockedUnits->Prefab = LockedCardTemplate<LockedUnitCardPrefab>("LockedUnitCard");
            army->LockedUnits = lockedUnits;
            // Comes after both grids so that the raised card is drawn over their cards. The call
            // also fills in the panel's LiftedPlace.
            army->SelectDetailObject = SelectionCard(content, *army);
            army->UnitDrag = army->SelectDetailObject->Owner()->GetComponent<UnitArmyDragPanel>();
            // Gives the drag the scroller it has to deal with, as dragging a card and scrolling
            // the list would otherwise compete for the same gesture.
            army->UnitDrag->BlockingScroller = scroll;
            // The army tab is a list of objects because its parts do not share a parent that could
            // be switched as one: the slots, the sort row and the two grids lie in the scroller
            // next to the raised card's layer. The spell and hero tabs need just one object each.
            // A new part of the army tab has to be added here, or it would stay in view on the
            // other tabs.
            navigation->ArmyPanel = {armyObject, army->HeroArmy->Owner(), sort->Owner(), list, locked};

            SpellsPanel* spells = SpellTab(root);
            screen->SpellsPanel = spells;
            navigation->SpellPanel = {spells->Owner()};
            HeroesPanel* heroes = HeroTab(root);
            screen->HeroesPanel = heroes;
            navigation->HeroPanel = {heroes->Owner()};

            // Sits between the navigation bar, which ends at 0.08, and the scrolled band, which
            // starts at 0.16. It is a child of the root and so does not scroll.
            SceneObject* heal =
                ButtonObject(root, "HealAll", "Heal all", 24, {0.3f, 0.09f}, {0.7f, 0.15f}, ButtonColor);
            heal->GetComponent<UI::Button>()->onClick.Bind(screen, &CardManagmentScreen::HealAllClick);
            // Has to follow the assignment of the list above, which would replace an entry added
            // earlier.
            navigation->ArmyPanel.emplace_back(heal);

            screen->NavigationPanel = NavigationBar(root);
            return root;
        }

        // The stats page: level and experience, rank stars, the five stats with their point
        // buttons, what follows from them, and the rank-up.
        HeroModificationDetails* HeroStatsPage(SceneObject* page)
        {
            namespace Screens = Scripts::Runtime::Screens;
            auto* details = page->AddComponent<HeroModificationDetails>();
            SceneObject* level = SceneObject::Create("Level", page);
            details->LevelRow = Stretch(level, {0.02f, 0.9f}, {0.98f, 1});
            auto* levelDetails = level->AddComponent<Screens::HeroLevelDetails>();
            Label(level, "Caption", "Level", 18, {0, 0}, {0.25f, 1}, {0.7f, 0.7f, 0.75f, 1});
            levelDetails->LevelText = Label(level, "Value", "", 22, {0.25f, 0}, {0.36f, 1}, Gold);
            levelDetails->HeroExperinece = Label(level, "Experience", "", 18, {0.5f, 0}, {1, 1});
            details->LevelDetails = levelDetails;
            SceneObject* stars = SceneObject::Create("Rank", page);
            Stretch(stars, {0.02f, 0.81f}, {0.7f, 0.89f});
            auto* rankStars = stars->AddComponent<Screens::RankStars>();
            // A star a rank, dark while not reached; the hero's maximum hides those past it.
            const auto picture = Engine::CatalogSprite("sprites/ui/star");
            // Puts the shared star picture on an object in a given colour. The picture is captured
            // by reference, which is fine because the lambda is used within this function only.
            const auto starImage = [&picture](SceneObject* object, Color color)
            {
                UI::Image* image = Box(object, color);
                image->SetSprite(picture);
                image->SetPreserveAspect(true);
                image->SetRaycastTarget(false);
            };
            for (int i = 0; i < 5; ++i)
            {
                // Star i starts at 0.16 * i and is 0.15 wide, so the last of the five runs from
                // 0.64 to 0.79 of the row.
                const float left = 0.16f * static_cast<float>(i);
                SceneObject* star = SceneObject::Create("Star", stars);
                Stretch(star, {left, 0.05f}, {left + 0.15f, 0.95f});
                starImage(star, {0.25f, 0.25f, 0.3f, 1});
                auto* rankStar = star->AddComponent<Screens::RankStar>();
                // A star has three layers in one place: the dark base, the gold star and a
                // half-transparent gold one for a rank on offer. The two upper layers are objects
                // of their own so they can be switched separately. Both fields must be set before
                // SetFilled and SetPreview are called, which start the star off dark.
                SceneObject* filled = SceneObject::Create("Filled", star);
                Stretch(filled);
                starImage(filled, Gold);
                rankStar->m_Filled = filled;
                SceneObject* preview = SceneObject::Create("Preview", star);
                Stretch(preview);
                starImage(preview, {Gold.r, Gold.g, Gold.b, 0.45f});
                rankStar->m_PreviewFilled = preview;
                rankStar->SetFilled(false);
                rankStar->SetPreview(false);
            }
            details->HeroStars = rankStars;

            SceneObject* statsObject = SceneObject::Create("Stats", page);
            Stretch(statsObject, {0.02f, 0.36f}, {0.98f, 0.8f});
            auto* stats = statsObject->AddComponent<HeroLevelUpStatsPanel>();
            // Pairs a stat's name with the members that receive its text and its bar, so that one
            // loop can build the five rows. The members are declared on HeroStatsPanel, which is
            // why the loop casts the derived panel to that base before using them.
            struct Row
            {
                const char* Name;
                Engine::ObjectRef<UI::Text> HeroStatsPanel::*Text;
                Engine::ObjectRef<UI::Image> HeroStatsPanel::*Fill;
            };
            const Row rows[] = {{"Attack", &HeroStatsPanel::AttackText, &HeroStatsPanel::AttackFill},
                                {"Defense", &HeroStatsPanel::DefenseText, &HeroStatsPanel::DefenseFill},
                                {"Luck", &HeroStatsPanel::LuckText, &HeroStatsPanel::LuckFill},
                                {"Leadership", &HeroStatsPanel::LeadershipText, &HeroStatsPanel::LeadershipFill},
                                {"Magic", &HeroStatsPanel::MagicText, &HeroStatsPanel::MagicFill}};
            // The rows share the upper 60% of the block, 0.12 each, and the values derived from
            // the stats take the rest. Row 0 spans 0.89 to 0.99 and row 4 spans 0.41 to 0.51, so
            // the values below can start at 0.38.
            const float rowHeight = 0.6f / 5;
            for (int i = 0; i < 5; ++i)
            {
                const float top = 1 - static_cast<float>(i) * rowHeight;
                SceneObject* row = SceneObject::Create(rows[i].Name, statsObject);
                Stretch(row, {0, top - rowHeight + 0.01f}, {0.82f, top - 0.01f});
                UI::Image* fill = CaptionedBar(row, rows[i].Name, {0.35f, 0.5f, 0.85f, 1});
                static_cast<HeroStatsPanel*>(stats)->*rows[i].Fill = fill;
                // Laid over the same stretch as the bar and made after it, so that the number
                // stays readable on the fill.
                static_cast<HeroStatsPanel*>(stats)->*rows[i].Text = Label(row, "Value", "", 18, {0.35f, 0}, {1, 1});
            }
            stats->MaxManaTExt = ValueRow(statsObject, "Mana", "Mana", {0, 0.2f}, {0.32f, 0.38f}).second;
            std::tie(stats->MoraleLabel, stats->MoraleText) =
                ValueRow(statsObject, "Morale", "Morale", {0.34f, 0.2f}, {0.66f, 0.38f});
            std::tie(stats->CriticalHitLabel, stats->CriticalHitText) =
                ValueRow(statsObject, "Critical", "Critical", {0.68f, 0.2f}, {1, 0.38f});
            stats->AttackBonusText =
                ValueRow(statsObject, "AttackBonus", "Attack bonus", {0, 0}, {0.48f, 0.18f}).second;
            stats->DefenseBonusText =
                ValueRow(statsObject, "DefenseBonus", "Defense bonus", {0.52f, 0}, {1, 0.18f}).second;
            // Belongs to the level row at the top of the page, although the stats panel holds it.
            // It fits between the level, which ends at 0.36, and the experience, which starts at
            // 0.5.
            stats->MaxLevel = Label(level, "MaxLevel", "", 16, {0.36f, 0}, {0.5f, 1}, {0.7f, 0.7f, 0.75f, 1});

            SceneObject* points = SceneObject::Create("StatPoints", statsObject);
            // The column covers 0.4 to 1 of the stats block, the same height as the five rows. A
            // fifth of it is 0.2 * 0.6 = 0.12, one row, so each plus button lines up with its
            // stat.
            Stretch(points, {0.83f, 0.4f}, {1, 1});
            auto* modification = points->AddComponent<StatModificationPanel>();
            // Must keep the order of the rows above: the loop takes the button's name from rows[i]
            // and its field from buttons[i]. A swapped entry would put the button for one stat
            // beside another.
            Engine::ObjectRef<UI::Button> StatModificationPanel::*buttons[] = {
                &StatModificationPanel::AttackButton, &StatModificationPanel::DefenseButton,
                &StatModificationPanel::LuckButton, &StatModificationPanel::LeadershipButtonButton,
                &StatModificationPanel::MagicButtonButton};
            for (int i = 0; i < 5; ++i)
            {
                const float top = 1 - static_cast<float>(i) * 0.2f;
                SceneObject* button =
                    ButtonObject(points, rows[i].Name, "+", 22, {0.1f, top - 0.19f}, {0.9f, top - 0.01f}, ButtonColor);
                modification->*buttons[i] = button->GetComponent<UI::Button>();
            }
            // The free points stand on the page beside the stars, not in the column of plus
            // buttons, so they do not depend on whether that column is shown.
            modification->StatsToDistribute =
                Label(page, "FreePoints", "", 20, {0.72f, 0.81f}, {0.98f, 0.89f}, {0.6f, 1, 0.6f, 1});
            stats->StatModificationPanel = modification;
            details->LevelUpStats = stats;

            SceneObject* upgrade = SceneObject::Create("Upgrade", page);
            Stretch(upgrade, {0.02f, 0.1f}, {0.98f, 0.34f});
            auto* upgradePanel = UpgradeRow(upgrade, "RankUp", "Rank up");
            details->UpgradeDetails = upgradePanel;
            details->MaxLevelIncreaseInfoText =
                Label(page, "NextRank", "", 16, {0.02f, 0}, {0.98f, 0.09f}, {0.7f, 0.7f, 0.75f, 1});
            details->MaxLevelIncreaseInfoText->Owner()->SetActive(false);
            return details;
        }

        // One ability icon: dimmed and marked while locked, framed while selected.
        Scripts::Runtime::Screens::AbilityPrefab* AbilityIconTemplate()
        {
            using Scripts::Runtime::Screens::AbilityPrefab;
            SceneObject* root = SceneObject::CreateTemplate("AbilityIcon");
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({72, 72});
            // The preferred width matters where a layout controls the width of its children, as in
            // the scrolling row of the unit page; there the icon would otherwise have no width of
            // its own to ask for.
            root->AddComponent<UI::LayoutElement>()->SetPreferredWidth(72);
            Box(root, BoxColor);
            auto* icon = root->AddComponent<AbilityPrefab>();
            auto* button = root->AddComponent<UI::Button>();
            button->onClick.Bind(icon, &AbilityPrefab::Click);
            icon->Button = button;
            // The gold box fills the icon and the picture over it is inset by 8%, so a selected
            // icon shows a rim of 72 * 0.08 = 5.76 units. It has to stay before the picture, or it
            // would cover it.
            SceneObject* selector = BoxObject(root, "Selector", {0, 0}, {1, 1}, Gold);
            selector->GetComponent<UI::Image>()->SetRaycastTarget(false);
            selector->SetActive(false);
            icon->Selector = selector;
            SceneObject* picture = BoxObject(root, "Icon", {0.08f, 0.08f}, {0.92f, 0.92f}, Color::White());
            picture->GetComponent<UI::Image>()->SetRaycastTarget(false);
            picture->GetComponent<UI::Image>()->SetPreserveAspect(true);
            icon->Icon = picture->GetComponent<UI::Image>();
            icon->LevelText = Label(root, "Level", "", 16, {0.55f, 0}, {1, 0.35f}, Gold);
            // Comes last so that it dims picture and level alike. The lock is its child, so one
            // switch shows both, and neither takes the press: a locked icon can still be selected.
            SceneObject* overlay = BoxObject(root, "Overlay", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
            overlay->GetComponent<UI::Image>()->SetRaycastTarget(false);
            SceneObject* lock = BoxObject(overlay, "Lock", {0.3f, 0.3f}, {0.7f, 0.7f}, {0.7f, 0.7f, 0.75f, 1});
            lock->GetComponent<UI::Image>()->SetRaycastTarget(false);
            overlay->SetActive(false);
            icon->Overlay = overlay;
            return icon;
        }

        // A popup's paging through its list, back and forward, with its close button between.
        std::pair<CardNavigationPanel*, UI::Button*> PagingRow(SceneObject* panel, Vector2 anchorMin, Vector2 anchorMax)
        {
            SceneObject* paging = SceneObject::Create("Navigation", panel);
            Stretch(paging, anchorMin, anchorMax);
            auto* navigation = paging->AddComponent<CardNavigationPanel>();
            navigation->BackwardButton =
                ButtonObject(paging, "Back", "<", 34, {0, 0}, {0.22f, 1}, ButtonColor)->GetComponent<UI::Button>();
            navigation->ForwardButton =
                ButtonObject(paging, "Forward", ">", 34, {0.78f, 0}, {1, 1}, ButtonColor)->GetComponent<UI::Button>();
            SceneObject* close = ButtonObject(paging, "Close", "Close", 24, {0.3f, 0}, {0.7f, 1}, BoxColor);
            // A face inside the rim, under the caption: a tutorial's hole around the button takes its shape.
            SceneObject* face = BoxObject(close, "Face", {0.04f, 0.1f}, {0.96f, 0.9f}, PanelColor);
            face->GetComponent<UI::Image>()->SetRaycastTarget(false);
            // The face is created after the button's label and would hide it; as the first sibling
            // it is drawn before the label.
            face->GetComponent<UI::LayoutRect>()->SetAsFirstSibling();
            return {navigation, close->GetComponent<UI::Button>()};
        }

        // The unit page of the card popup: the unit's numbers with the next level's gains, its
        // abilities in a row that scrolls, its creatures with the heal button, the copies toward
        // the next level with the button that buys it, and where it is promoted.
        HeroArmyUnitInfoPanel* UnitDetailsPanel(SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax)
        {
            namespace Screens = Scripts::Runtime::Screens;
            SceneObject* object = SceneObject::Create("UnitDetails", parent);
            Stretch(object, anchorMin, anchorMax);
            auto* details = object->AddComponent<HeroArmyUnitInfoPanel>();

            SceneObject* statsObject = SceneObject::Create("Stats", object);
            Stretch(statsObject, {0, 0.7f}, {1, 1});
            auto* stats = statsObject->AddComponent<Screens::UnitStatsPanel>();
            struct Row
            {
                const char* Name;
                const char* Caption;
                Engine::ObjectRef<UI::Text> Screens::UnitStatsPanel::*Text;
            };
            const Row rows[] = {{"Damage", "Damage", &Screens::UnitStatsPanel::DamageText},
                                {"Health", "Health", &Screens::UnitStatsPanel::HealthText},
                                {"Movement", "Movement", &Screens::UnitStatsPanel::MovementText},
                                {"Range", "Range", &Screens::UnitStatsPanel::AttackRangeText},
                                {"Attacks", "Attacks", &Screens::UnitStatsPanel::AttacksText},
                                {"Attack", "Attack", &Screens::UnitStatsPanel::AttackText},
                                {"Defense", "Defense", &Screens::UnitStatsPanel::DefenseText},
                                {"Power", "Power", &Screens::UnitStatsPanel::PowerText}};
            for (int i = 0; i < 8; ++i)
            {
                const float left = i % 2 == 0 ? 0.0f : 0.51f;
                const float top = 1 - static_cast<float>(i / 2) * 0.25f;
                SceneObject* row = SceneObject::Create(rows[i].Name, statsObject);
                Stretch(row, {left, top - 0.24f}, {left + 0.49f, top});
                Label(row, "Caption", rows[i].Caption, 16, {0, 0}, {0.4f, 1}, {0.7f, 0.7f, 0.75f, 1});
                // Wide enough for a number with its green gain.
                stats->*rows[i].Text = Label(row, "Value", "", 16, {0.4f, 0}, {1, 1}, Gold);
            }
            details->UnitStats = stats;

            // The abilities in a row that scrolls sideways once they outgrow it.
            SceneObject* scrollObject = SceneObject::Create("Abilities", object);
            Stretch(scrollObject, {0, 0.47f}, {1, 0.69f});
            auto* scroll = scrollObject->AddComponent<UI::ScrollView>();
            scroll->SetVertical(false);
            SceneObject* viewport = SceneObject::Create("Viewport", scrollObject);
            Stretch(viewport);
            // Almost invisible, but it gives the gaps between the icons a surface on which a drag
            // can start. The mask next to it cuts off icons that run past the viewport.
            viewport->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.01f});
            viewport->AddComponent<UI::RectMask>();
            SceneObject* content = SceneObject::Create("Content", viewport);
            // Both anchors lie on the viewport's left edge and the pivot is at the left too, so as
            // the fitter widens the content it grows to the right and the first icon stays in
            // view. The width has to come from the fitter, as the anchors give none.
            auto* contentRect = Stretch(content, {0, 0}, {0, 1});
            contentRect->SetPivot({0, 0.5f});
            contentRect->SetAnchoredPosition({0, 0});
            auto* row = content->AddComponent<UI::HorizontalLayout>();
            row->SetSpacing(8);
            row->SetChildAlignment(UI::TextAnchor::MiddleLeft);
            row->SetChildControlWidth(true);
            row->SetChildForceExpandWidth(false);
            content->AddComponent<UI::ContentFitter>()->SetHorizontalFit(UI::ContentFitter::FitMode::PreferredSize);
            scroll->SetViewport(viewport);
            scroll->SetContent(content);
            auto* abilities = content->AddComponent<Screens::AbilitiesPanel>();
            abilities->Prefab = AbilityIconTemplate();
            abilities->PanelContent = content;
            details->AbilitiesPanel = abilities;
            details->ScrollRect = scroll;

            // The whole row goes for a unit not owned; the count's smaller part is drawn at size 65.
            SceneObject* creatures = SceneObject::Create("Creatures", object);
            Stretch(creatures, {0, 0.23f}, {1, 0.465f});
            // Built by hand instead of with HealthBar, because here the count text goes to the
            // details panel and not to the health panel, which gets just the fill.
            auto* healthPanel = creatures->AddComponent<Screens::UnitCardHealthPanel>();
            Label(creatures, "Caption", "Creatures", 18, {0, 0}, {0.3f, 1});
            SceneObject* health = SceneObject::Create("Health", creatures);
            Stretch(health, {0.3f, 0}, {0.68f, 1});
            BoxObject(health, "Back", {0, 0}, {1, 1}, {0.1f, 0.1f, 0.12f, 1})
                ->GetComponent<UI::Image>()
                ->SetRaycastTarget(false);
            auto* fill = BoxObject(health, "Fill", {0, 0}, {1, 1}, {0.3f, 0.65f, 0.3f, 1})->GetComponent<UI::Image>();
            fill->SetRaycastTarget(false);
            fill->SetType(UI::Image::Type::Filled);
            fill->SetFillMethod(UI::Image::FillMethod::Horizontal);
            fill->Owner()->SetActive(false);
            healthPanel->CountFill = fill;
            details->HealthPanel = healthPanel;
            details->CountText = Label(health, "Count", "", 20, {0, 0}, {1, 1}, Gold);
            SceneObject* heal = BoxObject(creatures, "Heal", {0.7f, 0}, {1, 1}, ButtonColor);
            // The heal button is made from a box and not with ButtonObject, since its label must
            // share the width with the price: 60% for the word and 40% for the cost. Its click is
            // bound to the page at once, and it starts hidden.
            details->HealButton = heal->AddComponent<UI::Button>();
            details->HealButton->onClick.Bind(details, &HeroArmyUnitInfoPanel::HealClick);
            Label(heal, "Label", "Heal", 18, {0, 0}, {0.6f, 1});
            details->HealCostCost = Label(heal, "Cost", "", 14, {0.6f, 0}, {1, 1}, Gold);
            heal->SetActive(false);

            SceneObject* upgrade = SceneObject::Create("Upgrade", object);
            Stretch(upgrade, {0, 0.06f}, {1, 0.225f});
            details->UpgradeDetails = UpgradeRow(upgrade, "Upgrade", "Upgrade");

            SceneObject* promotion = SceneObject::Create("Promotion", object);
            Stretch(promotion, {0, 0}, {1, 0.055f});
            // The location text carries its own "Promoted at" caption.
            details->PromotionLocation = Label(promotion, "Location", "", 14, {0, 0}, {1, 1}, Gold);
            details->PromotionLockedObject = promotion;
            // The unit page starts hidden like the spell page, which lies over the same part of
            // the popup.
            object->SetActive(false);
            return details;
        }

        // One card over the card screen: name, rarity, level and faction, what it does, and for
        // a unit its page or for a spell its numbers and upgrade, with paging through its list.
        SceneObject* BuildCardInfoPopup()
        {
            using Scripts::Runtime::Screens::CardInfoPopup;
            namespace Screens = Scripts::Runtime::Screens;
            SceneObject* root = SceneObject::CreateTemplate("CardInfoPopup");
            auto* popup = Screens::AddPopupOverCanvas<CardInfoPopup>(root);
            popup->m_IsTransparentScreen = true;
            SceneObject* panel = BoxObject(root, "Panel", {0.04f, 0.06f}, {0.96f, 0.94f}, PanelColor);
            auto* detailPanel = panel->AddComponent<CardDetailPanel>();

            auto* detail = panel->AddComponent<Screens::CardDetail>();
            auto* header = panel->AddComponent<Screens::GameCardHeader>();
            header->NameText = Label(panel, "Name", "", 34, {0.05f, 0.93f}, {0.95f, 0.99f});
            SceneObject* rarity = SceneObject::Create("Rarity", panel);
            Stretch(rarity, {0.3f, 0.885f}, {0.7f, 0.93f});
            // The popup shows rarity as a coloured word instead of the frame that the cards in the
            // grids have.
            auto* rarityLook = rarity->AddComponent<Screens::RarityBasedComponents>();
            rarityLook->RarityLabel = Label(rarity, "Label", "", 22, {0, 0}, {1, 1}, Gold);
            rarityLook->RarityTextColor = true;
            header->RarityComponents = rarityLook;
            SceneObject* icon = BoxObject(panel, "Icon", {0.32f, 0.73f}, {0.68f, 0.88f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            header->Icon = iconImage;
            detail->CardHeader = header;
            SceneObject* level = SceneObject::Create("Level", panel);
            Stretch(level, {0.05f, 0.77f}, {0.28f, 0.88f});
            Label(level, "Caption", "Level", 16, {0, 0.62f}, {1, 1}, {0.7f, 0.7f, 0.75f, 1});
            auto* levelPanel = level->AddComponent<Screens::UnitLevelPanel>();
            levelPanel->LevelText = Label(level, "Text", "", 30, {0, 0}, {1, 0.62f}, Gold);
            detail->LevelPanel = levelPanel;
            detail->Description = Label(panel, "Description", "", 20, {0.06f, 0.65f}, {0.94f, 0.72f});
            detailPanel->CardDetails = detail;

            SceneObject* unitPage = SceneObject::Create("UnitPage", panel);
            Stretch(unitPage, {0.05f, 0.19f}, {0.95f, 0.64f});
            HeroArmyUnitInfoPanel* unit = UnitDetailsPanel(unitPage, {0, 0}, {1, 1});
            // Stands in the header opposite the level, outside the unit page, and is linked to the
            // page through its FractionHeader field. It is thus not a child that follows the
            // page's active flag.
            SceneObject* faction = SceneObject::Create("Faction", panel);
            Stretch(faction, {0.72f, 0.77f}, {0.95f, 0.88f});
            auto* factionHeader = faction->AddComponent<Screens::FractionHeader>();
            factionHeader->FractionName = Label(faction, "Name", "", 18, {0, 0}, {1, 1}, Gold);
            unit->FractionHeader = factionHeader;
            detailPanel->UnitDetails = unit;

            // Covers the height of the unit page's upgrade row: 0.06 to 0.225 of that page is
            // about 0.217 to 0.291 of the panel, inside the notice's 0.21 to 0.3. The spell page
            // starts at 0.3, right above the notice.
            SceneObject* notice = SceneObject::Create("NotOwned", panel);
            Stretch(notice, {0.1f, 0.21f}, {0.9f, 0.3f});
            Label(notice, "Label", "Not in your collection yet", 22, {0, 0}, {1, 1}, {0.7f, 0.7f, 0.75f, 1});
            notice->SetActive(false);
            popup->NotOwnedNotice = notice;
            detailPanel->SpellDetails = SpellDetailsPanel(panel, {0.05f, 0.3f}, {0.95f, 0.62f});
            popup->CardDetailPanel = detailPanel;

            // The row is built inside the panel, while both results are stored in the popup. The
            // close button can be bound after this line, not before.
            std::tie(popup->Navigation, popup->CloseButton) = PagingRow(panel, {0.04f, 0.03f}, {0.96f, 0.15f});
            popup->CloseButton->onClick.Bind(popup, &CardInfoPopup::CloseClick);
            return root;
        }

        // One level of an ability: its number and what it does, locked or bought.
        AbilityLevelRow* AbilityLevelTemplate()
        {
            SceneObject* root = SceneObject::CreateTemplate("AbilityLevel");
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({300, 40});
            root->AddComponent<UI::LayoutElement>()->SetPreferredHeight(40);
            Box(root, BoxColor);
            auto* row = root->AddComponent<AbilityLevelRow>();
            SceneObject* selector = BoxObject(root, "Selector", {0, 0}, {0.02f, 1}, Gold);
            selector->SetActive(false);
            row->m_Selector = selector;
            row->m_Level = Label(root, "Level", "", 18, {0.03f, 0}, {0.13f, 1}, Gold);
            row->m_Description = Label(root, "Description", "", 16, {0.15f, 0}, {0.82f, 1});
            // Lock and Obtained take the same place at the right end. The lock is active in the
            // template and Obtained is not, so a fresh row looks locked until it is told
            // otherwise. The rank badge is a child of the lock and disappears with it.
            SceneObject* lock = BoxObject(root, "Lock", {0.84f, 0.15f}, {0.98f, 0.85f}, {0.08f, 0.08f, 0.1f, 1});
            lock->GetComponent<UI::Image>()->SetRaycastTarget(false);
            row->m_Lock = lock;
            SceneObject* badge = SceneObject::Create("RankBadge", lock);
            Stretch(badge);
            row->m_UnlockRankBadge = badge;
            row->m_UnlockRankBadgeText = Label(badge, "Rank", "", 14, {0, 0}, {1, 1}, {0.7f, 0.7f, 0.7f, 1});
            SceneObject* obtained = BoxObject(root, "Obtained", {0.84f, 0.15f}, {0.98f, 0.85f}, {0.3f, 0.65f, 0.3f, 1});
            obtained->GetComponent<UI::Image>()->SetRaycastTarget(false);
            obtained->SetActive(false);
            row->m_Obtained = obtained->GetComponent<UI::Image>();
            return row;
        }

        // The abilities page: the hero's ability icons over the selected one's details.
        void HeroAbilitiesPage(Scripts::Runtime::Screens::HeroCardInfoPopup* popup, SceneObject* page)
        {
            namespace Screens = Scripts::Runtime::Screens;
            SceneObject* iconsObject = SceneObject::Create("Abilities", page);
            popup->m_HeroAbilitiesTransform = Stretch(iconsObject, {0.02f, 0.82f}, {0.98f, 1});
            auto* icons = iconsObject->AddComponent<Screens::AbilitiesPanel>();
            auto* row = iconsObject->AddComponent<UI::HorizontalLayout>();
            row->SetSpacing(8);
            row->SetChildAlignment(UI::TextAnchor::MiddleCenter);
            // The icons keep their own width and stand together in the middle. This row does not
            // scroll, in contrast to the one on the unit page.
            row->SetChildForceExpandWidth(false);
            icons->Prefab = AbilityIconTemplate();
            icons->PanelContent = iconsObject;
            popup->HeroAbilities = icons;

            SceneObject* detailsObject = SceneObject::Create("AbilityDetails", page);
            popup->m_HeroSelectedAbilityTransform = Stretch(detailsObject, {0.02f, 0}, {0.98f, 0.8f});
            auto* details = detailsObject->AddComponent<AbilityDetailsPanel>();
            SceneObject* icon = BoxObject(detailsObject, "Icon", {0, 0.84f}, {0.16f, 1}, Color::White());
            icon->GetComponent<UI::Image>()->SetRaycastTarget(false);
            icon->GetComponent<UI::Image>()->SetPreserveAspect(true);
            details->m_Icon = icon->GetComponent<UI::Image>();
            details->m_NameLabel = Label(detailsObject, "Name", "", 22, {0.18f, 0.92f}, {0.75f, 1});
            details->m_Tier = Label(detailsObject, "Tier", "", 16, {0.18f, 0.84f}, {0.75f, 0.92f});
            details->m_Level = Label(detailsObject, "Level", "", 24, {0.78f, 0.84f}, {1, 1}, Gold);
            details->m_Description = Label(detailsObject, "Description", "", 18, {0, 0.68f}, {1, 0.83f});
            SceneObject* levelsObject = SceneObject::Create("Levels", detailsObject);
            Stretch(levelsObject, {0, 0.2f}, {1, 0.66f});
            // The rows for the levels are placed under the object that carries both the panel and
            // the vertical layout. Their width is that of the column, and their height is the 40
            // units the row template asks for, because the layout does not stretch them.
            auto* levels = levelsObject->AddComponent<AbilityLevelsPanel>();
            auto* column = levelsObject->AddComponent<UI::VerticalLayout>();
            column->SetSpacing(4);
            column->SetChildControlWidth(true);
            column->SetChildControlHeight(true);
            column->SetChildForceExpandWidth(true);
            column->SetChildForceExpandHeight(false);
            levels->Prefab = AbilityLevelTemplate();
            details->LevelsPanel = levels;
            SceneObject* costs = SceneObject::Create("Cost", detailsObject);
            Stretch(costs, {0, 0}, {0.52f, 0.17f});
            auto* costPanel = costs->AddComponent<Screens::CostsPanel>();
            auto* costRow = costs->AddComponent<UI::HorizontalLayout>();
            costRow->SetSpacing(6);
            costRow->SetChildControlWidth(true);
            costRow->SetChildControlHeight(true);
            costRow->SetChildForceExpandWidth(true);
            costPanel->Prefab = CostTemplate();
            details->m_UpgradeCost = costPanel;
            SceneObject* upgrade =
                ButtonObject(detailsObject, "Upgrade", "Upgrade", 22, {0.55f, 0}, {1, 0.17f}, ButtonColor);
            details->m_UpgradeButton = upgrade->GetComponent<UI::Button>();
            upgrade->SetActive(false);
            popup->AbilityDetails = details;
        }

        // One hero card over the hero tab: its name and portrait, a stats page and an abilities
        // page behind two tabs, and paging through the owned heroes.
        SceneObject* BuildHeroCardInfoPopup()
        {
            using Scripts::Runtime::Screens::HeroCardInfoPopup;
            namespace Screens = Scripts::Runtime::Screens;
            SceneObject* root = SceneObject::CreateTemplate("HeroCardInfoPopup");
            auto* popup = Screens::AddPopupOverCanvas<HeroCardInfoPopup>(root);
            popup->m_IsTransparentScreen = true;
            SceneObject* panel = BoxObject(root, "Panel", {0.04f, 0.06f}, {0.96f, 0.94f}, PanelColor);

            auto* detail = panel->AddComponent<Screens::CardDetail>();
            auto* header = panel->AddComponent<Screens::GameCardHeader>();
            header->NameText = Label(panel, "Name", "", 30, {0.05f, 0.93f}, {0.95f, 0.99f});
            SceneObject* icon = BoxObject(panel, "Icon", {0.36f, 0.78f}, {0.64f, 0.92f}, Color::White());
            auto* iconImage = icon->GetComponent<UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            header->Icon = iconImage;
            detail->CardHeader = header;
            popup->CardDetails = detail;

            SceneObject* tabs = SceneObject::Create("Tabs", panel);
            Stretch(tabs, {0.04f, 0.71f}, {0.96f, 0.77f});
            popup->m_StatsButton =
                ButtonObject(tabs, "Stats", "Stats", 22, {0, 0}, {0.49f, 1}, BoxColor)->GetComponent<UI::Button>();
            popup->m_AbilitesButton = ButtonObject(tabs, "AbilitiesTab", "Abilities", 22, {0.51f, 0}, {1, 1}, BoxColor)
                                          ->GetComponent<UI::Button>();
            // A dot in the corner of each tab button with something to do on its page.
            auto* badges = tabs->AddComponent<HeroNotificationsWidget>();
            // Makes a hidden dot in the upper right corner of a button. It ignores raycasts, so a
            // press on the dot still counts for the tab beneath it.
            const auto badge = [](UI::Button* button, const char* name, Color color)
            {
                SceneObject* dot = BoxObject(button->Owner(), name, {0.88f, 0.6f}, {0.98f, 0.95f}, color);
                dot->GetComponent<UI::Image>()->SetRaycastTarget(false);
                dot->SetActive(false);
                return dot;
            };
            badges->StatsNotification = badge(popup->m_StatsButton.Get(), "Badge", {0.9f, 0.25f, 0.2f, 1});
            badges->AbilitiesNotification = badge(popup->m_AbilitesButton.Get(), "Badge", {0.9f, 0.25f, 0.2f, 1});
            // Shares its corner with the red badge on the same button. It is made later, so the
            // gold dot is the one seen when both are active.
            badges->AbilitiesButtonNotification = badge(popup->m_AbilitesButton.Get(), "Guide", Gold);
            popup->Notifications = badges;

            SceneObject* stats = SceneObject::Create("StatsPage", panel);
            Stretch(stats, {0.03f, 0.14f}, {0.97f, 0.7f});
            popup->HeroDetails = HeroStatsPage(stats);
            popup->m_StatsPage = stats;
            SceneObject* abilities = SceneObject::Create("AbilitiesPage", panel);
            Stretch(abilities, {0.03f, 0.14f}, {0.97f, 0.7f});
            HeroAbilitiesPage(popup, abilities);
            abilities->SetActive(false);
            popup->m_AbilitiesPage = abilities;

            std::tie(popup->Navigation, popup->CloseButton) = PagingRow(panel, {0.04f, 0.02f}, {0.96f, 0.12f});
            popup->CloseButton->onClick.Bind(popup, &HeroCardInfoPopup::CloseClick);

            // Over everything while the rank-up plays.
            SceneObject* blocker = BoxObject(root, "InputBlocker", {0, 0}, {1, 1}, {0, 0, 0, 0.01f});
            blocker->SetActive(false);
            popup->m_InputBlocker = blocker;
            return root;
        }

        // The hub's bar gains the card tab beside its battle tab.
        void AddCardTabToHub(SceneObject* hub)
        {
            using namespace Scripts::Runtime::UI::Navigation;
            Engine::Transform* barTransform = hub != nullptr ? hub->GetTransform()->Find("NavigationPanel") : nullptr;
            SceneObject* bar = barTransform != nullptr ? barTransform->Owner() : nullptr;
            if (bar == nullptr || bar->GetComponent<NavigationPanel>() == nullptr ||
                bar->GetTransform()->Find("Cards") != nullptr)
                return;
            SceneObject* cards = ButtonObject(bar, "Cards", "Cards", 24, {0.68f, 0.1f}, {0.98f, 0.9f}, PanelColor);
            AddBarTab(bar, cards->AddComponent<CardScreenNavigation>(), GameNavigation::Cards,
                      cards->GetComponent<UI::Button>());
            // The tabs are spread after the new one has been added, so that it is counted among
            // them.
            Scripts::Runtime::Screens::SpreadHubTabs(bar);
        }
    } // namespace

    // Must run before one of these screens is requested by its address. It passes the builders as
    // function pointers and builds nothing itself. The hub is not registered here: its template
    // belongs to the battle screen, which gets AddCardTabToHub as an extension.
    void RegisterCardScreensContent()
    {
        Engine::TemplateRegistry::Register(CardManagmentScreen::TemplateAddress, &BuildCardManagmentScreen, true);
        Engine::TemplateRegistry::Register(Scripts::Runtime::Screens::CardInfoPopup::TemplateAddress,
                                           &BuildCardInfoPopup, true);
        Engine::TemplateRegistry::Register(Scripts::Runtime::Screens::HeroCardInfoPopup::TemplateAddress,
                                           &BuildHeroCardInfoPopup, true);
        Scripts::Runtime::Screens::ExtendBattleScreenTemplate(&AddCardTabToHub);
    }
} // namespace Scripts::Runtime::CardScreens
