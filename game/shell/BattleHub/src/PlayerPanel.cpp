/*
 * Writes a player's username and level into two labels, skipping a label that is not set; level 12
 * reads "Lvl 12". A later change needs another call.
 */
#include "game/BattleHub/PlayerPanel.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "game/Player/IPlayerDetails.h"

namespace Scripts::Runtime::Screens
{
    void PlayerPanel::SetPlayerDetails(const Player::IPlayerDetails& player)
    {
        if (Engine::UI::Text* name = PlayerNameText.Get())
            name->SetText(player.Username());
        if (Engine::UI::Text* level = PlayerLevelText.Get())
            level->SetText(Engine::Text::Format(Engine::Text::Culture::Current(), "Lvl {0}", {player.Level()}));
    }
} // namespace Scripts::Runtime::Screens
