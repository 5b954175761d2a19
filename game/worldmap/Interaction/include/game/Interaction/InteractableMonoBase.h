#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "game/Interaction/IInteractable.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Interaction
{
    class IInteractionBehaviour;
    class IInteractionFinishedBehaviour;
    class IInteractionResult;
    class InteractionResultsCollection;

    // The base component of everything on a map that reacts to the hero. It runs the behaviours
    // of its scene object in component order until one cancels, then the after-steps by
    // descending priority over all results, and drops a second request while one runs.
    class InteractableMonoBase : public Engine::Component, public virtual IInteractable
    {
    public:
        const std::string& Name() const override { return Engine::Component::Name(); }
        Engine::Vector3 InteractionPoint() const override { return WorldPosition(); }
        Engine::Vector3 WorldPosition() const override;
        // Rebuilds both lists from the components present now and sets the behaviours up again.
        virtual void Initialize();
        void Interact() override;
        Engine::Task<std::shared_ptr<InteractionResultsCollection>> InteractAsync() override;

        Engine::Event<IInteractable*>& OnInteractionBegin() { return *m_OnInteractionBegin; }
        Engine::Event<IInteractable*>& OnInteractionEnd() { return *m_OnInteractionEnd; }
        bool IsInteracting() const { return *m_Interacting; }

    protected:
        // The behaviours, then the after-steps, that take the game context, in list order.
        void InitializeSteps(Boothstrap::IZelvanGameContext& context);
        void DeInitializeSteps();
        // Whether an after-step restores the object's saved state (and counts toward the map's
        // completion, when countedOnly).
        bool HasProgressAfterStep(bool countedOnly) const;

        const std::vector<Engine::ObjectRef<IInteractionBehaviour>>& InteractionBehaviours() const
        {
            return *m_InteractionBehaviours;
        }
        const std::vector<Engine::ObjectRef<IInteractionFinishedBehaviour>>& InteractionFinishedBehaviours() const
        {
            return *m_InteractionFinishedBehaviours;
        }

    private:
        Engine::Task<std::vector<std::shared_ptr<IInteractionResult>>> ProcessInteraction(
            std::vector<Engine::ObjectRef<IInteractionBehaviour>> behaviours);
        Engine::Task<> InteractionFinished(std::vector<Engine::ObjectRef<IInteractionFinishedBehaviour>> afterSteps,
                                           std::shared_ptr<InteractionResultsCollection> collection);

        Engine::Transient<Engine::Event<IInteractable*>> m_OnInteractionBegin;
        Engine::Transient<Engine::Event<IInteractable*>> m_OnInteractionEnd;
        Engine::Transient<std::vector<Engine::ObjectRef<IInteractionBehaviour>>> m_InteractionBehaviours;
        Engine::Transient<std::vector<Engine::ObjectRef<IInteractionFinishedBehaviour>>>
            m_InteractionFinishedBehaviours;
        Engine::Transient<bool> m_Interacting{false};
    };
} // namespace Scripts::Runtime::Interaction
