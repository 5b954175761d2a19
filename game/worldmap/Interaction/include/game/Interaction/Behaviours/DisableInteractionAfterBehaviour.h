#pragma once

#include "engine/ui/UiEvent.h"
#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"
#include "game/Interaction/ExhaustSource.h"
#include "game/Interaction/IInteractableProgressTarget.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Stops the object reacting to taps (its click component goes) while its scene object stays.
    class DisableInteractionAfterBehaviour
        : public Engine::Behaviour<DisableInteractionAfterBehaviour, ConditionalAfterBehaviour>,
          public IInteractableProgressTarget
    {
    public:
        static constexpr int32_t LoadPriority = 2;

        int32_t ProcessPriority() const override { return LoadPriority; }
        void LoadProgress(IInteractableProgressData& progress, IInteractable& target) override;
        bool IsPartOfTotalProgress() const override { return m_IsPartOfTotalProgress; }
        bool Disabled() const { return m_Disabled; }
        // Destroyed through the deferred destroy, so an interaction of it that runs goes on to its end.
        virtual void Remove(IInteractable* interactable, ExhaustSource source);

        bool m_IsPartOfTotalProgress = true;
        Engine::UI::UiEvent<> OnTriggerDisable;

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;
        void OnDestroy() override;

    private:
        bool m_Disabled = false;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
