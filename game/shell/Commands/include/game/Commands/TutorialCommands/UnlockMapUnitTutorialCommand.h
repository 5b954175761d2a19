#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class UnlockMapUnitTutorialCommand final : public PendingTutorialCommand
    {
    public:
        UnlockMapUnitTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                     bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "UnlockMapUnit",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "UnlockMapUnitTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
