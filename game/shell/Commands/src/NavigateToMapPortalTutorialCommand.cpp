/*
 * Builds a map tutorial of a single step, the map exit, configured by the "goblin_escape" entry of
 * the definition found under ID; running it is left to MapTutorialCommand.
 */
#include "game/Commands/TutorialCommands/NavigateToMapPortalTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/Tutorials/Steps/EntryTutorial/MapExitTutorialStep.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands
{
    NavigateToMapPortalTutorialCommand::NavigateToMapPortalTutorialCommand(int32_t priority,
                                                                           std::vector<Korvel::HashString> categories,
                                                                           ConditionPtr condition,
                                                                           bool enableBackNavigationAfterFinish)
        : MapTutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        // The definition is used on the next statement, so a tutorial named ID has to be defined
        // before the command is constructed.
        const auto definition = TutorialCommands::Detail::TutorialDefinitionNamed(ID);
        m_TutorialSteps = {std::make_shared<Tutorials::Steps::EntryTutorial::MapExitTutorialStep>(
            definition->GetStepDefinition("goblin_escape"))};
    }
} // namespace Scripts::Runtime::Commands
