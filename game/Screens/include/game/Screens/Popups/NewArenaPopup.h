/*
 * Takes the arena move as screen data and holds a copy for Move() to return.
 */
#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"
#include "game/Events/ProfileEventArgs.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The arena the player has just reached.
    class NewArenaPopup
        : public Korvel::Framework::Screens::ScreenView<NewArenaPopup, Scripts::Events::PlayerMovedArenaArgs>
    {
    public:
        const Scripts::Events::PlayerMovedArenaArgs& Move() const { return m_Move; }

    protected:
        Engine::Task<> OnSetupBeforeShow(Scripts::Events::PlayerMovedArenaArgs move) override
        {
            // Stored before the coroutine finishes, so whoever awaits the setup finds the move in
            // place.
            m_Move = move;
            co_return;
        }

    private:
        Scripts::Events::PlayerMovedArenaArgs m_Move;
    };
} // namespace Scripts::Runtime::Screens::Popups
