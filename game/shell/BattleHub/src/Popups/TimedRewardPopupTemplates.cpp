/*
 * Builds the object trees of two reward popups, a calendar split into months and a set of
 * play-time rewards. Each builder creates a template root, puts the popup component on it, links
 * it to its definition and to the reward prefabs, then lays out a panel and stores in the popup's
 * fields the parts it works with. No filled slots are made here: the builders leave empty grids
 * and one hidden sample slot whose size matches the grid's cells. Clicks are bound straight to
 * methods of the popup, the month tab or the slot.
 */
#include "game/BattleHub/Popups/TimedRewardPopupTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/RewardScreens/BattleRewardsPanelTemplate.h"
#include "game/RewardScreens/TimedRewards/DailyRewardPopup.h"
#include "game/RewardScreens/TimedRewards/GameplayRewardPopup.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <string>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        using Runtime::Rewards::TimedRewards::DailyRewardNavigationTab;
        using Runtime::Rewards::TimedRewards::DailyRewardPopup;
        using Runtime::Rewards::TimedRewards::GameplayRewardPopup;
        using Runtime::Rewards::TimedRewards::RewardGroup;
        using Runtime::Rewards::TimedRewards::RewardSlot;

        // The calendar and the track the popups show: the same assets the configuration names.
        constexpr const char* DailyRewardsAddress = "assets/rewards/DailyRewards";
        constexpr const char* PlayTimeRewardsAddress = "assets/rewards/PlayTimeRewards";
        // The tab row limits this number: each month's tab starts 0.31 of the panel further right
        // and is 0.3 wide. Three tabs would end at 0.96, while a fourth would start at 0.97 and
        // run out of the panel.
        constexpr int MonthsShown = 2;
        // Used for both the month grids and the sample slot, which must agree. Three columns with
        // two gaps of 8 need 3 * 140 + 2 * 8 = 436 units of width.
        const Engine::Vector2 DayCell{140, 168};
        // Four columns with three gaps of 8 need 4 * 180 + 3 * 8 = 744 units of width.
        const Engine::Vector2 PlayTimeCell{180, 180};

        // Where a slot's label band begins, from its foot.
        constexpr float LabelBand = 0.79f;

        const Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        const Engine::Color SlotColor{0.27f, 0.31f, 0.4f, 1};
        const Engine::Color BandColor{0.16f, 0.19f, 0.26f, 1};
        // The low alpha lets the reward show through, since this colour is laid over the whole
        // slot.
        const Engine::Color ReadyColor{0.3f, 0.7f, 0.35f, 0.35f};
        const Engine::Color Gold{1, 0.85f, 0.3f, 1};

        // Fixes the colour and the text size for the buttons of both popups. It binds no click, so
        // each caller has to bind the returned button itself.
        Engine::UI::Button* PopupButton(Engine::SceneObject* parent, const char* name, const char* text,
                                        Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
        {
            return Screens::TemplateButton(parent, name, text, anchorMin, anchorMax, TemplateButtonColor, 22);
        }

        // One reward: the view goes in front of the backing (at Target), the overlays over it,
        // then the label (its day or time) on a band along the top: the view covers the whole
        // slot, so the band hides the reward's name rather than the label being written over it.
        // The whole slot is its claim button.
        RewardSlot* SlotTemplate(Engine::SceneObject* parent, Engine::Vector2 cell)
        {
            // Both anchors are at the parent's centre, so the size comes from the offsets alone: a
            // 140 by 168 cell gives corners at -70, -84 and 70, 84.
            Engine::UI::Image* back = TemplateBox(parent, "RewardSlot", {0.5f, 0.5f}, {0.5f, 0.5f}, SlotColor);
            // Made at the grid's cell size, so that the grid does not resize it and its parts sit
            // where they are anchored.
            Stretch(back->Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, cell * -0.5f, cell * 0.5f);
            auto* slot = back->Owner()->AddComponent<RewardSlot>();
            Engine::SceneObject* target = Engine::SceneObject::Create("Target", back->Owner());
            Stretch(target);
            slot->Target = target->GetTransform();
            auto* claim = back->Owner()->AddComponent<Engine::UI::Button>();
            claim->onClick.Bind(slot, &RewardSlot::Click);
            AddEventSound(back->Owner(), TemplateClips::Tap);
            slot->ClaimButton = claim;

            // The three state overlays cover the whole slot above the button's own image. They
            // must not be raycast targets, or they would take the tap meant for the button
            // underneath.
            Engine::UI::Image* ready = TemplateBox(back->Owner(), "ClaimPanel", {0, 0}, {1, 1}, ReadyColor);
            ready->SetRaycastTarget(false);
            slot->ClaimPanel = ready->Owner();
            Engine::UI::Image* locked = TemplateBox(back->Owner(), "LockedPanel", {0, 0}, {1, 1}, {0, 0, 0, 0.55f});
            locked->SetRaycastTarget(false);
            slot->LockedPanel = locked->Owner();
            Engine::UI::Image* claimed = TemplateBox(back->Owner(), "ClaimedPanel", {0, 0}, {1, 1}, {0, 0, 0, 0.4f});
            claimed->SetRaycastTarget(false);
            TemplateLabel(claimed->Owner(), "Tick", "Claimed", 18, {0, 0.3f}, {1, 0.7f})->SetColor(Gold);
            slot->ClaimedPanel = claimed->Owner();
            // Made after the overlays, so the band and its label are drawn over them and stay
            // readable when the slot is dimmed. The band takes the top 0.21 of the slot, about 35
            // units of a 168 high cell.
            TemplateBox(back->Owner(), "LabelBand", {0, LabelBand}, {1, 1}, BandColor)->SetRaycastTarget(false);
            slot->TimePanel = TemplateLabel(back->Owner(), "TimePanel", "", 18, {0, LabelBand}, {1, 1});
            // The slot is a sample for the popup's SlotPrefab field, so it must not show up in the
            // panel itself.
            back->Owner()->SetActive(false);
            return slot;
        }

        // Adds a grid with a fixed number of columns, so more slots make more rows and never a
        // wider grid. The grid is returned so that a caller can change a setting, as the play-time
        // popup does with the alignment.
        Engine::UI::GridLayout* SlotGrid(Engine::SceneObject* object, int columns, Engine::Vector2 cell)
        {
            auto* grid = object->AddComponent<Engine::UI::GridLayout>();
            grid->SetCellSize(cell);
            grid->SetSpacing({8, 8});
            grid->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
            grid->SetConstraint(Engine::UI::GridLayout::Constraint::FixedColumnCount);
            grid->SetConstraintCount(columns);
            return grid;
        }
    } // namespace

    // The popup gets one tab and one day grid per month, paired in a RewardGroup, and a single
    // sample slot for all months.
    Engine::SceneObject* BuildDailyRewardPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("DailyRewardPopup");
        auto* popup = AddPopupOverCanvas<DailyRewardPopup>(root);
        popup->m_IsTransparentScreen = true;
        popup->DailyRewards =
            Engine::AssetLink<Runtime::Rewards::TimedRewards::DailyRewardDefinition>(std::string(DailyRewardsAddress));
        popup->PrefabService = Engine::AssetLink<Runtime::Rewards::Views::RewardPrefabService>(
            std::string(Rewards::BattleRewardPrefabsAddress));
        Engine::UI::Image* panel = TemplateBox(root, "Panel", {0.04f, 0.1f}, {0.96f, 0.9f}, PanelColor);
        TemplateLabel(panel->Owner(), "Caption", "Daily rewards", 36, {0, 0.92f}, {1, 0.99f})->SetColor(Gold);

        // The months' grids share one scrolling list; only the selected month's grid is shown.
        Engine::SceneObject* scroll = Engine::SceneObject::Create("Days", panel->Owner());
        Stretch(scroll, {0.03f, 0.14f}, {0.97f, 0.81f});
        auto* scroller = scroll->AddComponent<Engine::UI::ScrollView>();
        scroller->SetHorizontal(false);
        scroller->SetVertical(true);
        scroller->SetMovementType(Engine::UI::ScrollView::MovementType::Clamped);
        Engine::SceneObject* viewport = Engine::SceneObject::Create("Viewport", scroll);
        Stretch(viewport);
        viewport->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.15f});
        // The mask cuts the list to the viewport's rectangle, and its faint image stays visible as
        // the list's backdrop.
        viewport->AddComponent<Engine::UI::Mask>()->SetShowMaskGraphic(true);
        Engine::SceneObject* content = Engine::SceneObject::Create("Content", viewport);
        // Anchored to the viewport's top edge with the pivot at the top, so when the fitter
        // changes the height the list grows downwards and its first row stays in place.
        Engine::UI::LayoutRect* contentRect = Stretch(content, {0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1});
        auto* column = content->AddComponent<Engine::UI::VerticalLayout>();
        column->SetChildControlWidth(true);
        column->SetChildControlHeight(true);
        column->SetChildForceExpandWidth(true);
        // Without forced expansion a month's grid keeps the height its rows ask for, and the
        // fitter can add those heights up to the length of the scrolled content.
        column->SetChildForceExpandHeight(false);
        content->AddComponent<Engine::UI::ContentFitter>()->SetVerticalFit(
            Engine::UI::ContentFitter::FitMode::PreferredSize);
        scroller->SetViewport(viewport);
        scroller->SetContent(content);

        // Month 0 gets the label "Month 1" and a tab from 0.04 to 0.34; month 1 gets "Month 2" and
        // a tab from 0.35 to 0.65.
        for (int month = 0; month < MonthsShown; ++month)
        {
            RewardGroup group;
            const std::string label = "Month " + std::to_string(month + 1);
            const float left = 0.04f + 0.31f * static_cast<float>(month);
            Engine::UI::Button* button = PopupButton(panel->Owner(), ("Tab" + std::to_string(month + 1)).c_str(),
                                                     label.c_str(), {left, 0.83f}, {left + 0.3f, 0.9f});
            auto* tab = button->Owner()->AddComponent<DailyRewardNavigationTab>();
            tab->m_Button = button;
            button->onClick.Bind(tab, &DailyRewardNavigationTab::OnClick);
            Engine::UI::Image* selected =
                TemplateBox(button->Owner(), "Selected", {0, 0}, {1, 0.08f}, {1, 0.85f, 0.3f, 1});
            // The strip, like the lock shade below, lies on the tab's button and has to let taps
            // through to it.
            selected->SetRaycastTarget(false);
            tab->m_SelectedGO = selected->Owner();
            Engine::UI::Text* done = TemplateLabel(button->Owner(), "Claimed", "Done", 14, {0.7f, 0.6f}, {1, 1});
            tab->m_ClaimedGO = done->Owner();
            Engine::UI::Image* locked = TemplateBox(button->Owner(), "Locked", {0, 0}, {1, 1}, {0, 0, 0, 0.4f});
            locked->SetRaycastTarget(false);
            tab->m_LockedGO = locked->Owner();
            group.Tab = tab;

            Engine::SceneObject* days = Engine::SceneObject::Create("Month" + std::to_string(month + 1), content);
            Stretch(days, {0, 1}, {1, 1});
            SlotGrid(days, 3, DayCell);
            days->SetActive(false);
            group.Panel = days;
            // The vector takes a copy of the group, so both the tab and the panel have to be set
            // before this line.
            popup->RewardGroups.push_back(group);
        }
        // Parented to the panel and not to the scrolled content, so the sample is no child of the
        // list's layout.
        popup->SlotPrefab = SlotTemplate(panel->Owner(), DayCell);

        popup->ButtonClaim = PopupButton(panel->Owner(), "ClaimAll", "Claim all", {0.1f, 0.02f}, {0.48f, 0.11f});
        popup->ButtonClaim->onClick.Bind(popup, &DailyRewardPopup::ClaimAll);
        PopupButton(panel->Owner(), "Close", "Close", {0.52f, 0.02f}, {0.9f, 0.11f})
            ->onClick.Bind(popup, &DailyRewardPopup::Close);
        return root;
    }

    // Laid out like the daily popup but without tabs or scrolling: one grid of four columns holds
    // every slot, and there is no button to claim all of them.
    Engine::SceneObject* BuildGameplayRewardPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("GameplayRewardPopup");
        auto* popup = AddPopupOverCanvas<GameplayRewardPopup>(root);
        popup->m_IsTransparentScreen = true;
        popup->GameplayRewards = Engine::AssetLink<Runtime::Rewards::TimedRewards::GameplayRewardDefinition>(
            std::string(PlayTimeRewardsAddress));
        popup->PrefabService = Engine::AssetLink<Runtime::Rewards::Views::RewardPrefabService>(
            std::string(Rewards::BattleRewardPrefabsAddress));
        Engine::UI::Image* panel = TemplateBox(root, "Panel", {0.04f, 0.25f}, {0.96f, 0.75f}, PanelColor);
        // This is the whole panel, so switching it off also hides the caption, the timer, the grid
        // and the close button.
        popup->RewardPanel = panel->Owner();
        TemplateLabel(panel->Owner(), "Caption", "Play-time rewards", 36, {0, 0.86f}, {1, 0.98f})->SetColor(Gold);

        // The caption and the countdown share one parent, so the popup can show or hide the two
        // together through Timer.
        Engine::SceneObject* timer = Engine::SceneObject::Create("Timer", panel->Owner());
        Stretch(timer, {0.1f, 0.72f}, {0.9f, 0.84f});
        popup->Timer = timer;
        TemplateLabel(timer, "Caption", "Next reward in", 22, {0, 0}, {0.55f, 1});
        popup->RefreshTimer = TemplateLabel(timer, "RefreshTimer", "", 24, {0.55f, 0}, {1, 1});
        popup->RefreshTimer->SetColor(Gold);

        Engine::SceneObject* rewards = Engine::SceneObject::Create("RegularRewards", panel->Owner());
        Stretch(rewards, {0.03f, 0.22f}, {0.97f, 0.7f});
        // Replaces the top alignment set by SlotGrid, so a row or two of slots sits in the middle
        // of the area.
        SlotGrid(rewards, 4, PlayTimeCell)->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
        popup->RegularRewards = rewards;
        popup->SlotPrefab = SlotTemplate(panel->Owner(), PlayTimeCell);

        PopupButton(panel->Owner(), "Close", "Close", {0.3f, 0.03f}, {0.7f, 0.17f})
            ->onClick.Bind(popup, &GameplayRewardPopup::Close);
        return root;
    }
} // namespace Scripts::Runtime::Screens::Popups
