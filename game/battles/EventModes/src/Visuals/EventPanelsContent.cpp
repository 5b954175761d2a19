/*
 * Builds the event screens in code and registers a builder for each under its address. A builder
 * makes a root object, adds the view component that drives the screen, creates the widgets and
 * stores them in the view's fields. Row and icon templates go under a hidden holder, and list
 * panels point to them as their prefabs. Showing and hiding is wired through small switch
 * components bound to buttons and toggles. What sits under a screen's "Running" object goes away
 * when the event is over, while what sits beside it stays.
 */
#include "game/EventModes/Visuals/EventPanelsContent.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/CatalogSprite.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "framework/Components/Panels/GenericImagePanel.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"
#include "framework/Scrolling/ScrollerDetails.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/CombatModificators/MultiEventModificatorsGroupPanel.h"
#include "game/EventModes/Visuals/IntervalBattlePanels.h"
#include "game/EventModes/Visuals/MapPanels.h"
#include "game/EventModes/Visuals/MultipleEventPanels.h"
#include "game/EventModes/Visuals/TowerPanels.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/VeyraEventToggle.h"
#include "game/ShopUI/EventShopTemplate.h"
#include "game/ShopUI/ShowCondition.h"
#include "game/TimedEvents/Visuals/CalendarItemView.h"
#include "game/TimedEvents/Visuals/IconLink.h"
#include "game/TimedEvents/Visuals/TimedEventCalendarView.h"
#include "game/Utils/Filler.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    namespace
    {
        using Scripts::Runtime::Screens::FittedLabel;
        using Scripts::Runtime::Screens::Stretch;
        using Scripts::Runtime::Screens::TemplateBox;
        using Scripts::Runtime::Screens::TemplateButton;
        using Scripts::Runtime::Screens::TemplateLabel;

        const Engine::Color Panel{0.2f, 0.24f, 0.32f, 1};
        const Engine::Color Row{0.26f, 0.3f, 0.4f, 1};
        const Engine::Color Gold{1, 0.85f, 0.3f, 1};
        constexpr const char* MedalPicture = "sprites/events/medal";

        // Shows or hides its object for a designer event of a value.
        class ShowWhen : public Engine::Behaviour<ShowWhen>
        {
        public:
            // Set is for events that pass a bool, such as the groups of a finished toggle. Show
            // and Hide are for those bound without a value, such as button clicks and the two
            // sides of a VeyraEventToggle.
            void Set(bool value) { Owner()->SetActive(value); }
            void Show() { Owner()->SetActive(true); }
            void Hide() { Owner()->SetActive(false); }
        };

        // Adds a new component on each call. Code that binds the same object a second time fetches
        // the existing one with GetComponent instead.
        ShowWhen* Switch(Engine::SceneObject* object)
        {
            return object->AddComponent<ShowWhen>();
        }

        // Holds the row templates out of sight.
        Engine::SceneObject* Templates(Engine::SceneObject* root)
        {
            Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
            Stretch(templates);
            // Only the holder is switched off, not the templates built under it, so a template's
            // own active state is left alone.
            templates->SetActive(false);
            return templates;
        }

        Engine::SceneObject* Column(Engine::SceneObject* parent, const char* name, Engine::Vector2 min,
                                    Engine::Vector2 max, bool horizontal = false)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, min, max);
            // Both branches of the conditional need one common type, so the first is cast to the
            // shared base and the second converts to it.
            Engine::UI::HorizontalOrVerticalLayout* group =
                horizontal ? static_cast<Engine::UI::HorizontalOrVerticalLayout*>(
                                 object->AddComponent<Engine::UI::HorizontalLayout>())
                           : object->AddComponent<Engine::UI::VerticalLayout>();
            group->SetSpacing(6);
            group->SetChildControlWidth(true);
            group->SetChildControlHeight(true);
            // Children are stretched across the list but not along it: a vertical list sets their
            // full width and takes the height from their preferred height, a horizontal one the
            // reverse. A row without a preferred size along the list would therefore collapse.
            group->SetChildForceExpandWidth(horizontal ? false : true);
            group->SetChildForceExpandHeight(horizontal ? true : false);
            return object;
        }

        // The parts every opponent row has: its rank, the hero, the power, the army, the beaten
        // and locked marks and the chest a win pays; a tap on it asks to fight.
        // A row of a list laid out by its layout group stretches over its whole slot; a row of the
        // endless list has its own size.
        template <typename TView>
        TView* OpponentRow(Engine::SceneObject* parent, const char* name, float height, bool laidOut)
        {
            // For a laid out row the anchors cover the whole slot. Otherwise both vertical anchors
            // are 0, which leaves the row no height of its own until the size delta below supplies
            // it.
            Engine::UI::Image* back = TemplateBox(parent, name, {0, 0}, {1, laidOut ? 1.0f : 0.0f}, Row);
            if (!laidOut)
                back->Owner()->GetComponent<Engine::UI::LayoutRect>()->SetSizeDelta({0, height});
            // Set in both cases, though it matters to a layout group such as the one Column adds,
            // which reads the row's height from here.
            back->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(height);
            auto* view = back->Owner()->AddComponent<TView>();
            auto* button = back->Owner()->AddComponent<Engine::UI::Button>();
            // Click belongs to the base view, so the base is named for the binding. TView has to
            // derive from GeneratedOpponentView, which also holds the fields filled below.
            button->onClick.Bind<GeneratedOpponentView>(view, &GeneratedOpponentView::Click);
            view->Rank = TemplateLabel(back->Owner(), "Rank", "", 20, {0.02f, 0.5f}, {0.16f, 1});
            auto* hero = Engine::SceneObject::Create("Hero", back->Owner())->AddComponent<Screens::HeroHeader>();
            Stretch(hero->Owner(), {0.16f, 0.5f}, {0.62f, 1});
            hero->NameText = TemplateLabel(hero->Owner(), "Name", "", 20, {0, 0}, {1, 1});
            view->Hero = hero;
            view->DebugPower = TemplateLabel(back->Owner(), "Power", "", 16, {0.02f, 0}, {0.16f, 0.5f});
            auto* army = Engine::SceneObject::Create("Army", back->Owner())->AddComponent<Screens::ArmyPanel>();
            Stretch(army->Owner(), {0.16f, 0}, {0.62f, 0.5f});
            view->Army = army;
            Engine::UI::Image* completed =
                TemplateBox(back->Owner(), "Completed", {0.62f, 0.55f}, {0.8f, 0.95f}, {0.3f, 0.55f, 0.3f, 1});
            // The mark lies on top of the row's button. Left as a raycast target, it would take
            // the taps meant for the row.
            completed->SetRaycastTarget(false);
            TemplateLabel(completed->Owner(), "Label", "Won", 16, {0, 0}, {1, 1});
            // Both marks start hidden, and the view gets the objects rather than the images, so
            // that switching one takes its label along.
            completed->Owner()->SetActive(false);
            view->Completed = completed->Owner();
            // Sits below the "Won" mark in the same column: that one covers heights 0.55 to 0.95
            // of the row, this one 0.05 to 0.45, so both can show without overlapping.
            Engine::UI::Image* locked =
                TemplateBox(back->Owner(), "Locked", {0.62f, 0.05f}, {0.8f, 0.45f}, {0.45f, 0.2f, 0.2f, 1});
            locked->SetRaycastTarget(false);
            TemplateLabel(locked->Owner(), "Label", "Locked", 16, {0, 0}, {1, 1});
            locked->Owner()->SetActive(false);
            view->Locked = locked->Owner();
            Engine::SceneObject* chest = Engine::SceneObject::Create("Chest", back->Owner());
            Stretch(chest, {0.82f, 0.1f}, {0.98f, 0.9f});
            Engine::UI::Image* chestImage = TemplateBox(chest, "Icon", {0, 0}, {1, 1}, Engine::Color::White());
            chestImage->SetPreserveAspect(true);
            chestImage->SetRaycastTarget(false);
            // The holder is hidden, not the picture, so a row without a chest shows no blank white
            // box. The view gets both: the image to fill and the object to switch.
            chest->SetActive(false);
            view->ChestImage = chestImage;
            view->ChestObject = chest;
            return view;
        }

        // Makes the closing text of a panel and ties it to the toggle. The text follows the real
        // value and the running part the negated one, so one replaces the other. A null running
        // part is allowed and leaves just the text to switch.
        void Finished(Engine::SceneObject* panel, BoolUnitToggle& toggle, Engine::SceneObject* running)
        {
            Engine::UI::Text* finished =
                TemplateLabel(panel, "Finished", "The event is over", 26, {0, 0.4f}, {1, 0.6f});
            finished->SetColor(Gold);
            // Hidden from the start, since the toggle's groups act only once a value is set.
            finished->Owner()->SetActive(false);
            toggle.RealValueGroup.Bind(Switch(finished->Owner()), &ShowWhen::Set);
            if (running != nullptr)
                toggle.NegateValueGroup.Bind(Switch(running), &ShowWhen::Set);
        }

        UI::CombatModificators::CombatModifiersPanel* Modifiers(Engine::SceneObject* parent,
                                                                Engine::SceneObject* templates, Engine::Vector2 min,
                                                                Engine::Vector2 max)
        {
            // The same object is both the layout group and the panel's content, so the modifier
            // rows land directly in the list.
            Engine::SceneObject* list = Column(parent, "Modifiers", min, max);
            auto* panel = list->AddComponent<UI::CombatModificators::CombatModifiersPanel>();
            // Each call makes its own template, even under a shared holder. The repeated name does
            // no harm, as the panel is given the template by pointer.
            Engine::SceneObject* view = Engine::SceneObject::Create("Modifier", templates);
            view->AddComponent<Engine::UI::LayoutRect>();
            // The list takes row heights from here; without it the text, which fills its row,
            // would have no height to show in.
            view->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(24);
            auto* modifier = view->AddComponent<UI::CombatModificators::CombatModificatorView>();
            modifier->Description = TemplateLabel(view, "Text", "", 16, {0, 0}, {1, 1});
            panel->Prefab = modifier;
            panel->PanelContent = list;
            return panel;
        }

        // The calendar: a row each for the event before, the running one with its graphic and days
        // left, and the next with the day it starts. Each row has the event's name (with its
        // description when detailed), its icon, the currencies its shops sell for and a notice
        // when it restricts moves.
        TimedEventCalendarView* Calendar(Engine::SceneObject* parent, Engine::SceneObject* templates,
                                         Engine::Vector2 min, Engine::Vector2 max, bool detailed = false)
        {
            Engine::UI::Image* back = TemplateBox(parent, "Calendar", min, max, Panel);
            back->SetRaycastTarget(false);
            auto* calendar = back->Owner()->AddComponent<TimedEventCalendarView>();
            calendar->DaysRemainingTerm =
                Korvel::Framework::Localization::LocalizedTermId("TimedEvents/Days_Remaining", "{0} days left");
            // One icon template serves all three rows. Its anchors give it no size, so its width
            // comes from the layout element below and its height from the row's currency list,
            // which stretches it.
            Engine::UI::Image* currencyIcon = TemplateBox(templates, "CurrencyIcon", {0, 0}, {0, 0}, Gold);
            currencyIcon->SetPreserveAspect(true);
            currencyIcon->SetRaycastTarget(false);
            currencyIcon->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(14);

            // Describes one row of the calendar. Item and Timer point at the calendar's own
            // fields, which the loop fills as it builds the row; a null Timer means the row has no
            // timer text.
            struct Entry
            {
                const char* Name;
                const char* Caption;
                float Bottom;
                Engine::ObjectRef<CalendarItemView>* Item;
                Engine::ObjectRef<Engine::UI::Text>* Timer;
            };
            // The rows run from top to bottom in time, each a third of the height. Bottom is the
            // row's lower edge, so the earlier event starts at 2/3 and the next one at 0.
            const Entry entries[] = {{"Previous", "Before", 2.0f / 3, &calendar->Previous, nullptr},
                                     {"Active", "Now", 1.0f / 3, &calendar->Active, &calendar->ActiveTimer},
                                     {"Next", "Next", 0, &calendar->Next, &calendar->NextTimer}};
            const int size = detailed ? 20 : 14;
            for (const Entry& entry : entries)
            {
                Engine::SceneObject* row = Engine::SceneObject::Create(entry.Name, back->Owner());
                // A gap of 0.01 is left at either edge. The running row, with its bottom at 1/3,
                // thus spans about 0.343 to 0.657 of the calendar.
                Stretch(row, {0, entry.Bottom + 0.01f}, {1, entry.Bottom + 1.0f / 3 - 0.01f});
                auto* item = row->AddComponent<CalendarItemView>();
                *entry.Item = item;
                Engine::UI::Text* caption = FittedLabel(row, "Caption", size, {0.01f, 0}, {0.13f, 1});
                caption->SetColor(Gold);
                caption->SetText(entry.Caption);
                // The running row is recognized by the address of its timer field. It gets an
                // empty holder for the event's graphic where the other rows get an icon, so its
                // item has no Icon set.
                if (entry.Timer == &calendar->ActiveTimer)
                {
                    Engine::SceneObject* graphic = Engine::SceneObject::Create("Graphic", row);
                    Stretch(graphic, {0.14f, 0.05f}, {0.24f, 0.95f});
                    calendar->ActivePrefabParent = graphic->GetTransform();
                }
                else
                {
                    Engine::UI::Image* icon =
                        TemplateBox(row, "Icon", {0.14f, 0.05f}, {0.24f, 0.95f}, Engine::Color::White());
                    icon->SetPreserveAspect(true);
                    icon->SetRaycastTarget(false);
                    // Hidden until there is a picture to show; the bare image would be a white
                    // square.
                    icon->Owner()->SetActive(false);
                    item->Icon = icon;
                }
                // The name takes the full height of a compact row, but only the upper half of a
                // detailed one, where the description fills the lower half.
                item->Name = FittedLabel(row, "Name", size, {0.25f, detailed ? 0.5f : 0}, {0.58f, 1});
                if (detailed)
                    item->Description = FittedLabel(row, "Description", size - 6, {0.25f, 0}, {0.58f, 0.5f});
                // The timer goes through the pointer into the calendar itself, not into the row's
                // item. The earlier event has none, and dereferencing its null pointer would
                // crash.
                if (entry.Timer != nullptr)
                    *entry.Timer = FittedLabel(row, "Timer", size, {0.59f, 0}, {0.8f, 1});
                // The currencies and their "Shop" caption share the upper half of the right end,
                // from 0.81 to 0.9 and from 0.9 to 0.99. The notice about limited moves has the
                // lower half.
                Engine::SceneObject* currencies = Column(row, "Currencies", {0.81f, 0.52f}, {0.9f, 0.98f}, true);
                currencies->GetComponent<Engine::UI::HorizontalLayout>()->SetSpacing(2);
                auto* currencyPanel =
                    currencies->AddComponent<Korvel::Framework::Components::Panels::GenericImagePanel>();
                currencyPanel->Prefab = currencyIcon;
                currencyPanel->PanelContent = currencies;
                item->EventCurrency = currencyPanel;
                Engine::UI::Text* shop = FittedLabel(row, "CurrencyLabel", size - 2, {0.9f, 0.52f}, {0.99f, 0.98f});
                shop->SetText("Shop");
                shop->Owner()->SetActive(false);
                // The item gets the caption's object, not its text, as the caption is fixed and
                // just shown or hidden.
                item->EventCurrencyLabel = shop->Owner();
                Engine::UI::Text* restricted =
                    FittedLabel(row, "MovementRestricted", size - 2, {0.81f, 0.02f}, {0.99f, 0.48f});
                restricted->SetText("Limited moves");
                restricted->SetColor({1, 0.6f, 0.5f, 1});
                restricted->Owner()->SetActive(false);
                item->MovementRestrictedPanel = restricted->Owner();
            }
            return calendar;
        }

        Engine::SceneObject* BuildIntervalBattlePanel()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("IntervalBattlePanel");
            Stretch(root);
            auto* panel = root->AddComponent<IntervalBattleGameModePrefab>();
            Engine::SceneObject* templates = Templates(root);
            // Holds what makes sense only during the event: the day strip, the opponents and the
            // time left. The days completed, the prize, the calendar and the modifiers are put on
            // the root and stay after the end.
            Engine::SceneObject* running = Engine::SceneObject::Create("Running", root);
            Stretch(running);

            // The day strip with its caption and markers: the selected day framed behind its tile,
            // the current one underlined below the tiles.
            Engine::SceneObject* stripBack =
                TemplateBox(running, "Days", {0.02f, 0.8f}, {0.98f, 0.92f}, Panel)->Owner();
            // Both horizontal anchors are 0, so the marker has no width yet. With the pivot on its
            // left edge, a width set later extends it to the right from its position, as a tile
            // does.
            Engine::UI::Image* current =
                TemplateBox(stripBack, "CurrentDay", {0, 0.02f}, {0, 0.1f}, {0.95f, 0.6f, 0.15f, 1});
            current->SetRaycastTarget(false);
            current->Owner()->GetComponent<Engine::UI::LayoutRect>()->SetPivot({0, 0.5f});
            // Created before the tiles, so that they are drawn over it and only its rim shows
            // around the selected one.
            Engine::UI::Image* selected = TemplateBox(stripBack, "SelectedDay", {0, 0.12f}, {0, 1}, Gold);
            selected->SetRaycastTarget(false);
            selected->Owner()->GetComponent<Engine::UI::LayoutRect>()->SetPivot({0, 0.5f});
            Engine::SceneObject* tiles = Column(stripBack, "Tiles", {0, 0.12f}, {1, 1}, true);
            // Column's defaults are overridden here: with no gaps and with forced width, the tiles
            // share the strip evenly. Seven tiles would each take 1/7 of it, and a marker one tile
            // wide then lines up with its day.
            tiles->GetComponent<Engine::UI::HorizontalLayout>()->SetSpacing(0);
            tiles->GetComponent<Engine::UI::HorizontalLayout>()->SetChildForceExpandWidth(true);
            auto* strip = stripBack->AddComponent<BattleIntervalPanel>();
            strip->PanelContent = tiles;
            strip->CurrentInterval = current->Owner()->GetComponent<Engine::UI::LayoutRect>();
            strip->SelectedInterval = selected->Owner()->GetComponent<Engine::UI::LayoutRect>();
            strip->CurrenIntervalCaption =
                TemplateLabel(running, "CurrentDayCaption", "", 22, {0.02f, 0.92f}, {0.4f, 0.99f});
            // The tile takes the taps over its whole width; its plate leaves a rim for the
            // selection's frame.
            Engine::UI::Image* tileBack = TemplateBox(templates, "DayTile", {0, 0}, {0, 0}, {0, 0, 0, 0.01f});
            auto* tile = tileBack->Owner()->AddComponent<BattleIntervalView>();
            tileBack->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind(tile, &BattleIntervalView::Click);
            // The plate leaves 4% free at the left and right and 7% above and below, where the
            // gold frame behind the tile shows through.
            TemplateBox(tileBack->Owner(), "Plate", {0.04f, 0.07f}, {0.96f, 0.93f}, Row)->SetRaycastTarget(false);
            // Covers the upper half of the plate, behind the day's name, which is created after it
            // and stays readable.
            Engine::UI::Image* done =
                TemplateBox(tileBack->Owner(), "Completed", {0.04f, 0.5f}, {0.96f, 0.93f}, {0.3f, 0.55f, 0.3f, 1});
            done->SetRaycastTarget(false);
            done->Owner()->SetActive(false);
            tile->Completed = done;
            tile->DayName = FittedLabel(tileBack->Owner(), "Day", 18, {0.06f, 0.5f}, {0.94f, 0.93f});
            Engine::SceneObject* medals = Column(tileBack->Owner(), "Medals", {0.1f, 0.1f}, {0.9f, 0.48f}, true);
            auto* medalPanel = medals->AddComponent<Korvel::Framework::Components::Panels::GenericImagePanel>();
            // The height follows the medal list and the width is a fixed 16, so several medals
            // stand side by side; the aspect ratio is kept inside that space.
            Engine::UI::Image* medal = TemplateBox(templates, "Medal", {0, 0}, {0, 0}, Engine::Color::White());
            medal->SetSprite(Engine::CatalogSprite(MedalPicture));
            medal->SetPreserveAspect(true);
            medal->SetRaycastTarget(false);
            medal->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(16);
            medalPanel->Prefab = medal;
            medalPanel->PanelContent = medals;
            tile->Medals = medalPanel;
            strip->Prefab = tile;
            panel->IntervalPanel = strip;

            // The selected day's opponents.
            Engine::SceneObject* opponents = Column(running, "Opponents", {0.02f, 0.3f}, {0.98f, 0.79f});
            auto* opponentPanel = opponents->AddComponent<UnlockableGeneratedOpponentPanel>();
            // Built as a laid out row, because the list stretches its children in width and takes
            // 110 as their height.
            auto* row = OpponentRow<UnlockableGeneratedOpponentView>(templates, "Opponent", 110, true);
            // Covers exactly the place of the row's "Locked" mark, from 0.62 to 0.8 across and
            // 0.05 to 0.45 up, and is created later, so it lies over the mark. Moving one means
            // moving the other.
            Engine::UI::Button* unlock = TemplateButton(row->Owner(), "Unlock", "Unlock", {0.62f, 0.05f}, {0.8f, 0.45f},
                                                        {0.3f, 0.45f, 0.7f, 1}, 16);
            unlock->Owner()->SetActive(false);
            row->UnlockButton = unlock;
            auto* cost =
                Engine::SceneObject::Create("Cost", unlock->Owner())->AddComponent<Screens::CurrencyChangeView>();
            row->CostView = cost;
            opponentPanel->Prefab = row;
            opponentPanel->PanelContent = opponents;
            panel->IntervalDetailPanel = opponentPanel;

            // The day's time left, the days completed, the grand prize and the modifiers.
            panel->IntervalRemaining =
                TemplateLabel(running, "IntervalRemaining", "", 20, {0.4f, 0.92f}, {0.98f, 0.99f});
            panel->IntervalCompleted = TemplateLabel(root, "IntervalCompleted", "", 22, {0.02f, 0.22f}, {0.3f, 0.29f});
            Engine::UI::Image* prize =
                TemplateBox(root, "GrandPrize", {0.3f, 0.2f}, {0.45f, 0.29f}, Engine::Color::White());
            prize->SetPreserveAspect(true);
            prize->SetRaycastTarget(false);
            // Hidden at first, as the image has no sprite yet and would be a plain white box.
            prize->Owner()->SetActive(false);
            panel->GrandPrize = prize;
            // The calendar across the panel, so its three rows stay readable.
            panel->CalendarTab = Calendar(root, templates, {0.02f, 0.12f}, {0.98f, 0.21f});
            panel->CombatModifiers = Modifiers(root, templates, {0.02f, 0.02f}, {0.98f, 0.115f});
            // Comes last, so the closing text is created after the other widgets of the root and
            // lies over them.
            Finished(root, panel->FinishedToggle, running);
            return root;
        }

        // A map's tile: its name and how much of it is explored.
        Map::MapInstanceDetail* MapTile(Engine::SceneObject* parent, const char* name, Engine::Vector2 min,
                                        Engine::Vector2 max)
        {
            // The tile only shows the map and takes no taps; the event is played through the
            // button that PlayButton makes.
            Engine::UI::Image* back = TemplateBox(parent, name, min, max, Row);
            back->SetRaycastTarget(false);
            auto* tile = back->Owner()->AddComponent<Map::MapInstanceDetail>();
            tile->NameLabel = TemplateLabel(back->Owner(), "Name", "", 26, {0.02f, 0.5f}, {0.98f, 0.95f});
            tile->PercentageLabel = TemplateLabel(back->Owner(), "Progress", "", 22, {0.02f, 0.05f}, {0.98f, 0.5f});
            return tile;
        }

        // The button that asks the popup to play the event.
        void PlayButton(Engine::SceneObject* parent, EventVisualPrefab* panel, Engine::Vector2 min, Engine::Vector2 max)
        {
            // The binding names the base class, so one helper serves every panel derived from
            // EventVisualPrefab.
            TemplateButton(parent, "Play", "Play", min, max, {0.3f, 0.55f, 0.3f, 1}, 24)
                ->onClick.Bind<EventVisualPrefab>(panel, &EventVisualPrefab::TriggerClick);
        }

        // The map event: the map to play and its modifiers on the main tab, which also shows the
        // map once the event is over, and the calendar on its own tab.
        Engine::SceneObject* BuildMapPanel()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapPanel");
            Stretch(root);
            auto* panel = root->AddComponent<MapGameModeVisualPrefab>();
            Engine::SceneObject* templates = Templates(root);
            Engine::SceneObject* main = Engine::SceneObject::Create("Main", root);
            Stretch(main, {0, 0}, {1, 0.9f});
            Engine::SceneObject* calendarTab = Engine::SceneObject::Create("CalendarTab", root);
            Stretch(calendarTab, {0, 0}, {1, 0.9f});
            // Matches the state a tap on the main tab's button gives: the main tab shown and the
            // calendar hidden.
            calendarTab->SetActive(false);
            Engine::UI::Button* mainTab = TemplateButton(root, "MainTabButton", "Event", {0.02f, 0.91f}, {0.3f, 0.99f},
                                                         {0.35f, 0.45f, 0.7f, 1}, 20);
            Engine::UI::Button* calendarButton = TemplateButton(root, "CalendarTabButton", "Calendar", {0.32f, 0.91f},
                                                                {0.6f, 0.99f}, {0.35f, 0.45f, 0.7f, 1}, 20);
            // Each button shows its own tab and hides the other, so one of the two is always up.
            // These two lines also add the switch components that the calendar button looks up
            // next; with the order reversed, GetComponent would find none.
            mainTab->onClick.Bind(Switch(main), &ShowWhen::Show);
            mainTab->onClick.Bind(Switch(calendarTab), &ShowWhen::Hide);
            calendarButton->onClick.Bind(calendarTab->GetComponent<ShowWhen>(), &ShowWhen::Show);
            calendarButton->onClick.Bind(main->GetComponent<ShowWhen>(), &ShowWhen::Hide);
            panel->MainTabButton = mainTab;

            Engine::SceneObject* running = Engine::SceneObject::Create("Running", main);
            Stretch(running);
            panel->MapTile = MapTile(running, "Map", {0.02f, 0.76f}, {0.98f, 0.98f});
            PlayButton(running, panel, {0.3f, 0.64f}, {0.7f, 0.73f});
            panel->Modificators = Modifiers(running, templates, {0.02f, 0.3f}, {0.98f, 0.6f});
            panel->HeroFactionModificators = Modifiers(running, templates, {0.02f, 0.02f}, {0.98f, 0.28f});
            // The closing text goes on the main tab, not on the root, so it does not cover the
            // calendar tab.
            Finished(main, panel->FinishedToggle, running);
            // A second tile in the same place as the running one. It has to be outside the running
            // part, which is hidden at the end of the event, just when this tile is shown.
            Map::MapInstanceDetail* finishedMap = MapTile(main, "FinishedMap", {0.02f, 0.76f}, {0.98f, 0.98f});
            finishedMap->Owner()->SetActive(false);
            panel->FinishedToggle.RealValueGroup.Bind(Switch(finishedMap->Owner()), &ShowWhen::Set);
            panel->FinishedMapTile = finishedMap;
            // The calendar has a whole tab here, so it is the detailed kind, with font size 20
            // instead of 14 and a description in each row.
            panel->CalendarTab = Calendar(calendarTab, templates, {0.02f, 0.02f}, {0.98f, 0.98f}, true);
            return root;
        }

        // The refreshing map: the map to play, how much of it is explored, the time until it is
        // laid anew, the modifiers and the calendar.
        Engine::SceneObject* BuildRefreshingMapPanel()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("RefreshingMapPanel");
            Stretch(root);
            auto* panel = root->AddComponent<IntervalMapGameModeVisualPrefab>();
            Engine::SceneObject* templates = Templates(root);
            Engine::SceneObject* running = Engine::SceneObject::Create("Running", root);
            Stretch(running);
            panel->MapTile = MapTile(running, "Map", {0.02f, 0.8f}, {0.98f, 0.98f});
            // Captions are fixed texts that the panel does not need to know, so they are not
            // stored; the values beside them are.
            TemplateLabel(running, "ExploredCaption", "Explored", 18, {0.02f, 0.74f}, {0.4f, 0.79f})->SetColor(Gold);
            panel->m_Progress = TemplateLabel(running, "Explored", "", 18, {0.4f, 0.74f}, {0.98f, 0.79f});
            TemplateLabel(running, "RemainingCaption", "New map in", 18, {0.02f, 0.68f}, {0.4f, 0.73f})->SetColor(Gold);
            panel->m_IntervalRemaining =
                TemplateLabel(running, "IntervalRemaining", "", 18, {0.4f, 0.68f}, {0.98f, 0.73f});
            PlayButton(running, panel, {0.3f, 0.58f}, {0.7f, 0.66f});
            panel->Modificators = Modifiers(running, templates, {0.02f, 0.36f}, {0.98f, 0.56f});
            panel->HeroFactionModificators = Modifiers(running, templates, {0.02f, 0.14f}, {0.98f, 0.35f});
            // Placed on the root, so the calendar stays when the running part is hidden. It has a
            // tenth of the height, hence the compact kind.
            panel->CalendarTab = Calendar(root, templates, {0.02f, 0.02f}, {0.98f, 0.12f});
            Finished(root, panel->FinishedToggle, running);
            return root;
        }

        // The tower's floors and its modifiers; with closeButton, a close button hides it (its tile's).
        TowerBattleGameModeVisualPrefab* TowerPanel(Engine::SceneObject* root, Engine::SceneObject* templates)
        {
            // Shared by the tower's own screen and the festival's detail view. The view component
            // goes on the given root and the floor template under the given holder, so the caller
            // decides where both live.
            auto* panel = root->AddComponent<TowerBattleGameModeVisualPrefab>();
            Engine::SceneObject* running = Engine::SceneObject::Create("Running", root);
            Stretch(running);
            Engine::UI::Text* caption = TemplateLabel(running, "Caption", "Floor", 22, {0.02f, 0.92f}, {0.3f, 0.99f});
            caption->SetColor(Gold);
            panel->CurrentRank = TemplateLabel(running, "CurrentRank", "", 22, {0.3f, 0.92f}, {0.5f, 0.99f});

            Engine::SceneObject* list = Engine::SceneObject::Create("Floors", running);
            Stretch(list, {0.02f, 0.24f}, {0.98f, 0.91f});
            // Floors scrolled past the list's edges stay out of the caption and the modifiers.
            list->AddComponent<Engine::UI::RectMask>();
            auto* scroll = list->AddComponent<Engine::UI::ScrollView>();
            scroll->SetHorizontal(false);
            Engine::SceneObject* content = Engine::SceneObject::Create("Content", list);
            // The content is pinned to the top edge of the list with its pivot there, so added
            // height extends it downwards.
            Stretch(content, {0, 1}, {1, 1})->SetPivot({0.5f, 1});
            scroll->SetContent(content);
            auto* details = list->AddComponent<Korvel::Framework::Scrolling::ScrollerDetails>();
            // The first floor at the bottom, as a tower is climbed.
            details->VerticalType = Korvel::Framework::Scrolling::Infinity::VerticalType::BottomToTop;
            auto* itemDetails =
                list->AddComponent<Korvel::Framework::Scrolling::InfinityScroller::ScrollerItemDetails>();
            auto* row = OpponentRow<GeneratedOpponentView>(templates, "Floor", 110, false);
            // Replaces the size set by OpponentRow. The height of 110 repeats the one passed
            // there, so the two have to change together.
            row->Owner()->GetComponent<Engine::UI::LayoutRect>()->SetSizeDelta({480, 110});
            itemDetails->ItemReference = row->Owner();
            // OnValidate is called by hand, and only after the fields are set. The two detail
            // components go first, because the scroller created below refers to both.
            details->OnValidate();
            itemDetails->OnValidate();
            auto* scroller = list->AddComponent<TowerBattleInfinityScroller>();
            scroller->m_ScrollerDetails = details;
            scroller->m_ScrollItemDetails = itemDetails;
            scroller->itemGenerate = 8;
            scroller->OnValidate();
            panel->OponentsTowerScroller = scroller;
            // On the root rather than in the running part, so the modifiers stay in view after the
            // event.
            panel->CombatModifiers = Modifiers(root, templates, {0.02f, 0.02f}, {0.98f, 0.22f});
            Finished(root, panel->FinishedToggle, running);
            return panel;
        }

        Engine::SceneObject* BuildTowerPanel()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("TowerPanel");
            Stretch(root);
            // The holder is created while the arguments are evaluated, so it becomes the root's
            // first child, ahead of everything the panel adds.
            TowerPanel(root, Templates(root));
            return root;
        }

        // A sub-event's tile: its name, whether locked, the countdown while waiting, and its
        // progress while running.
        template <typename TView>
        TView* EventTile(Engine::SceneObject* parent, const char* name, const char* caption, Engine::Vector2 min,
                         Engine::Vector2 max)
        {
            Engine::UI::Image* back = TemplateBox(parent, name, min, max, Row);
            auto* tile = back->Owner()->AddComponent<TView>();
            // Click is taken from the base view, so TView has to derive from TimedEventView. The
            // button sits on the tile's back, which makes the whole tile tappable.
            back->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind<TimedEventView>(tile,
                                                                                            &TimedEventView::Click);
            TemplateLabel(back->Owner(), "Name", caption, 26, {0, 0.6f}, {1, 0.95f})->SetColor(Gold);
            Engine::UI::Image* locked =
                TemplateBox(back->Owner(), "Locked", {0.1f, 0.1f}, {0.9f, 0.5f}, {0.45f, 0.2f, 0.2f, 1});
            TemplateLabel(locked->Owner(), "Label", "Locked", 20, {0, 0}, {1, 1});
            // A tap on the mark passes through to the tile, so Click is also reached while the
            // event is locked.
            locked->SetRaycastTarget(false);
            locked->Owner()->SetActive(false);
            auto* lockedToggle = back->Owner()->AddComponent<Screens::VeyraEventToggle>();
            lockedToggle->OnTrue.Bind(Switch(locked->Owner()), &ShowWhen::Show);
            // Reuses the switch that the line above added; the order of the two lines matters.
            lockedToggle->OnFalse.Bind(locked->Owner()->GetComponent<ShowWhen>(), &ShowWhen::Hide);
            tile->LockedToggle = lockedToggle;
            // Waiting and running take the same place at the bottom of the tile, and only one is
            // meant to show. The tile starts out waiting, with the countdown visible and the
            // progress hidden.
            Engine::SceneObject* waiting = Engine::SceneObject::Create("Waiting", back->Owner());
            Stretch(waiting, {0.1f, 0.1f}, {0.9f, 0.5f});
            tile->Timer = TemplateLabel(waiting, "Timer", "", 20, {0, 0}, {1, 1});
            Engine::SceneObject* running = Engine::SceneObject::Create("Running", back->Owner());
            Stretch(running, {0.1f, 0.1f}, {0.9f, 0.55f});
            running->SetActive(false);
            // Has an object of its own, since the tile's object already carries the toggle for the
            // locked mark.
            auto* runningToggle =
                Engine::SceneObject::Create("RunningToggle", back->Owner())->AddComponent<Screens::VeyraEventToggle>();
            runningToggle->OnTrue.Bind(Switch(running), &ShowWhen::Show);
            runningToggle->OnFalse.Bind(running->GetComponent<ShowWhen>(), &ShowWhen::Hide);
            // The same toggle drives the waiting part the opposite way, so the countdown goes as
            // the progress appears and comes back when the toggle turns false.
            runningToggle->OnTrue.Bind(Switch(waiting), &ShowWhen::Hide);
            runningToggle->OnFalse.Bind(waiting->GetComponent<ShowWhen>(), &ShowWhen::Show);
            tile->RunningToggle = runningToggle;
            Engine::UI::Image* bar = TemplateBox(running, "Bar", {0, 0}, {1, 0.4f}, {0.1f, 0.1f, 0.12f, 1});
            bar->SetRaycastTarget(false);
            // Starts across the whole bar and is a child of it, so its anchors are fractions of
            // the bar: a right anchor of 0.25 would be a quarter full.
            Engine::UI::Image* fill = TemplateBox(bar->Owner(), "Fill", {0, 0}, {1, 1}, {0.3f, 0.55f, 0.85f, 1});
            fill->SetRaycastTarget(false);
            auto* filler = fill->Owner()->AddComponent<Utils::AnchorFiller>();
            tile->ProgressFill = filler;
            tile->Progress = TemplateLabel(running, "Progress", "", 20, {0, 0.45f}, {1, 1});
            return tile;
        }

        // The festival: the tower and the marsh map side by side, the tower's floors opening
        // over the panel, and the festival's shop on a tab of its own, shown while it is open.
        Engine::SceneObject* BuildFestivalPanel()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("FestivalPanel");
            Stretch(root);
            auto* panel = root->AddComponent<MultipleTimedEventsPrefab>();
            Engine::SceneObject* templates = Templates(root);
            Engine::SceneObject* main = Engine::SceneObject::Create("Main", root);
            Stretch(main, {0, 0}, {1, 0.9f});
            Engine::SceneObject* shopTab = Engine::SceneObject::Create("ShopTab", root);
            Stretch(shopTab, {0, 0}, {1, 0.9f});
            // The festival opens on its main tab; the shop shows after a tap on its button.
            shopTab->SetActive(false);
            Engine::UI::Button* mainTab = TemplateButton(root, "MainTabButton", "Event", {0.02f, 0.91f}, {0.3f, 0.99f},
                                                         {0.35f, 0.45f, 0.7f, 1}, 20);
            Engine::UI::Button* shopButton = TemplateButton(root, "ShopTabButton", "Shop", {0.32f, 0.91f},
                                                            {0.6f, 0.99f}, {0.35f, 0.45f, 0.7f, 1}, 20);
            // The first two bindings create the switches and the next two look them up, so they
            // have to stay in this order, as in the map panel.
            mainTab->onClick.Bind(Switch(main), &ShowWhen::Show);
            mainTab->onClick.Bind(Switch(shopTab), &ShowWhen::Hide);
            shopButton->onClick.Bind(shopTab->GetComponent<ShowWhen>(), &ShowWhen::Show);
            shopButton->onClick.Bind(main->GetComponent<ShowWhen>(), &ShowWhen::Hide);
            // The shop's tile templates go under the same hidden holder as the other templates,
            // and the shop itself is built on its tab.
            auto* shop = Scripts::UI::Shop::Templates::EventShop(
                shopTab, Scripts::UI::Shop::Templates::EventShopTiles(templates));
            // Sits on the tab's own object, the one the two buttons switch on and off, and is
            // given the shop to act on.
            shopTab->AddComponent<Scripts::UI::ShopScreen::EventShopShowHideDelegate>()->ShopPanel = shop;
            panel->ShopPopup = shop;

            Engine::SceneObject* running = Engine::SceneObject::Create("Running", main);
            Stretch(running);
            auto* tower = EventTile<TowerEventView>(running, "TowerTile", "Tower", {0.04f, 0.62f}, {0.48f, 0.92f});
            auto* marsh = EventTile<MapEventView>(running, "MarshTile", "Marsh", {0.52f, 0.62f}, {0.96f, 0.92f});
            panel->EventGamePrefabs = {tower, marsh};
            // The groups are stacked in a column below both tiles, which end at 0.62 while the
            // column reaches up to 0.58.
            Engine::SceneObject* groups = Column(running, "Modifiers", {0.04f, 0.05f}, {0.96f, 0.58f});
            auto* modifiers = groups->AddComponent<UI::CombatModificators::MultiEventModificatorsGroupPanel>();
            panel->ModifcatorsPanel = modifiers;
            Finished(main, panel->FinishedToggle, running);

            // The tower's floors, over the rest until closed.
            Engine::UI::Image* detailBack = TemplateBox(root, "TowerDetail", {0, 0}, {1, 1}, {0.16f, 0.19f, 0.26f, 1});
            TowerBattleGameModeVisualPrefab* detail = TowerPanel(detailBack->Owner(), templates);
            // Uses the free right end of the strip above the floors: the panel's caption and rank
            // end at 0.5, and this button starts at 0.7.
            Engine::UI::Button* close = TemplateButton(detailBack->Owner(), "Back", "Back", {0.7f, 0.92f},
                                                       {0.98f, 0.99f}, {0.6f, 0.25f, 0.22f, 1}, 20);
            // Closing goes through the tower's tile, which holds the detail view through
            // TowerDetail, and not through a ShowWhen as the tabs do.
            close->onClick.Bind(tower, &TowerEventView::DetailClose);
            detailBack->Owner()->SetActive(false);
            tower->TowerDetail = detail;
            return root;
        }

        // Makes a small picture of an event from a coloured plate and a word. The calendar has a
        // holder for it in the running event's row.
        Engine::SceneObject* Graphic(const char* name, const char* text, Engine::Color color)
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
            Stretch(root);
            Engine::UI::Image* back = TemplateBox(root, "Back", {0, 0}, {1, 1}, color);
            back->SetRaycastTarget(false);
            Engine::UI::Text* label = TemplateLabel(back->Owner(), "Label", text, 16, {0, 0}, {1, 1});
            // The graphic may be shown in a space as narrow as a tenth of the calendar's width, so
            // the label may shrink from 16 down to 6 to fit.
            label->SetResizeTextForBestFit(true);
            label->SetResizeTextMinSize(6);
            // The calendar's icon of the event.
            root->AddComponent<IconLink>()->Icon = back;
            return root;
        }
    } // namespace

    // Ties each address to the function that builds its content. A new screen or graphic needs an
    // entry here before it can be found by its address in the registry.
    void RegisterEventPanelsContent()
    {
        Engine::TemplateRegistry::Register(IntervalBattlePanelAddress, &BuildIntervalBattlePanel, true);
        Engine::TemplateRegistry::Register(TowerPanelAddress, &BuildTowerPanel, true);
        Engine::TemplateRegistry::Register(FestivalPanelAddress, &BuildFestivalPanel, true);
        Engine::TemplateRegistry::Register(MapPanelAddress, &BuildMapPanel, true);
        Engine::TemplateRegistry::Register(RefreshingMapPanelAddress, &BuildRefreshingMapPanel, true);
        // Graphic takes arguments, while the registry is given builders without any, so a small
        // lambda without captures supplies the name, the text and the colour.
        Engine::TemplateRegistry::Register(
            IntervalBattleGraphicAddress,
            [] {
                return Graphic("IntervalBattleGraphic", "Battles", {0.55f, 0.3f, 0.2f, 1});
            },
            true);
        Engine::TemplateRegistry::Register(
            FestivalGraphicAddress,
            [] {
                return Graphic("FestivalGraphic", "Festival", {0.5f, 0.35f, 0.6f, 1});
            },
            true);
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
