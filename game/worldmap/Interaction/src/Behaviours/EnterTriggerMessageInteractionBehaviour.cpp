/*
 * Publishes a trigger message when an interaction finishes, with the interactable as its payload.
 * The results are not read, so it goes out whatever the outcome, and a null interactable is passed
 * on as is.
 */
#include "game/Interaction/Behaviours/EnterTriggerMessageInteractionBehaviour.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    Engine::Task<> EnterTriggerMessageInteractionBehaviour::OnInteractionFinished(const InteractionResultsCollection&,
                                                                                  IInteractable* interactable)
    {
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::TIRGGER_ENTERED, interactable);
        co_return;
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
