#pragma once

#include "game/Commands/ScreenCommands/ShowHolidayGiftCommand.h"
#include "game/Popups/NewYearRewardPopup.h"

#include <string>

namespace Scripts::Runtime::Commands::ScreenCommands
{
    // The gift chest of the settings' Gifts.NewYearChest, once a year.
    class ShowNewYearRewardPopupCommand : public ShowHolidayGiftCommand<Screens::Popups::NewYearRewardPopup>
    {
    public:
        using ShowHolidayGiftCommand::ShowHolidayGiftCommand;

        // "NewYearReward_<year>".
        static std::string NewYearRewardKey(int32_t year);

        std::string_view TypeName() const override { return "ShowNewYearRewardPopupCommand"; }

    protected:
        // The settings' chest; std::logic_error when the settings name none.
        const Rewards::ZelvanRewardChest& OneTimeChest() const override;
    };
} // namespace Scripts::Runtime::Commands::ScreenCommands
