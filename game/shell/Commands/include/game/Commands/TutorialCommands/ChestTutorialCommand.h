#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Leads the player to open one chest of the map.
    class ChestTutorialCommand : public PendingTutorialCommand
    {
    public:
        ChestTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition, std::string tutorialId,
                             int32_t chestId, bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), std::move(tutorialId),
                                     enableBackNavigationAfterFinish),
              m_ChestId(chestId)
        {
        }
        int32_t ChestId() const { return m_ChestId; }

    private:
        int32_t m_ChestId;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
