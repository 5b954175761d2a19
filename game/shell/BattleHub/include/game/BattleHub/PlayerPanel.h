#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
}

namespace Scripts::Runtime::Screens
{
    // The player's name and level, at the top of the hub and in the leaderboard's trophy details.
    class PlayerPanel : public Engine::Behaviour<PlayerPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> PlayerNameText;
        Engine::ObjectRef<Engine::UI::Text> PlayerLevelText;

        // The name, and the level as "Lvl {0}".
        void SetPlayerDetails(const Player::IPlayerDetails& player);
    };
} // namespace Scripts::Runtime::Screens
