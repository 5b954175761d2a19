/*
 * Builds the quests popup's scene template in code, together with the quest tab that the battle
 * pass screen reuses. BuildQuestsPopup makes the frame and calls BuildQuestsTab for each quest
 * set; a tab gets a countdown strip, a container for rows and one hidden row as the pattern. The
 * references stored along the way are the ones the popup, panel and row components hold, so
 * widgets and members have to change together.
 */
#include "game/BattleHub/Popups/QuestsPopupTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "game/BattleHub/Popups/QuestsPopup.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        const Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        const Engine::Color RowColor{0.27f, 0.31f, 0.4f, 1};
        const Engine::Color Gold{1, 0.85f, 0.3f, 1};
        // Used as each row's preferred height. With the layout's spacing of 12, three rows take 3
        // * 120 + 2 * 12 = 384 units.
        constexpr float RowHeight = 120;

        // One quest: its name and description, the progress bar with its count, the reward on the
        // right and the claim button over it once the quest is done.
        Quests::DailyGoalPrefab* QuestRow(Engine::SceneObject* parent)
        {
            Engine::UI::Image* back = TemplateBox(parent, "QuestRow", {0, 0}, {1, 1}, RowColor);
            back->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(RowHeight);
            auto* row = back->Owner()->AddComponent<Quests::DailyGoalPrefab>();
            row->panelImage = back;
            // Texts and bar end at 0.7, which leaves the strip from 0.72 on for the reward and the
            // claim button.
            row->Label = TemplateLabel(back->Owner(), "Name", "", 24, {0.03f, 0.62f}, {0.7f, 0.95f});
            row->Label->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            row->DescriptionText = TemplateLabel(back->Owner(), "Description", "", 18, {0.03f, 0.38f}, {0.7f, 0.62f});
            row->DescriptionText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            row->DescriptionText->SetColor({0.8f, 0.84f, 0.9f, 1});

            Engine::UI::Image* bar =
                TemplateBox(back->Owner(), "Bar", {0.03f, 0.08f}, {0.7f, 0.32f}, {0.1f, 0.1f, 0.12f, 1});
            Engine::UI::Image* fill = TemplateBox(bar->Owner(), "Fill", {0, 0}, {1, 1}, {0.3f, 0.7f, 0.35f, 1});
            // A horizontally filled image can show progress through its fill amount, without
            // resizing the box.
            fill->SetType(Engine::UI::Image::Type::Filled);
            fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
            fill->SetRaycastTarget(false);
            row->FillerImage = fill;
            Engine::UI::Text* count = TemplateLabel(bar->Owner(), "Count", "", 18, {0, 0}, {1, 1});
            // The row reaches the count through this animation component and not through the text
            // itself, so CountLabel has to be set here.
            auto* countAnimation =
                count->Owner()->AddComponent<Korvel::Framework::Components::TexMeshAdditionAnimationScript>();
            countAnimation->CountLabel = count;
            row->BarLabel = countAnimation;

            Engine::UI::Image* icon =
                TemplateBox(back->Owner(), "RewardIcon", {0.72f, 0.38f}, {0.8f, 0.92f}, Engine::Color::White());
            // Keeps icons of different proportions from being stretched to the box.
            icon->SetPreserveAspect(true);
            icon->SetRaycastTarget(false);
            row->RewardIcon = icon;
            row->RewardCountText = TemplateLabel(back->Owner(), "RewardCount", "", 22, {0.8f, 0.38f}, {0.99f, 0.92f});
            row->RewardCountText->SetColor(Gold);

            Engine::UI::Button* claim =
                TemplateButton(back->Owner(), "ClaimButton", "", {0.73f, 0.06f}, {0.98f, 0.34f});
            row->ClaimButton = claim;
            // TemplateButton makes the caption itself, so it is fetched from the button's
            // children. The result is used without a check, so the button must contain a Text.
            row->ClaimLabel = claim->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
            row->ClaimLabel->SetText("Claim");
            return row;
        }

    } // namespace

    Engine::SceneObject* BuildQuestsPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("QuestsPopup");
        auto* popup = AddPopupOverCanvas<QuestsPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::UI::Image* panel = TemplateBox(root, "Panel", {0.05f, 0.12f}, {0.95f, 0.88f}, PanelColor);
        TemplateLabel(panel->Owner(), "Caption", "Quests", 36, {0, 0.92f}, {1, 0.99f})->SetColor(Gold);

        // Three tabs of 0.3 each fill 0.04 to 0.96 with gaps of 0.01.
        popup->DailyQuestsTab = TemplateButton(panel->Owner(), "DailyTab", "Daily", {0.04f, 0.82f}, {0.34f, 0.9f});
        popup->WeeklyQuestsTab = TemplateButton(panel->Owner(), "WeeklyTab", "Weekly", {0.35f, 0.82f}, {0.65f, 0.9f});
        popup->MonthlyQuestsTab =
            TemplateButton(panel->Owner(), "MonthlyTab", "Monthly", {0.66f, 0.82f}, {0.96f, 0.9f});
        popup->DailyQuests = BuildQuestsTab(panel->Owner(), "DailyQuests");
        popup->WeeklyQuests = BuildQuestsTab(panel->Owner(), "WeeklyQuests");
        popup->MonthlyQuests = BuildQuestsTab(panel->Owner(), "MonthlyQuests");
        // The daily tab stays active, in agreement with the DailyClick that OnSetupBeforeShow
        // makes. All three share one rectangle, so two active ones would overlap.
        popup->WeeklyQuests->Owner()->SetActive(false);
        popup->MonthlyQuests->Owner()->SetActive(false);

        TemplateButton(panel->Owner(), "Close", "Close", {0.3f, 0.02f}, {0.7f, 0.1f})
            ->onClick.Bind(popup, &QuestsPopup::Close);
        return root;
    }

    // A quest set's tab: the countdown while the set waits, and its rows top to bottom.
    Quests::QuestSystemPanel* BuildQuestsTab(Engine::SceneObject* parent, const char* name)
    {
        // Changes here reach the battle pass screen too, which uses this for its daily, weekly and
        // season tabs.
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        Stretch(object, {0.04f, 0.14f}, {0.96f, 0.8f});
        auto* panel = object->AddComponent<Quests::QuestSystemPanel>();
        Engine::SceneObject* timer = Engine::SceneObject::Create("Timer", object);
        Stretch(timer, {0, 0.9f}, {1, 1});
        panel->Timer = timer;
        TemplateLabel(timer, "Caption", "New quests in", 20, {0, 0}, {0.5f, 1});
        panel->RemainingTime = TemplateLabel(timer, "RemainingTime", "", 22, {0.5f, 0}, {1, 1});
        panel->RemainingTime->SetColor(Gold);
        // The countdown starts hidden. Its strip from 0.9 up stays free even so, as the rows end
        // at 0.88.
        timer->SetActive(false);

        Engine::SceneObject* rows = Engine::SceneObject::Create("Rows", object);
        Stretch(rows, {0, 0}, {1, 0.88f});
        auto* layout = rows->AddComponent<Engine::UI::VerticalLayout>();
        layout->SetSpacing(12);
        layout->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
        layout->SetChildControlWidth(true);
        // Row heights come from the preferred height, and with expansion switched off below, a
        // short list stays at the top with 120 for each row and does not stretch over the whole
        // area.
        layout->SetChildControlHeight(true);
        layout->SetChildForceExpandWidth(true);
        layout->SetChildForceExpandHeight(false);
        panel->Panel = rows;

        // The pattern row is a child of the tab and not of Rows, so the layout does not give it a
        // place, and it is deactivated to stay out of sight.
        Quests::DailyGoalPrefab* row = QuestRow(object);
        row->Owner()->SetActive(false);
        panel->GoalPrefab = row;
        return panel;
    }
} // namespace Scripts::Runtime::Screens::Popups
