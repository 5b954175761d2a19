#pragma once

#include "framework/Commands/Command.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // The tutorials in registration order: each waits for the ones before it to be done, runs only
    // while no tutorial runs and on the screen it names, and is taken out once its own tutorial is
    // done. The campaign tutorials follow the first dungeon's.
    std::vector<std::shared_ptr<Korvel::Framework::Commands::Command>> BuildTutorialCommands();

    // The campaign tutorials, in their order; the campaign ids are read from the maps settings now.
    void AppendCampaignTutorials(std::vector<std::shared_ptr<Korvel::Framework::Commands::Command>>& commands);
} // namespace Scripts::Runtime::Commands::TutorialCommands
