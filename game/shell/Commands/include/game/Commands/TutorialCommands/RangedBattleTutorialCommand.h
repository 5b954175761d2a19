#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class RangedBattleTutorialCommand final : public PendingTutorialCommand
    {
    public:
        RangedBattleTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "RangedBattle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "RangedBattleTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
