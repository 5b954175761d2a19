#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Popups/OfferwallRewardPopup.h"

#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // Opens the offer-wall reward popup, which adds the waiting credits itself, and holds the
    // processor until it closes.
    class ShowOfferWallRewardPopupCommand : public ShowScreenCommand<Screens::Popups::OfferwallRewardPopup>
    {
    public:
        ShowOfferWallRewardPopupCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                        bool repeatable, bool blocking, bool important)
            : ShowScreenCommand(Screens::Popups::OfferwallRewardPopup::ID, ScreenWait::Hide, priority, categories,
                                std::move(condition), repeatable, blocking, important)
        {
        }

        std::string_view TypeName() const override { return "ShowOfferWallRewardPopupCommand"; }
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
