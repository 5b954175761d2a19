/*
 * Holds an interaction for the configured delay, using the scaled form of the wait, and then
 * returns an empty result so that it counts as no pick-up.
 */
#include "game/Interaction/Behaviours/DelayInteractionBehaviour.h"

#include "engine/async/CancellationToken.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    Engine::Task<std::shared_ptr<IInteractionResult>> DelayInteractionBehaviour::OnInteraction(IInteractable*)
    {
        Engine::Task<> waiting = Utils::TaskHelper::DelayScaled(m_Delay, Engine::CancellationToken{});
        co_await waiting;
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
