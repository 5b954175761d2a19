#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class PutUnitInHeroArmyTutorialCommand final : public PendingTutorialCommand
    {
    public:
        PutUnitInHeroArmyTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                         bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "PutUnitInHeroArmy",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "PutUnitInHeroArmyTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
