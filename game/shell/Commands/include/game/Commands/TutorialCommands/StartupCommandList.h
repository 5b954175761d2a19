#pragma once

#include "framework/Commands/Command.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Commands::Commands
{
    class NoInternetCommand;
}

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // The commands every start registers after the tutorials, in registration order: the
    // no-internet command first, then the popups that open on their own. The holiday popups check
    // the gift of the year given, so a game running into the next year still offers the year's
    // gift it was started in.
    std::vector<std::shared_ptr<Korvel::Framework::Commands::Command>> BuildStartupCommands(
        Commands::NoInternetCommand& noInternet, int32_t year);
} // namespace Scripts::Runtime::Commands::TutorialCommands
