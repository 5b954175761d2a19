#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class PickYggdrasilRootTutorialCommand final : public PendingTutorialCommand
    {
    public:
        PickYggdrasilRootTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                         bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "PickYggdrasilRoot",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "PickYggdrasilRootTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
