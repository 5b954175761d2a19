/*
 * Stands in the command flow for one tutorial: running it writes a debug line with the tutorial id
 * and the command name, and nothing else happens in the body.
 */
#include "game/Tutorials/TutorialCommand.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <utility>

namespace Scripts::Runtime::Tutorials
{
    TutorialCommand::TutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                     ConditionPtr condition, std::string tutorialId,
                                     bool enableBackNavigationAfterFinish)
        : Command(priority, std::move(categories), false, true, true), m_TutorialId(std::move(tutorialId)),
          m_EnableBackNavigationAfterFinish(enableBackNavigationAfterFinish)
    {
        // Assigned once the base constructor has finished, so code run by that constructor cannot
        // rely on the condition.
        m_Condition = std::move(condition);
    }

    void TutorialCommand::OnExecute()
    {
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<TutorialCommand>().Debug(
            "would play the tutorial {0} ({1}) and finishes", m_TutorialId, CmdName());
    }
} // namespace Scripts::Runtime::Tutorials
