#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class AdventureMenuTutorialCommand final : public PendingTutorialCommand
    {
    public:
        AdventureMenuTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                     bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "AdventureMenu",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "AdventureMenuTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
