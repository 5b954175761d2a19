/*
 * Switches the object's visual and invokes the configured action, either when Trigger runs or on
 * load when the saved progress is inactive. Trigger does more than the load path: it also
 * activates the visual's on-behaviour, invokes a second action and waits for the delay.
 */
#include "game/Interaction/Behaviours/TriggerVeyraActionAfterBehaviour.h"

#include "engine/async/CancellationToken.h"
#include "game/Interaction/IInteractableProgressData.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void TriggerVeyraActionAfterBehaviour::Initialize(Boothstrap::IZelvanGameContext&)
    {
        // A visual assigned beforehand is kept; the search on the owner only fills an empty
        // reference.
        if (m_MapInteractableObjectVisual.Get() == nullptr)
            m_MapInteractableObjectVisual = MapInteractableObjectVisual::FindOn(Owner());
    }

    void TriggerVeyraActionAfterBehaviour::LoadProgress(IInteractableProgressData& progress, IInteractable&)
    {
        if (progress.Active())
            return;
        if (MapInteractableObjectVisual* visual = m_MapInteractableObjectVisual.Get())
            visual->ActivateAfterBehaviour();
        m_Action.Invoke();
    }

    Engine::Task<> TriggerVeyraActionAfterBehaviour::Trigger(const InteractionResultsCollection&, IInteractable*)
    {
        if (MapInteractableObjectVisual* visual = m_MapInteractableObjectVisual.Get())
        {
            visual->ActivateAfterBehaviour();
            visual->ActivateOnBehaviour();
        }
        m_Action.Invoke();
        // Listeners of this action do not run on load, because LoadProgress leaves it out.
        m_ActionOnConditionOnly.Invoke();
        // The token form counts real time, the delay already divided by the game's speed.
        Engine::Task<> pause = Utils::TaskHelper::DelayScaled(m_Delay, Engine::CancellationToken{});
        co_await pause;
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
