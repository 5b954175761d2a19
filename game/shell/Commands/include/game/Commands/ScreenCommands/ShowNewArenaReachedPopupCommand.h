/*
 * Carries the arena-move arguments from construction to the run, where the ShowScreen override
 * passes them unchanged to the new-arena popup and waits for it to close.
 */
#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Leaderboard/NewArenaPopup.h"

#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // The newly reached arena, held until the player closes it.
    class ShowNewArenaReachedPopupCommand : public ShowScreenCommand<Screens::Popups::NewArenaPopup>
    {
    public:
        // The short base constructor leaves m_Wait at Show, but the override below never reads it.
        // The flags are fixed: not repeatable, not blocking, important.
        ShowNewArenaReachedPopupCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                        Scripts::Events::PlayerMovedArenaArgs args)
            : ShowScreenCommand(priority, categories, std::move(condition), false, false, true), m_MoveParams(args)
        {
        }

        std::string_view TypeName() const override { return "ShowNewArenaReachedPopupCommand"; }

    protected:
        Engine::Task<> ShowScreen() override
        {
            auto operation = ScreenHolder().Show(Screens::Popups::NewArenaPopup::ID, m_MoveParams, true);
            co_await operation->WaitForHide();
        }

    private:
        Scripts::Events::PlayerMovedArenaArgs m_MoveParams;
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
