#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class UnlockChestTutorialCommand final : public PendingTutorialCommand
    {
    public:
        UnlockChestTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "ChestSlot",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "UnlockChestTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
