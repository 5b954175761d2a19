#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class FirstDungeonTutorialCommand final : public PendingTutorialCommand
    {
    public:
        FirstDungeonTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "FirstDungeon",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "FirstDungeonTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
