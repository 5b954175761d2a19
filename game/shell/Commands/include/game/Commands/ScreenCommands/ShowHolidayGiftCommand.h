#pragma once

#include "game/Commands/ScreenCommands/ShowOneTimeRewardPopupCommand.h"

#include <string>
#include <utility>

namespace Scripts::Runtime::Commands::ScreenCommands
{
    // A holiday's one-time gift: the holiday picture first, then the chest's contents. The gift
    // counts as given once the chest popup shows, so leaving during the picture offers it again.
    template <typename THolidayPopup> class ShowHolidayGiftCommand : public ShowOneTimeRewardPopupCommand<THolidayPopup>
    {
        using Base = ShowOneTimeRewardPopupCommand<THolidayPopup>;

    public:
        using Base::Base;

    protected:
        Engine::Task<> ShowScreen() override
        {
            const Rewards::ZelvanRewardChest* chest = &this->OneTimeChest();
            auto picture = this->ScreenHolder().Show(THolidayPopup::ID, chest, true);
            co_await picture->WaitForHide();
            co_await Base::ShowScreen();
        }
    };
} // namespace Scripts::Runtime::Commands::ScreenCommands
