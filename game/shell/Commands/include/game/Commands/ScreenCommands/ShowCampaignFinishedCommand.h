/*
 * Binds the generic show-screen command to the campaign-finished popup, fixing the screen and the
 * wait while the caller supplies the campaign and the scheduling options; the running itself is
 * inherited.
 */
#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Popups/CampaingFinishedPopup.h"

#include <utility>

namespace Scripts::Runtime::Commands::ScreenCommands
{
    // The finished campaign's picture, held until the player closes it.
    class ShowCampaignFinishedCommand
        : public Boothstrap::Commands::ShowScreenCommand<Screens::Popups::CampaingFinishedPopup,
                                                         const Settings::CampaignMapSettingsCollection*>
    {
    public:
        // Hide makes the command wait until the popup has left the stack; with Show it could
        // finish while the picture is still open. The campaign is handed on as a raw pointer,
        // which keeps nothing alive.
        ShowCampaignFinishedCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                    const Settings::CampaignMapSettingsCollection* campaing, bool repeatable,
                                    bool blocking, bool important)
            : ShowScreenCommand(Screens::Popups::CampaingFinishedPopup::ID, campaing,
                                Boothstrap::Commands::ScreenWait::Hide, priority, categories, std::move(condition),
                                repeatable, blocking, important)
        {
        }

        // The view points at a string literal, so it stays valid after the command is destroyed.
        std::string_view TypeName() const override { return "ShowCampaignFinishedCommand"; }
    };
} // namespace Scripts::Runtime::Commands::ScreenCommands
