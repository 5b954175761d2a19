#pragma once

#include "engine/ui/UiEvent.h"
#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"
#include "game/Interaction/IInteractableProgressTarget.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Marks the object used up: the object reports it to the map, which saves it. On a map
    // loaded with the object used up it only remembers so, silently.
    class ExhaustObjectAfterBehaviour
        : public Engine::Behaviour<ExhaustObjectAfterBehaviour, ConditionalAfterBehaviour>,
          public IInteractableProgressTarget
    {
    public:
        static constexpr int32_t LoadPriority = 3;

        int32_t ProcessPriority() const override { return LoadPriority; }
        void LoadProgress(IInteractableProgressData& progress, IInteractable& target) override;
        bool IsPartOfTotalProgress() const override { return m_IsPartOfTotalProgress; }
        bool Exhausted() const { return m_Exhausted; }

        bool m_IsPartOfTotalProgress = false;
        Engine::UI::UiEvent<> OnTrigger;

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;
        void OnDestroy() override;

    private:
        bool m_Exhausted = false;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
