/*
 * Runs a tutorial that consists of a single step, EntryBattleTutorialStep, which is created
 * together with the command.
 */
#include "game/Commands/TutorialCommands/EntryBattleTutorialCommand.h"

#include "game/Tutorials/Steps/EntryTutorial/EntryBattleTutorialStep.h"

#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // The step takes no arguments, so unlike the commands with named steps this one looks up no
    // tutorial definition.
    EntryBattleTutorialCommand::EntryBattleTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                           ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish),
          m_TutorialSteps{std::make_shared<Tutorials::Steps::EntryTutorial::EntryBattleTutorialStep>()}
    {
    }

    Engine::Task<> EntryBattleTutorialCommand::ProcessTutorial()
    {
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
