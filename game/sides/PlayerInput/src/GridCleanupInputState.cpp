/*
 * Takes the play's marks off the grid, turns combat input off and deselects the unit, between the
 * end of input and the resting state.
 */
#include "game/PlayerInput/GridCleanupInputState.h"

#include "framework/Core/Messages.h"
#include "game/Combat/BattleContext.h"
#include "game/Events/ChannelId.h"

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    void GridCleanupInputState::OnStateEnter()
    {
        // Left set, this flag would keep the any-state transition into cleanup true.
        m_TurnContext->InputFinished = false;
        Korvel::Framework::Core::Messages::Publish(::Scripts::Runtime::Events::ChannelId::Combat::DISABLE_INPUT);
        CleanGrid();
        if (IUnit* unit = PlayingUnit())
            unit->OnUnitDeselected();
        if (m_BattleContext != nullptr && m_BattleContext->GameFinished())
            m_TurnContext->TurnFinished = true;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
