#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class HeroAbilityRankUpTutorialCommand final : public PendingTutorialCommand
    {
    public:
        HeroAbilityRankUpTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                         bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "HeroAbilityRankUp",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "HeroAbilityRankUpTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
