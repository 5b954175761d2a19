#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class LevelUpHeroTutorialCommand final : public PendingTutorialCommand
    {
    public:
        LevelUpHeroTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "LevelUpHero",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "LevelUpHeroTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
