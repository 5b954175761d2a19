#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class RepairCastleTutorialCommand final : public PendingTutorialCommand
    {
    public:
        RepairCastleTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "RepairCastle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "RepairCastleTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
