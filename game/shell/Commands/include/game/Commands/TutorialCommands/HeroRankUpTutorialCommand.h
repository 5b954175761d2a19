#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class HeroRankUpTutorialCommand final : public PendingTutorialCommand
    {
    public:
        HeroRankUpTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                  bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "HeroRankUp",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "HeroRankUpTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
