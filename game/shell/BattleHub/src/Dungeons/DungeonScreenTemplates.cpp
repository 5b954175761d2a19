/*
 * Builds the object trees of the dungeon screens in code and registers the builders under their
 * template addresses. The main screen gets one tab and one page for each entry of the class table;
 * a page holds a scrolled dungeon list, built around a model tile, and a panel of promotion gates.
 * The builders create objects, place them by anchors given as fractions of the parent, and store
 * them in the widgets' fields. Behaviour stays in those widgets, so an object that is not stored
 * in a field is plain decoration or a container.
 */
#include "game/BattleHub/Dungeons/DungeonScreenTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "game/BattleHub/Dungeons/DungeonEntryButtonWidget.h"
#include "game/BattleHub/Dungeons/DungeonFinishClaimScreen.h"
#include "game/BattleHub/Dungeons/DungeonWidget.h"
#include "game/BattleHub/Dungeons/DungeonsPanelWidget.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/CombatModificators/CombatModificatorView.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/MapGates/MapPromotionWidget.h"
#include "game/Screens/DungeonMainScreen.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/UI/ProgressBar.h"

#include <array>
#include <vector>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        using Map::DungeonClass;
        using Map::DungeonState;

        // Holds what a tab and a tile's class strip have in common, so the two show the same
        // colour for a class.
        struct ClassLook
        {
            DungeonClass Class;
            const char* Name;
            Engine::Color Color;
        };

        // The order decides the layout: BuildDungeonMainScreen puts the first four entries in the
        // upper row and the rest in the lower. An eighth entry would become column 3 of the lower
        // row, starting at 0.875 and running past the right edge at 1, so the row arithmetic has
        // to change along with the table.
        constexpr std::array<ClassLook, 7> Classes{{
            {DungeonClass::Bronze, "Bronze", {0.6f, 0.4f, 0.22f, 1}},
            {DungeonClass::Silver, "Silver", {0.55f, 0.6f, 0.66f, 1}},
            {DungeonClass::Gold, "Gold", {0.78f, 0.62f, 0.16f, 1}},
            {DungeonClass::Platinum, "Platinum", {0.45f, 0.65f, 0.7f, 1}},
            {DungeonClass::Rudoridad, "Rudoridad", {0.55f, 0.3f, 0.5f, 1}},
            {DungeonClass::Pantheon, "Pantheon", {0.35f, 0.45f, 0.65f, 1}},
            {DungeonClass::Avalon, "Avalon", {0.3f, 0.55f, 0.4f, 1}},
        }};

        // Describes one state of a tile as two lists, the objects to show and the objects to hide.
        Dungeons::DungeonVisualState StateLook(DungeonState state, std::vector<Engine::SceneObject*> on,
                                               std::vector<Engine::SceneObject*> off)
        {
            Dungeons::DungeonVisualState look;
            look.State = state;
            look.ActiveGameObjects.assign(on.begin(), on.end());
            look.InactiveGameObjects.assign(off.begin(), off.end());
            return look;
        }

        // Makes a left-aligned strip for icons or reward items. The layout sets only their
        // positions, so whatever is put in must bring its own size.
        Engine::SceneObject* Row(Engine::SceneObject* parent, const char* name, Engine::Vector2 min,
                                 Engine::Vector2 max)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, min, max);
            auto* layout = object->AddComponent<Engine::UI::HorizontalLayout>();
            layout->SetSpacing(4);
            layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleLeft);
            layout->SetChildControlWidth(false);
            layout->SetChildControlHeight(false);
            return object;
        }

        // Builds two things in different places: the list itself, which belongs to the tile, and
        // the models for a modifier line and its icon, which go under the templates object.
        // BuildDungeonsPanel keeps that object inactive, so the models themselves are not
        // displayed.
        UI::CombatModificators::CombatModifiersPanel* ModifiersPanel(Engine::SceneObject* parent,
                                                                     Engine::SceneObject* templates)
        {
            Engine::SceneObject* list = Engine::SceneObject::Create("HeroModifiers", parent);
            // Fits between the bonus caption, which ends at 0.19, and the rewards row, which
            // starts at 0.72.
            Stretch(list, {0.2f, 0.3f}, {0.7f, 0.5f});
            auto* layout = list->AddComponent<Engine::UI::VerticalLayout>();
            layout->SetChildControlWidth(true);
            layout->SetChildControlHeight(false);
            layout->SetChildForceExpandWidth(true);
            layout->SetChildForceExpandHeight(false);
            auto* panel = list->AddComponent<UI::CombatModificators::CombatModifiersPanel>();
            Engine::SceneObject* view = Engine::SceneObject::Create("Modifier", templates);
            view->AddComponent<Engine::UI::LayoutRect>();
            view->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(18);
            auto* modifier = view->AddComponent<UI::CombatModificators::CombatModificatorView>();
            // A modifier line is split by width: icons up to 0.1, text from 0.12 to 0.86, and the
            // icons that stand in for text from there to the right edge.
            modifier->GraphicVisuals = Row(view, "Icons", {0, 0}, {0.1f, 1});
            modifier->TextReplacementGraphicVisuals = Row(view, "TextIcons", {0.86f, 0}, {1, 1});
            modifier->Description = TemplateLabel(view, "Text", "", 14, {0.12f, 0}, {0.86f, 1});
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", templates);
            icon->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({16, 16});
            icon->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(16);
            modifier->ModificationIcon = icon->AddComponent<Engine::UI::Image>();
            panel->Prefab = modifier;
            // The panel component sits on the same object that it uses as its content.
            panel->PanelContent = list;
            return panel;
        }

        // One dungeon's tile: class strip, icon, name, description, progress, bonuses, rewards,
        // price and the buttons its state shows.
        DungeonWidget* DungeonTile(Engine::SceneObject* content, Engine::SceneObject* templates)
        {
            Engine::SceneObject* tileObject = Engine::SceneObject::Create("DungeonTile", content);
            // The height is set on the rect as well as on the layout element, because the list's
            // column does not control the height of its children. The anchors below are shares of
            // these 230 units; the name band from 0.82 to 0.97, for example, is 34.5 units high.
            tileObject->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({0, 230});
            tileObject->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(230);
            tileObject->AddComponent<Engine::UI::Image>()->SetColor({0.22f, 0.2f, 0.28f, 1});
            auto* tile = tileObject->AddComponent<DungeonWidget>();
            for (const ClassLook& look : Classes)
            {
                // The strips of all classes lie on the same left edge and start switched off. Each
                // is stored in m_Visuals with its class, which lets the tile pick the one that
                // fits.
                Engine::UI::Image* strip = TemplateBox(tileObject, look.Name, {0, 0}, {0.015f, 1}, look.Color);
                strip->SetRaycastTarget(false);
                strip->Owner()->SetActive(false);
                tile->m_Visuals.push_back({look.Class, {strip->Owner()}});
            }
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", tileObject);
            Stretch(icon, {0.03f, 0.55f}, {0.18f, 0.95f});
            auto* iconImage = icon->AddComponent<Engine::UI::Image>();
            iconImage->SetPreserveAspect(true);
            iconImage->SetRaycastTarget(false);
            tile->m_MainIcon = iconImage;
            tile->m_DungeonName = TemplateLabel(tileObject, "Name", "", 24, {0.2f, 0.82f}, {0.86f, 0.97f});
            tile->m_DungeonName.Get()->SetColor({1, 0.85f, 0.3f, 1});
            tile->m_Description = TemplateLabel(tileObject, "Description", "", 16, {0.2f, 0.62f}, {0.97f, 0.82f});
            tile->m_InfoButton =
                TemplateButton(tileObject, "Info", "i", {0.88f, 0.83f}, {0.97f, 0.97f}, {0.4f, 0.4f, 0.45f, 1}, 20);

            Engine::SceneObject* progressObject = Engine::SceneObject::Create("Progress", tileObject);
            Stretch(progressObject, {0.2f, 0.53f}, {0.97f, 0.6f});
            progressObject->AddComponent<Engine::UI::Image>()->SetColor({0.1f, 0.1f, 0.12f, 1});
            auto* progress = progressObject->AddComponent<Scripts::UI::ProgressBar>();
            // The fill box covers the whole bar and its fill amount sets how much of it is seen: 0
            // shows nothing, and 0.5 would show the left or right half.
            Engine::UI::Image* fill = TemplateBox(progressObject, "Fill", {0, 0}, {1, 1}, {0.3f, 0.6f, 0.3f, 1});
            fill->SetType(Engine::UI::Image::Type::Filled);
            fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
            fill->SetFillAmount(0);
            fill->SetRaycastTarget(false);
            progress->m_Progress = fill;
            tile->m_ProgressBar = progress;

            TemplateLabel(tileObject, "BonusCaption", "Hero bonuses", 14, {0.03f, 0.3f}, {0.19f, 0.5f});
            tile->m_HeroModificationPanel = ModifiersPanel(tileObject, templates);
            tile->m_RewardItemParent = Row(tileObject, "Rewards", {0.72f, 0.3f}, {0.97f, 0.5f});

            // This hint spreads over the same bottom band as the price and the buttons, so the
            // state table below never shows it together with them.
            Engine::UI::Text* unknown = TemplateLabel(tileObject, "Undiscovered", "Find its entrance on the map", 18,
                                                      {0.03f, 0.04f}, {0.97f, 0.26f});
            Engine::SceneObject* priceObject = Engine::SceneObject::Create("Price", tileObject);
            Stretch(priceObject, {0.06f, 0.06f}, {0.4f, 0.24f});
            auto* price = priceObject->AddComponent<CurrencyChangeView>();
            Engine::SceneObject* priceIcon = Engine::SceneObject::Create("Icon", priceObject);
            Stretch(priceIcon, {0, 0}, {0.3f, 1});
            price->Icon = priceIcon->AddComponent<Engine::UI::Image>();
            price->Value = TemplateLabel(priceObject, "Value", "", 22, {0.32f, 0}, {1, 1});
            tile->m_CurrencyButton = price;
            // Unlock and Enter occupy exactly the same rectangle, 0.6 to 0.97 across and 0.05 to
            // 0.25 up, so each state may show only one of them.
            tile->m_UnlockButton = TemplateButton(tileObject, "Unlock", "Unlock", {0.6f, 0.05f}, {0.97f, 0.25f},
                                                  {0.3f, 0.55f, 0.3f, 1}, 22);
            tile->m_EnterButton = TemplateButton(tileObject, "Enter", "Enter", {0.6f, 0.05f}, {0.97f, 0.25f},
                                                 {0.3f, 0.45f, 0.65f, 1}, 22);

            // Covers the middle of the tile, including the progress bar, the bonuses and part of
            // the description, and therefore starts hidden.
            Engine::UI::Image* celebration =
                TemplateBox(tileObject, "Celebration", {0.1f, 0.3f}, {0.9f, 0.7f}, {0.75f, 0.55f, 0.12f, 0.95f});
            celebration->SetRaycastTarget(false);
            TemplateLabel(celebration->Owner(), "Label", "Boss defeated!", 30, {0, 0}, {1, 1});
            celebration->Owner()->SetActive(false);
            tile->m_CelebrateWidget = celebration->Owner();

            // The states switch whole objects, so the owners are taken here, after both buttons
            // have been created and stored.
            Engine::SceneObject* unlock = tile->m_UnlockButton.Get()->Owner();
            Engine::SceneObject* enter = tile->m_EnterButton.Get()->Owner();
            // Every state names all four objects, unlock, enter, price and hint, in one list or
            // the other. A tile can then go from any state to any other without keeping something
            // from the old one. Locked, for example, shows the price and Unlock and hides Enter
            // and the hint, while Unlocked and Finished show the same set. An object added to one
            // state belongs in the other three as well.
            tile->m_DungeonVisualStates = {
                StateLook(DungeonState::Inaccessible, {unknown->Owner()}, {unlock, enter, priceObject}),
                StateLook(DungeonState::Locked, {unlock, priceObject}, {enter, unknown->Owner()}),
                StateLook(DungeonState::Unlocked, {enter}, {unlock, priceObject, unknown->Owner()}),
                StateLook(DungeonState::Finished, {enter}, {unlock, priceObject, unknown->Owner()}),
            };
            return tile;
        }

        // Builds a tab button together with the page it stands for. The page is not a child of the
        // tab but goes under the shared panels object, and m_Panel is the link between them.
        DungeonMainScreenTab* Tab(Engine::SceneObject* parent, const ClassLook& look, Engine::Vector2 min,
                                  Engine::Vector2 max, Engine::SceneObject* panels)
        {
            // A size that leaves the lock's tag room above the name on every shape.
            Engine::UI::Button* button = TemplateButton(parent, look.Name, look.Name, min, max, look.Color, 17);
            Engine::SceneObject* tabObject = button->Owner();
            auto* tab = tabObject->AddComponent<DungeonMainScreenTab>();
            tab->m_DungeonClass = look.Class;
            tab->m_Button = button;
            // Despite the field name m_Label, this is a marker bar along the bottom of the tab,
            // not its text.
            Engine::UI::Image* selected =
                TemplateBox(tabObject, "Selected", {0.05f, 0}, {0.95f, 0.12f}, {1, 0.9f, 0.5f, 1});
            selected->SetRaycastTarget(false);
            tab->m_Label = selected->Owner();
            // A tag on the tab's top corner, clear of its name's letters.
            Engine::UI::Image* lock =
                TemplateBox(tabObject, "Lock", {0.6f, 0.8f}, {1.0f, 1.12f}, {0.45f, 0.2f, 0.2f, 1});
            // The tag reaches 1.12, a little above its tab. A tab is 0.44 of the strip high, so
            // the tag rises about 0.053 over it: in the lower row that ends near 0.523, just under
            // the upper tabs at 0.53. In the upper row it ends near 1.023, which is still below
            // the top bar.
            lock->SetRaycastTarget(false);
            TemplateLabel(lock->Owner(), "Label", "Locked", 10, {0, 0}, {1, 1});
            tab->m_Lock = lock->Owner();

            // The pages of all classes are made under the same parent. Within a page the gates
            // take the bottom 0.3 and the dungeon list runs from 0.36 to 0.94, each with its
            // caption above it.
            Engine::SceneObject* panel = Engine::SceneObject::Create(look.Name, panels);
            Stretch(panel);
            TemplateLabel(panel, "DungeonsCaption", "Dungeons", 22, {0, 0.94f}, {1, 1});
            Engine::SceneObject* dungeons = Engine::SceneObject::Create("Dungeons", panel);
            Stretch(dungeons, {0, 0.36f}, {1, 0.94f});
            // The list, the gates and the tab must all be given the same class, or a tab would
            // open another class's content.
            BuildDungeonsPanel(dungeons, look.Class);
            TemplateLabel(panel, "PromotionsCaption", "Promotion gates", 22, {0, 0.3f}, {1, 0.36f});
            Engine::SceneObject* promotions = Engine::SceneObject::Create("Promotions", panel);
            Stretch(promotions, {0, 0}, {1, 0.3f});
            Dungeons::MapPromotionsPanelWidget::BuildTemplate(promotions, look.Class);
            tab->m_Panel = panel;
            return tab;
        }
    } // namespace

    // Builds the scrolled dungeon list of one class and the model tile it works from. The parent
    // decides the size, since the list stretches over it.
    DungeonsPanelWidget* BuildDungeonsPanel(Engine::SceneObject* parent, Map::DungeonClass dungeonClass)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("DungeonList", parent);
        Stretch(object);
        auto* panel = object->AddComponent<DungeonsPanelWidget>();
        panel->m_DungeonClass = dungeonClass;
        // One dungeon of each class ships; the count check expects every class to fill its list.
        panel->m_WidgetCount = 1;
        TemplateScroll scroll = TemplateScroller(object, "List", {0, 0}, {1, 1});
        auto* column = scroll.Content->AddComponent<Engine::UI::VerticalLayout>();
        // The column gives tiles their width but leaves their height alone, so a tile's own 230
        // units count.
        column->SetSpacing(8);
        column->SetChildControlWidth(true);
        column->SetChildControlHeight(false);
        column->SetChildForceExpandWidth(true);
        column->SetChildForceExpandHeight(false);
        // Lets the content grow with its tiles so that the scroll range matches them: two tiles of
        // 230 with the spacing of 8 need 468 units.
        scroll.Content->AddComponent<Engine::UI::ContentFitter>()->SetVerticalFit(
            Engine::UI::ContentFitter::FitMode::PreferredSize);
        panel->m_DungeonsScrollerContent = scroll.Content;
        // Holder for the modifier models. It is inactive, so they stay out of sight, and it lies
        // outside the scroll content, so they take no room in the column.
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", object);
        Stretch(templates);
        templates->SetActive(false);
        // Unlike the modifier models, the tile is created directly in the scroll content and is
        // itself part of the column.
        panel->m_DungeonWidget = DungeonTile(scroll.Content, templates);
        return panel;
    }

    Engine::SceneObject* BuildDungeonMainScreen()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("DungeonMainScreen");
        Stretch(root);
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        root->AddComponent<Engine::UI::Image>()->SetColor({0.11f, 0.13f, 0.19f, 1});
        auto* screen = root->AddComponent<DungeonMainScreen>();
        screen->m_CanvasGroup = group;

        Engine::UI::Image* top = TemplateBox(root, "TopBar", {0, 0.93f}, {1, 1}, {0.15f, 0.18f, 0.25f, 1});
        top->SetRaycastTarget(false);
        TemplateLabel(top->Owner(), "Caption", "Dungeons", 32, {0.25f, 0}, {0.75f, 1})->SetColor({1, 0.85f, 0.3f, 1});
        TemplateButton(top->Owner(), "Back", "Back", {0.03f, 0.15f}, {0.22f, 0.85f}, {0.6f, 0.25f, 0.22f, 1}, 22)
            ->onClick.Bind(screen, &DungeonMainScreen::CloseClick);

        // The screen is divided from the bottom up into pages, 0.01 to 0.81, tabs, 0.82 to 0.925,
        // and the top bar from 0.93.
        Engine::SceneObject* tabs = Engine::SceneObject::Create("Tabs", root);
        Stretch(tabs, {0.02f, 0.82f}, {0.98f, 0.925f});
        Engine::SceneObject* panels = Engine::SceneObject::Create("Panels", root);
        Stretch(panels, {0.02f, 0.01f}, {0.98f, 0.81f});
        // Four tabs in the upper row, three in the lower.
        for (size_t i = 0; i < Classes.size(); ++i)
        {
            // Four columns of 0.25 fill the upper row, and a shift of 0.125 centres the three
            // lower ones. Index 5, for example, is column 1 of the lower row: its left is 0.125 +
            // 0.25 = 0.375, and with the margin of 0.01 on both sides the tab runs from 0.385 to
            // 0.615.
            const bool upper = i < 4;
            const float column = static_cast<float>(upper ? i : i - 4);
            const float width = 0.25f;
            const float left = (upper ? 0.0f : 0.125f) + column * width;
            const Engine::Vector2 min{left + 0.01f, upper ? 0.53f : 0.03f};
            const Engine::Vector2 max{left + width - 0.01f, upper ? 0.97f : 0.47f};
            DungeonMainScreenTab* tab = Tab(tabs, Classes[i], min, max, panels);
            screen->m_Tabs.emplace_back(tab);
        }
        return root;
    }

    // The widget is put on the button's own object. The press is not hooked here but in the
    // widget's Initialize, so the button opens nothing until that has run.
    DungeonEntryButtonWidget* BuildDungeonEntryButton(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                                      Engine::Vector2 anchorMax)
    {
        Engine::UI::Button* button =
            TemplateButton(parent, "Dungeons", "Dungeons", anchorMin, anchorMax, {0.45f, 0.32f, 0.22f, 1}, 24);
        auto* entry = button->Owner()->AddComponent<DungeonEntryButtonWidget>();
        entry->m_Button = button;
        return entry;
    }

    // Has to run before any of these screens is requested by its template address.
    void RegisterDungeonScreenTemplates()
    {
        // The builders are passed as function pointers and not called here, so they must keep
        // taking no arguments and returning the root object.
        Engine::TemplateRegistry::Register(DungeonMainScreen::TemplateAddress, &BuildDungeonMainScreen, true);
        Engine::TemplateRegistry::Register(DungeonFinishClaimScreen::TemplateAddress,
                                           &DungeonFinishClaimScreen::BuildTemplate, true);
        Dungeons::DungeonEnterScreen::RegisterTemplate();
    }
} // namespace Scripts::Runtime::Screens
