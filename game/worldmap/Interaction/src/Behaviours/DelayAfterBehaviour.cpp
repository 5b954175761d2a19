#include "game/Interaction/Behaviours/DelayAfterBehaviour.h"

#include "engine/async/CancellationToken.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    Engine::Task<> DelayAfterBehaviour::Trigger(const InteractionResultsCollection&, IInteractable*)
    {
        // The token form counts real time, the delay already divided by the game's speed.
        Engine::Task<> pause = Utils::TaskHelper::DelayScaled(m_Delay, Engine::CancellationToken{});
        co_await pause;
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
