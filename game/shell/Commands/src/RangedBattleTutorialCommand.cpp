/*
 * Builds the battle tutorial for a ranged attack, which waits for the archer's turn and then
 * guides the player through picking and confirming a target. The constructor sets the steps and
 * ProcessTutorial plays them.
 */
#include "game/Commands/TutorialCommands/RangedBattleTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/Tutorials/Steps/CombatScreen/UnitTutorialSteps.h"
#include "game/Tutorials/Steps/CombatScreen/WaitingTutorialSteps.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    RangedBattleTutorialCommand::RangedBattleTutorialCommand(int32_t priority,
                                                             std::vector<Korvel::HashString> categories,
                                                             ConditionPtr condition,
                                                             bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        using namespace Tutorials::Steps::CombatScreen;
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // The wait comes first so that no target is highlighted during another unit's turn. The
        // same step class then runs twice, and only the definition tells choosing the target from
        // confirming it.
        m_TutorialSteps = {
            std::make_shared<WaitForArcherTurn>(),
            std::make_shared<HightlighPossibleTargetStep>(definition->GetStepDefinition("highlight_target")),
            std::make_shared<HightlighPossibleTargetStep>(definition->GetStepDefinition("confirm_target")),
        };
    }

    Engine::Task<> RangedBattleTutorialCommand::ProcessTutorial()
    {
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
