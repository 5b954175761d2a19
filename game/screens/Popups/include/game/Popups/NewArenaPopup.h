#pragma once

#include "game/Events/ProfileEventArgs.h"
#include "game/Popups/DataPopup.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The arena the player has just reached.
    class NewArenaPopup : public DataPopup<NewArenaPopup, Scripts::Events::PlayerMovedArenaArgs>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
