#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class CompetitionsTutorialCommand final : public PendingTutorialCommand
    {
    public:
        CompetitionsTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "Competitions",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "CompetitionsTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
