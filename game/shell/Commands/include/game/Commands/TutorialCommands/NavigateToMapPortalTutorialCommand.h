#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class NavigateToMapPortalTutorialCommand final : public PendingTutorialCommand
    {
    public:
        NavigateToMapPortalTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                           bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "NavigateToPortal",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NavigateToMapPortalTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
