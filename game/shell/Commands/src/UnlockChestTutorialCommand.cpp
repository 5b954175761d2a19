/*
 * Supplies a tutorial with two chest clicks, first to unlock and then to open, and leaves the
 * hooks, error handling and cleanup to TutorialCommand.
 */
#include "game/Commands/TutorialCommands/UnlockChestTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/Tutorials/Steps/Hub/HubTutorialSteps.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using Tutorials::Steps::Hub::ChestClickTutorialStep;

    UnlockChestTutorialCommand::UnlockChestTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                           ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        // Looked up at construction, so the tutorial settings must be loaded before the command is
        // created; otherwise std::invalid_argument leaves the constructor. The order of the list
        // is the order of the steps.
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        m_TutorialSteps = {std::make_shared<ChestClickTutorialStep>(definition->GetStepDefinition("click_to_unlock")),
                           std::make_shared<ChestClickTutorialStep>(definition->GetStepDefinition("click_to_open"))};
    }

    Engine::Task<> UnlockChestTutorialCommand::ProcessTutorial()
    {
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
