/*
 * A chest tutorial that adds only its own id and type name; the steps and the run come from
 * ChestTutorialCommand.
 */
#pragma once

#include "game/Commands/TutorialCommands/ChestTutorialCommand.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class ForceToOpenFirstChestTutorialCommand final : public ChestTutorialCommand
    {
    public:
        // Differs from the class name in spelling, so code that refers to this tutorial by id must
        // use this exact string.
        static constexpr const char* ID = "ForceTotOpenFirstChest";

        // The caller picks the chest, so the class is tied to none.
        ForceToOpenFirstChestTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                             ConditionPtr condition, int32_t chestId,
                                             bool enableBackNavigationAfterFinish)
            : ChestTutorialCommand(priority, std::move(categories), std::move(condition), ID, chestId,
                                   enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "ForceToOpenFirstChestTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
