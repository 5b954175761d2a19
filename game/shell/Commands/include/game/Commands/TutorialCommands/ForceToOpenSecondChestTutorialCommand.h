/*
 * Binds ChestTutorialCommand to a second tutorial id, while the chest itself comes from the caller
 * and the behaviour from the base.
 */
#pragma once

#include "game/Commands/TutorialCommands/ChestTutorialCommand.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class ForceToOpenSecondChestTutorialCommand final : public ChestTutorialCommand
    {
    public:
        // The id is written here and not as a public ID constant, so other code has to ask
        // TutorialId() or repeat the literal exactly.
        ForceToOpenSecondChestTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                              int32_t chestId, bool enableBackNavigationAfterFinish)
            : ChestTutorialCommand(priority, std::move(categories), std::move(condition), "ForceTotOpenSecondtChest",
                                   chestId, enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "ForceToOpenSecondChestTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
