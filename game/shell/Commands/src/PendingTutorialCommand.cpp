/*
 * Finishes a tutorial command without playing it: executing it only writes the tutorial's id and
 * type name to the debug log.
 */
#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Commands::TutorialCommands
{
    Engine::Task<> PendingTutorialCommand::OnExecuteAsync()
    {
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<TutorialCommand>().Debug(
            "would play the tutorial {0} ({1}) and finishes", TutorialId(), TypeName());
        co_return;
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
