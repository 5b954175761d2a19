#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class MapIntroTutorialCommand final : public PendingTutorialCommand
    {
    public:
        MapIntroTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "MapIntro", false)
        {
        }
        std::string_view TypeName() const override { return "MapIntroTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
