/*
 * Invokes the configured action first and then holds the interaction for the delay, so whatever
 * the action started has that time before the empty result is returned.
 */
#include "game/Interaction/Behaviours/TriggerVeyraActionBehaviour.h"

#include "engine/async/CancellationToken.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    Engine::Task<std::shared_ptr<IInteractionResult>> TriggerVeyraActionBehaviour::OnInteraction(IInteractable*)
    {
        m_Action.Invoke();
        Engine::Task<> pause = Utils::TaskHelper::DelayScaled(m_Delay, Engine::CancellationToken{});
        co_await pause;
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
