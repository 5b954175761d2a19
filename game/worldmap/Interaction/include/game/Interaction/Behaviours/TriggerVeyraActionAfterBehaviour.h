#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/UiEvent.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"
#include "game/Interaction/IInteractableProgressTarget.h"
#include "game/Interaction/MapInteractableObjectVisual.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Fires designer-wired actions once the object is used, then pauses. On a map loaded with the
    // object used up only the lasting part runs again: the after-visual and m_Action.
    class TriggerVeyraActionAfterBehaviour
        : public Engine::Behaviour<TriggerVeyraActionAfterBehaviour, ConditionalAfterBehaviour>,
          public Boothstrap::IInitializableContext,
          public IInteractableProgressTarget
    {
    public:
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t ProcessPriority() const override { return 1; }
        void LoadProgress(IInteractableProgressData& progress, IInteractable& target) override;
        bool IsPartOfTotalProgress() const override { return m_IsPartOfTotalProgress; }

        bool m_IsPartOfTotalProgress = false;
        // Seconds, shortened by the game's speed.
        float m_Delay = 0;
        Engine::UI::UiEvent<> m_Action;
        Engine::UI::UiEvent<> m_ActionOnConditionOnly;
        Engine::ObjectRef<MapInteractableObjectVisual> m_MapInteractableObjectVisual;

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
