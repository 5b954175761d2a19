#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class NewCampaingIntro_GoToMapTutorialCommand final : public PendingTutorialCommand
    {
    public:
        NewCampaingIntro_GoToMapTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                                bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "NewCampaingIntro_GoToMap",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NewCampaingIntro_GoToMapTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
