#pragma once

#include "game/Commands/ScreenCommands/ShowHolidayGiftCommand.h"
#include "game/Popups/ChristmasRewardPopup.h"

#include <string>

namespace Scripts::Runtime::Commands::ScreenCommands
{
    // The gift chest of the settings' Gifts.ChristmasChest, once a year.
    class ShowChristmasRewardPopupCommand : public ShowHolidayGiftCommand<Screens::Popups::ChristmasRewardPopup>
    {
    public:
        using ShowHolidayGiftCommand::ShowHolidayGiftCommand;

        // "ChristmasReward_<year>".
        static std::string ChristmasRewardKey(int32_t year);

        std::string_view TypeName() const override { return "ShowChristmasRewardPopupCommand"; }

    protected:
        // The settings' chest; std::logic_error when the settings name none.
        const Rewards::ZelvanRewardChest& OneTimeChest() const override;
    };
} // namespace Scripts::Runtime::Commands::ScreenCommands
