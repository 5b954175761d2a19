/*
 * Writes one info line to the logger of MigrationCommand, led by the running command's own name,
 * so that each migration's reports can be told apart.
 */
#include "game/Migrations/MigrationCommand.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Commands::Commands
{
    void MigrationCommand::Report(const std::string& what) const
    {
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MigrationCommand>().Info("{0}: {1}", CmdName(),
                                                                                             what);
    }
} // namespace Scripts::Runtime::Commands::Commands
