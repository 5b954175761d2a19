/*
 * Publishes the configured caption and description on the map's info dialog channel and ends the
 * interaction at once with an empty result; nothing here waits for the dialog to be read or
 * closed.
 */
#include "game/Interaction/Behaviours/InfoDialogInteractionBehaviour.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Events/MapInfoDialogArgs.h"
#include "game/Interaction/InteractionResult.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    Engine::Task<std::shared_ptr<IInteractionResult>> InfoDialogInteractionBehaviour::OnInteraction(IInteractable*)
    {
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::SHOW_INFO_DIALOG,
                                                   Events::MapInfoDialogArgs::Create(m_Caption, m_Description));
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
