/*
 * Fills a panel that explains how points are earned in a competition. Initialize hooks up the
 * buttons and writes the point values from the settings into the labels once, while
 * SetupCompetitionData runs before each showing and picks the heading and short text for the
 * current kind of competition. The kind is reduced to a zero-based index that selects both the
 * text name and the info popup, so those two lists must keep the same order. ShowOnly does the
 * popup switching: opening, closing and resetting go through it.
 */
#include "game/CompetitionsScreens/CompetitionsRuleInfoWidget.h"

#include "engine/text/NumberFormat.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/SettingsManager.h"

#include <cmath>

namespace Scripts::Runtime::Competitions
{
    namespace
    {
        // Labels are optional: a reference that no longer resolves is skipped, so WriteScores can
        // list its labels without checking them one by one.
        void Write(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (Engine::UI::Text* shown = text.Get())
                shown->SetText(value);
        }

        void Write(const Engine::ObjectRef<Engine::UI::Text>& text, int32_t value)
        {
            Write(text, std::to_string(value));
        }

        // The kind's place among the info popups; -1 for None and unknown kinds.
        int KindIndex(CompetitionType type)
        {
            // Kinds count from 1 and the arrays from 0, so value 5 gives index 4. Zero, negative
            // values and values above KindCount fail the range check and give -1, which callers
            // treat as "no popup, no text".
            const int value = static_cast<int>(type);
            return value >= 1 && value <= static_cast<int>(CompetitionsRuleInfoWidget::KindCount) ? value - 1 : -1;
        }
    } // namespace

    void CompetitionsRuleInfoWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_CompetitionsService = context.ServiceLocator().Get<ICompetitionsService>();
        if (Engine::UI::Button* more = m_MoreInfoButton.Get())
            more->onClick.AddListener(Engine::Delegate<void()>(this, &CompetitionsRuleInfoWidget::OnMoreInfoClicked));
        for (const auto& close : m_MoreInfoCloseButtons)
            if (Engine::UI::Button* button = close.Get())
                button->onClick.AddListener(
                    Engine::Delegate<void()>(this, &CompetitionsRuleInfoWidget::OnMoreInfoCloseClicked));
        // The cast gives null when the settings are absent or of another type; the labels then
        // keep the text they already have. This is the only call of WriteScores, so settings that
        // change later don't reach the labels until Initialize runs again.
        if (const auto* settings =
                dynamic_cast<const Settings::CompetitionsSettings*>(Settings::SettingsManager::CompetitionsSettings()))
            WriteScores(*settings);
    }

    // Each removal names the same object and method pair that Initialize added, so a listener
    // added there needs its counterpart here.
    void CompetitionsRuleInfoWidget::DeInitialize()
    {
        if (Engine::UI::Button* more = m_MoreInfoButton.Get())
            more->onClick.RemoveListener(
                Engine::Delegate<void()>(this, &CompetitionsRuleInfoWidget::OnMoreInfoClicked));
        for (const auto& close : m_MoreInfoCloseButtons)
            if (Engine::UI::Button* button = close.Get())
                button->onClick.RemoveListener(
                    Engine::Delegate<void()>(this, &CompetitionsRuleInfoWidget::OnMoreInfoCloseClicked));
    }

    // A whole number prints without decimals, a fraction with at most two: 2.0 gives "2", 0.5
    // gives "0.5". The invariant culture keeps the decimal point a dot whatever the player's
    // language.
    std::string CompetitionsRuleInfoWidget::FormatStackKillScore(float score)
    {
        const auto& invariant = Engine::Text::Culture::Invariant();
        return Engine::Text::NumberFormat::Format(score, std::floor(score) == score ? "F0" : "0.##", invariant);
    }

    void CompetitionsRuleInfoWidget::WriteScores(const Settings::CompetitionsSettings& settings)
    {
        Write(m_CompetitionTypeArenaPointsValue, settings.ScorePerArenaWin);
        Write(m_CompetitionTypeArenaChestsValue, settings.ScorePerChestOpen);
        // The rarity names are lookup keys for GetChestScore and must match the settings'
        // spelling; tiers 1 to 3 stand for Silver, Gold and Magic in that order.
        Write(m_CompetitionTypeArenaChestsWithRarityValueTier1, settings.GetChestScore("Silver"));
        Write(m_CompetitionTypeArenaChestsWithRarityValueTier2, settings.GetChestScore("Gold"));
        Write(m_CompetitionTypeArenaChestsWithRarityValueTier3, settings.GetChestScore("Magic"));
        const auto [lowest, highest] = settings.GetChestScoreRange();
        // Both ends of the range share one label: a lowest score of 5 and a highest of 50 read
        // "5-50".
        Write(m_CompetitionTypeChestsOpened, std::to_string(lowest) + "-" + std::to_string(highest));
        Write(m_CompetitionTypeAdventure, settings.ScorePerAdventureFinish);
        // This score is a float, so it is turned into text first. Passed directly, it would pick
        // the int32_t overload of Write and lose its fraction, showing 0.5 as "0". Three labels
        // share the one result.
        const std::string stackKill = FormatStackKillScore(settings.ScorePerStackKill);
        Write(m_CompetitionTypeUnitsKilled, stackKill);
        Write(m_CompetitionTypeArenaUnitsKilled, stackKill);
        Write(m_CompetitionTypeAdventureUnitsKilled, stackKill);
        Write(m_CompetitionTypeAdventureObjectivesArmy, settings.ScorePerAdventureArmyDefeated);
        Write(m_CompetitionTypeAdventureObjectivesBuilding, settings.ScorePerAdventureBuildingDefeated);
        Write(m_CompetitionTypeAdventureObjectivesCastle, settings.ScorePerAdventureFinish);
        Write(m_CompetitionTypeAdventureObjectivesPremiumZone, settings.ScorePerAdventurePremiumZoneUnlocked);
        Write(m_CompetitionTypeAdventureObjectivesVipZone, settings.ScorePerAdventureVipZoneUnlocked);
    }

    std::pair<std::string, std::string> CompetitionsRuleInfoWidget::KindTerms(CompetitionType type)
    {
        // The order follows the numeric values of CompetitionType, starting at 1. A new kind needs
        // its name at the matching place, or the kinds after it show the wrong text.
        static constexpr std::array<const char*, KindCount> Names{"arenawins",
                                                                  "arenachestopened",
                                                                  "unitkills",
                                                                  "adventcompleted",
                                                                  "arenachestopened_with_rarity",
                                                                  "arena_unitkills",
                                                                  "adventure_unitkills",
                                                                  "chestsopened",
                                                                  "adventureobjectives"};
        const int index = KindIndex(type);
        // Two empty strings mean there is no text for this kind; SetupCompetitionData tests the
        // header for that.
        if (index < 0)
            return {};
        // Index 0 gives "Competitions/competition_info_arenawins_header" and the same stem with
        // "_desc_short". These are localization terms, not text for display.
        const std::string stem = std::string("Competitions/competition_info_") + Names[static_cast<size_t>(index)];
        return {stem + "_header", stem + "_desc_short"};
    }

    // Nothing here waits, so the work is done at once and a finished task is returned.
    Engine::Task<> CompetitionsRuleInfoWidget::OnSetupBeforeShow()
    {
        SetupCompetitionData();
        return Engine::Task<>::CompletedTask();
    }

    void CompetitionsRuleInfoWidget::SetupCompetitionData()
    {
        // Closing the popups comes before the early returns, so one left open from an earlier
        // showing is gone even when there is no service or no known kind.
        ShowOnly(-1);
        if (*m_CompetitionsService == nullptr)
            return;
        const auto [header, description] = KindTerms((*m_CompetitionsService)->CurrentCompetitionType());
        if (header.empty())
            return;
        if (Engine::LocalizedText* name = m_CompetitionTypeNameText.Get())
            name->SetTerm(header);
        if (Engine::LocalizedText* text = m_CompetitionTypeDescriptionText.Get())
            text->SetTerm(description);
    }

    void CompetitionsRuleInfoWidget::OnMoreInfoClicked()
    {
        // The kind is read at the click rather than remembered from the setup, so the popup fits
        // the competition running now. Without a service, -1 closes them all.
        ShowOnly(*m_CompetitionsService != nullptr ? KindIndex((*m_CompetitionsService)->CurrentCompetitionType())
                                                   : -1);
    }

    void CompetitionsRuleInfoWidget::OnMoreInfoCloseClicked()
    {
        ShowOnly(-1);
    }

    // At most one popup is active afterwards. Passing 4 activates the fifth and deactivates the
    // rest; -1 equals no position, so it hides them all. An empty slot is skipped but still counts
    // as a place.
    void CompetitionsRuleInfoWidget::ShowOnly(int kindIndex)
    {
        for (size_t i = 0; i < m_InfoPopups.size(); ++i)
            if (Engine::SceneObject* popup = m_InfoPopups[i].Get())
                popup->SetActive(static_cast<int>(i) == kindIndex);
    }
} // namespace Scripts::Runtime::Competitions
