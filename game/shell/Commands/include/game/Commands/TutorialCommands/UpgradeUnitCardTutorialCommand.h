#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class UpgradeUnitCardTutorialCommand final : public PendingTutorialCommand
    {
    public:
        UpgradeUnitCardTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                       bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "UpgradeUnitCard",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "UpgradeUnitCardTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
