/*
 * Announces an interaction to the rest of the game before the derived step runs, then returns that
 * step's result unchanged.
 */
#include "game/Interaction/Behaviours/BaseInteractionBehaviour.h"

#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/InteractionEventArgs.h"
#include "game/Interaction/IInteractionMap.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void BaseInteractionBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<IInteractionMap>();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> BaseInteractionBehaviour::OnInteraction(
        IInteractable* interactable)
    {
        // The args live in this coroutine's frame and are published by address, before Interact
        // has done anything.
        Events::InteractionEventArgs args;
        args.InteractionBehaviour = this;
        // Without a map service the event still goes out, with a null map definition.
        args.MapDefinition = m_MapService != nullptr ? m_MapService->CurrentMapDefinition() : nullptr;
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::OBJECT_INTERACTED, &args);
        co_return co_await Interact(interactable);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
