/*
 * Guides the player through a battle with a fixed list of ten steps, built in the constructor from
 * named parts of one definition and run later through ProcessTutorial. The list covers a move in
 * one turn and an attack in the next, then waits for the end of the combat.
 */
#include "game/Commands/TutorialCommands/FirstBattleTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/Tutorials/Steps/CombatScreen/CellTutorialSteps.h"
#include "game/Tutorials/Steps/CombatScreen/UnitTutorialSteps.h"
#include "game/Tutorials/Steps/CombatScreen/WaitingTutorialSteps.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    FirstBattleTutorialCommand::FirstBattleTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                           ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        using namespace Tutorials::Steps::CombatScreen;
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        const auto step = [&definition](const char* name) { return definition->GetStepDefinition(name); };
        // WaitForPlayerTurn appears twice: after the confirmed move the player must be to act
        // again before a target and an attack direction can be chosen. WaitForCombatFinish comes
        // last, so the tutorial lasts as long as the battle and not just until the attack.
        m_TutorialSteps = {
            std::make_shared<WaitForPlayerTurn>(),
            std::make_shared<HighlightUnitTutorialStep>(true, step("highlight_friendly")),
            std::make_shared<HighlightStackTutorialStep>(true, step("highlight_friendly_count")),
            std::make_shared<HightlighPossibleTargetStep>(true, step("highlight_enemy")),
            std::make_shared<SelectCellStep>(step("highlight_move")),
            std::make_shared<ConfirmCellStep>(step("highlight_confirm_move")),
            std::make_shared<WaitForPlayerTurn>(),
            std::make_shared<HightlighPossibleTargetStep>(step("highlight_target")),
            std::make_shared<SelectAttackPositionStep>(step("highlight_attack_direction")),
            std::make_shared<WaitForCombatFinish>(),
        };
    }

    Engine::Task<> FirstBattleTutorialCommand::ProcessTutorial()
    {
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
