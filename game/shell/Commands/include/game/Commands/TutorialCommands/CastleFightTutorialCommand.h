#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class CastleFightTutorialCommand final : public PendingTutorialCommand
    {
    public:
        CastleFightTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "ReclaimCastle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "CastleFightTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
