/*
 * A placeholder tutorial: its run is the one inherited from PendingTutorialCommand, which logs the
 * id and finishes without steps or saved progress.
 */
#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class NewCampaignPantheonIntro_InMapTutorialCommand final : public PendingTutorialCommand
    {
    public:
        NewCampaignPantheonIntro_InMapTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                                      bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition),
                                     "NewCampaignPantheonIntro_InMap", enableBackNavigationAfterFinish)
        {
        }
        // Needed because the constructor uses the base overload without a type name, which would
        // leave "PendingTutorialCommand" as the reported name.
        std::string_view TypeName() const override { return "NewCampaignPantheonIntro_InMapTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
