/*
 * Takes a used-up object off the map, after an interaction or when saved progress says it is no
 * longer active. Both routes share Remove, which prefers the object's visual and the listed
 * objects over destroying the owner.
 */
#include "game/Interaction/Behaviours/DestroyObjectAfterBehaviour.h"

#include "game/Interaction/IInteractableProgressData.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void DestroyObjectAfterBehaviour::Initialize(Boothstrap::IZelvanGameContext&)
    {
        // A visual assigned by hand is kept; the search on the owner only fills a gap.
        if (m_MapInteractableObjectVisual.Get() == nullptr)
            m_MapInteractableObjectVisual = MapInteractableObjectVisual::FindOn(Owner());
    }

    void DestroyObjectAfterBehaviour::LoadProgress(IInteractableProgressData& progress, IInteractable& target)
    {
        // Objects with m_DontLoadFromProgress set stay in place on load, even when already used
        // up.
        if (!progress.Active() && !m_DontLoadFromProgress)
            Remove(&target, ExhaustSource::Load);
    }

    Engine::Task<> DestroyObjectAfterBehaviour::Trigger(const InteractionResultsCollection&,
                                                        IInteractable* interactable)
    {
        Remove(interactable, ExhaustSource::Interaction);
        co_return;
    }

    void DestroyObjectAfterBehaviour::Remove(IInteractable*, ExhaustSource)
    {
        MapInteractableObjectVisual* visual = m_MapInteractableObjectVisual.Get();
        if (visual != nullptr && m_DestroyDelayedVisual)
            visual->DestroyAfterDelay();
        else if (visual != nullptr)
            visual->DestroyAfterBehaviour();
        // The owner goes only when there is neither a visual nor a listed object. With a visual
        // and two listed objects, the visual and both objects go, and the owner is not destroyed
        // here.
        if (m_Objects.empty() && visual == nullptr)
        {
            if (Owner() != nullptr)
                Engine::Destroy(Owner());
            return;
        }
        for (const auto& object : m_Objects)
            if (Engine::SceneObject* listed = object.Get())
                Engine::Destroy(listed);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
