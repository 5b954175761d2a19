/*
 * Asks the player for Normal or Nightmare and hands the answer to a waiting caller through a task.
 * Setup resets the state and creates a new result source, Choose records a pick and unlocks the
 * confirm button, and OnConfirm or OnHide settles the result. A pick that was not confirmed is
 * reported as Undefined. BuildTemplate creates the widgets and must fill the lists in the order
 * and at the indexes the other methods expect.
 */
#include "game/TimedEvents/Visuals/ChooseEventDifficultyPopup.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Culture.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/MapMovementPointsSettings.h"
#include "game/Settings/SettingsManager.h"

#include <string>

namespace Scripts::Runtime::TimedEvents
{
    namespace
    {
        // The whole part of the curve's second key; nothing without one.
        std::string SecondKeyCost(const Engine::AnimationCurve& curve)
        {
            // Index 1 is read below, so fewer than two keys must leave here with an empty text.
            if (curve.Keys().size() < 2)
                return {};
            // Cuts the fraction instead of rounding, so 12.9 is shown as 12.
            return Engine::Text::Culture::Current().Format(Engine::MathCs::TruncToInt(curve.Keys()[1].value));
        }

        void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (Engine::UI::Text* label = text.Get())
                label->SetText(value);
        }
    } // namespace

    Engine::Task<> ChooseEventDifficultyPopup::OnSetupBeforeShow()
    {
        // The flags and the pick must be cleared on each showing, or DifficultyChosen would return
        // the previous answer at once.
        m_IsDifficultyChosen = false;
        m_IsDifficultyConfirmed = false;
        m_ChosenDifficulty = Map::MapDifficulty::Undefined;
        // Replaces the source of any earlier showing. A caller has to ask for DifficultyChosen
        // after this point to wait for this showing; before the first setup it gets a finished
        // Undefined.
        m_Chosen->emplace();
        // Listeners are added on each setup and removed in OnHide. Without that pairing a second
        // showing would handle one click twice.
        if (Engine::UI::Button* button = m_ButtonDifficulty1.Get())
            button->onClick.AddListener({this, &ChooseEventDifficultyPopup::ChooseNormal});
        if (Engine::UI::Button* button = m_ButtonDifficulty4.Get())
            button->onClick.AddListener({this, &ChooseEventDifficultyPopup::ChooseNightmare});
        if (Engine::UI::Button* button = m_ConfirmButton.Get())
        {
            button->onClick.AddListener({this, &ChooseEventDifficultyPopup::OnConfirm});
            // Confirm stays locked until Choose has recorded a difficulty.
            button->SetInteractable(false);
        }
        if (Engine::SceneObject* highlight = m_ConfirmButtonHighlight.Get())
            highlight->SetActive(false);
        for (const auto& indicator : m_ChosenDifficultyIndicators)
            if (Engine::SceneObject* shown = indicator.Get())
                shown->SetActive(false);
        WriteCosts();
        co_return;
    }

    void ChooseEventDifficultyPopup::WriteCosts()
    {
        // Settings of another type, or none at all, give null here, and the cost texts are then
        // written as empty.
        const auto* movement =
            dynamic_cast<const Settings::MapMovementPointsSettings*>(Settings::SettingsManager::MapMovementSettings());
        // Index 0 is the Normal cost and index 1 the Nightmare cost, the order in which
        // BuildTemplate adds the labels. The size checks allow a shorter list.
        if (!m_CostTexts.empty())
            SetText(m_CostTexts[0], movement != nullptr ? SecondKeyCost(movement->LoadCostsNormalCurve) : "");
        if (m_CostTexts.size() > 1)
            SetText(m_CostTexts[1], movement != nullptr ? SecondKeyCost(movement->LoadCostsNightmareCurve) : "");
    }

    // May run several times before confirming; the last pick wins and the waiting caller hears
    // nothing yet.
    void ChooseEventDifficultyPopup::Choose(Map::MapDifficulty difficulty)
    {
        m_ChosenDifficulty = difficulty;
        if (Engine::UI::Button* button = m_ConfirmButton.Get())
            button->SetInteractable(true);
        if (Engine::SceneObject* highlight = m_ConfirmButtonHighlight.Get())
            highlight->SetActive(true);
        // The indicator list is indexed by the numeric value of the difficulty, not by column.
        // With four slots and a value of 2, slot 2 is shown and slots 0, 1 and 3 are hidden.
        for (size_t i = 0; i < m_ChosenDifficultyIndicators.size(); ++i)
            if (Engine::SceneObject* indicator = m_ChosenDifficultyIndicators[i].Get())
                indicator->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(difficulty));
    }

    void ChooseEventDifficultyPopup::OnConfirm()
    {
        if (m_ChosenDifficulty == Map::MapDifficulty::Undefined)
            return;
        // Must be set before SetChosen, which reads it to decide between the pick and Undefined.
        m_IsDifficultyConfirmed = true;
        SetChosen();
        CloseScreen();
    }

    void ChooseEventDifficultyPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        // Clears these three buttons completely, including listeners added elsewhere. The close
        // button is left out because it is bound once in BuildTemplate, not on each setup.
        for (const auto* button : {&m_ButtonDifficulty1, &m_ButtonDifficulty4, &m_ConfirmButton})
            if (Engine::UI::Button* live = button->Get())
                live->onClick.RemoveAllListeners();
        // However the popup closes, the wait ends.
        SetChosen();
        ScreenView::OnHide(stayOnStack, isOnTop);
    }

    // Settles the result, so the flag set here means "answered", not "picked". Picking Normal and
    // hiding the popup without confirming yields Undefined. After a confirm, OnHide calls this
    // again with the same value, which is why the source is completed with TrySetResult.
    void ChooseEventDifficultyPopup::SetChosen()
    {
        m_IsDifficultyChosen = true;
        if (m_Chosen->has_value())
            m_Chosen->value().TrySetResult(m_IsDifficultyConfirmed ? m_ChosenDifficulty
                                                                   : Map::MapDifficulty::Undefined);
    }

    Engine::Task<Map::MapDifficulty> ChooseEventDifficultyPopup::DifficultyChosen()
    {
        // Once answered, a late caller gets a finished task built from the flags instead of
        // waiting.
        if (m_IsDifficultyChosen || !m_Chosen->has_value())
            return Engine::Task<Map::MapDifficulty>::FromResult(
                m_IsDifficultyConfirmed ? m_ChosenDifficulty : Map::MapDifficulty::Undefined);
        return m_Chosen->value().GetTask();
    }

    Engine::SceneObject* ChooseEventDifficultyPopup::BuildTemplate()
    {
        using namespace Scripts::Runtime::Screens;
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("ChooseEventDifficultyPopup");
        auto* popup = AddPopupOverCanvas<ChooseEventDifficultyPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Choose difficulty", 32, {0, 0.82f}, {1, 0.97f})->SetColor({1, 0.85f, 0.3f, 1});

        // One column per difficulty: its button, a marker while it is the chosen one, its cost.
        struct Column
        {
            const char* Name;
            const char* Text;
            float Left;
            Engine::Color Color;
        };
        const Column columns[] = {{"Normal", "Normal", 0.06f, {0.3f, 0.55f, 0.3f, 1}},
                                  {"Nightmare", "Nightmare", 0.52f, {0.55f, 0.2f, 0.3f, 1}}};
        // Four slots so that the difficulty's value can serve as the index; both values used below
        // must be less than 4. Slots that get no marker stay unset, and the loops over this list
        // skip them.
        popup->m_ChosenDifficultyIndicators.resize(4);
        Engine::SceneObject* indicators[2] = {};
        for (size_t i = 0; i < 2; ++i)
        {
            const Column& column = columns[i];
            // The columns run from 0.06 to 0.48 and from 0.52 to 0.94. Markers reach 0.02 further
            // on each side, so the two meet at 0.5 without overlapping.
            const float right = column.Left + 0.42f;
            Engine::UI::Image* marker =
                TemplateBox(panel, (std::string(column.Name) + "Chosen").c_str(), {column.Left - 0.02f, 0.37f},
                            {right + 0.02f, 0.8f}, {1, 0.85f, 0.3f, 1});
            // The marker's box encloses the button's, 0.37 to 0.8 against 0.52 to 0.78 in height,
            // so it must not be a raycast target.
            marker->SetRaycastTarget(false);
            marker->Owner()->SetActive(false);
            indicators[i] = marker->Owner();
            Engine::UI::Button* button =
                TemplateButton(panel, column.Name, column.Text, {column.Left, 0.52f}, {right, 0.78f}, column.Color);
            (i == 0 ? popup->m_ButtonDifficulty1 : popup->m_ButtonDifficulty4) = button;
            Engine::UI::Text* cost = TemplateLabel(panel, (std::string(column.Name) + "Cost").c_str(), "", 22,
                                                   {column.Left, 0.39f}, {right, 0.5f});
            // Appending in column order puts Normal at 0 and Nightmare at 1, as WriteCosts
            // expects.
            popup->m_CostTexts.emplace_back(cost);
        }
        popup->m_ChosenDifficultyIndicators[static_cast<size_t>(Map::MapDifficulty::Normal)] = indicators[0];
        popup->m_ChosenDifficultyIndicators[static_cast<size_t>(Map::MapDifficulty::Nightmare)] = indicators[1];

        // Leaves a rim of 0.02 around the confirm button on all four sides; Choose turns it on.
        Engine::UI::Image* highlight =
            TemplateBox(panel, "ConfirmHighlight", {0.52f, 0.05f}, {0.94f, 0.31f}, {1, 0.85f, 0.3f, 1});
        highlight->SetRaycastTarget(false);
        highlight->Owner()->SetActive(false);
        popup->m_ConfirmButtonHighlight = highlight->Owner();
        popup->m_ConfirmButton =
            TemplateButton(panel, "Confirm", "Confirm", {0.54f, 0.07f}, {0.92f, 0.29f}, {0.3f, 0.45f, 0.7f, 1});
        popup->CloseButton =
            TemplateButton(panel, "Close", "Not now", {0.06f, 0.07f}, {0.46f, 0.29f}, {0.6f, 0.25f, 0.22f, 1});
        popup->CloseButton.Get()->onClick.Bind(popup, &ChooseEventDifficultyPopup::CloseClick);
        return root;
    }
} // namespace Scripts::Runtime::TimedEvents
