/*
 * Changes an object's picture by two routes: Trigger after a live interaction, and LoadProgress
 * when saved progress is applied. Change is virtual, so a subclass can alter the swap itself.
 */
#pragma once

#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"
#include "game/Interaction/IInteractableProgressTarget.h"

#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Gives the object another picture once used, and again on a map loaded with it used up.
    class SwitchGraphicAfterBehaviour
        : public Engine::Behaviour<SwitchGraphicAfterBehaviour, ConditionalAfterBehaviour>,
          public IInteractableProgressTarget
    {
    public:
        // Sorts far from removal: this is 1, while disabling uses 2, exhausting 3 and destroying
        // 999.
        int32_t ProcessPriority() const override { return 1; }
        void LoadProgress(IInteractableProgressData& progress, IInteractable& target) override;
        bool IsPartOfTotalProgress() const override { return m_IsPartOfTotalProgress; }
        virtual void Change(IInteractable* interactable);

        // Shared ownership keeps the sprite alive while this behaviour holds it; empty until
        // assigned.
        std::shared_ptr<Engine::Render::Sprite> SwapGraphic;
        bool m_IsPartOfTotalProgress = true;

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
