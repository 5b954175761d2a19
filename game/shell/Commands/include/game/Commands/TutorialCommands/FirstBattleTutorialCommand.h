#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class FirstBattleTutorialCommand final : public PendingTutorialCommand
    {
    public:
        FirstBattleTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "FirstBattle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "FirstBattleTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
