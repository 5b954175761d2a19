#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class AdventureShopTutorialCommand final : public PendingTutorialCommand
    {
    public:
        AdventureShopTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                     bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "AdventureShop",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "AdventureShopTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
