#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class SpellBattleTutorialCommand final : public PendingTutorialCommand
    {
    public:
        SpellBattleTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "SpellBattle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "SpellBattleTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
