/*
 * Builds a one-step map tutorial about clicking a chest and getting its reward. The tutorial id
 * and chest id come from the caller, so one class serves several chests.
 */
#include "game/Commands/TutorialCommands/ChestTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToChestAndGetReward.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using Tutorials::Steps::EntryTutorial::ClickToChestAndGetReward;

    ChestTutorialCommand::ChestTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                               ConditionPtr condition, std::string tutorialId, int32_t chestId,
                                               bool enableBackNavigationAfterFinish)
        : MapTutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish),
          m_TutorialId(std::move(tutorialId)), m_ChestId(chestId)
    {
        // Reads the member, not the parameter: tutorialId has already been moved from in the
        // initializer list. The chosen definition must have a step named click_chest.
        const auto definition = Detail::TutorialDefinitionNamed(m_TutorialId);
        m_TutorialSteps = {
            std::make_shared<ClickToChestAndGetReward>(m_ChestId, definition->GetStepDefinition("click_chest"))};
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
