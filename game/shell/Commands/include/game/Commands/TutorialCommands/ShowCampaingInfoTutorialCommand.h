#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    class ShowCampaingInfoTutorialCommand final : public PendingTutorialCommand
    {
    public:
        ShowCampaingInfoTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                        bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "ShowCampaingInfo",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "ShowCampaingInfoTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
