/*
 * Configures the base command with the rate-us popup's id and ScreenWait::Hide, and leaves showing
 * and waiting to the base's ShowScreen.
 */
#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Popups/RateUsPopup.h"

#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // Asks the player to rate the app, holding the processor until the popup closes.
    class ShowRateUsPopupCommand : public ShowScreenCommand<Screens::Popups::RateUsPopup>
    {
    public:
        ShowRateUsPopupCommand(int32_t priority, const Categories& categories, ConditionPtr condition, bool repeatable,
                               bool blocking, bool important)
            : ShowScreenCommand(Screens::Popups::RateUsPopup::ID, ScreenWait::Hide, priority, categories,
                                std::move(condition), repeatable, blocking, important)
        {
        }

        // CmdName joins this with the popup's short name, giving "ShowRateUsPopupCommand -
        // RateUsPopup"; without the override it would start with "ShowScreenCommand`1".
        std::string_view TypeName() const override { return "ShowRateUsPopupCommand"; }
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
