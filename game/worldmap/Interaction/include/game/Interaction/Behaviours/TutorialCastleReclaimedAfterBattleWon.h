/*
 * Declares an after-step with two entry points: Trigger, reached through the object's interaction,
 * and LoadProgress, reached when saved state is restored. Initialize stores the game context for
 * use by either.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"
#include "game/Interaction/IInteractableProgressTarget.h"

namespace Scripts::Runtime::Interaction
{
    class MapInteractableObject;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The tutorial's enemy castle, once beaten, gives way to another map object: at the
    // interaction and again at every load of the map with the castle used up.
    class TutorialCastleReclaimedAfterBattleWon
        : public Engine::Behaviour<TutorialCastleReclaimedAfterBattleWon, ConditionalAfterBehaviour>,
          public Boothstrap::IInitializableContext,
          public IInteractableProgressTarget
    {
    public:
        ENGINE_DECLARE_BASES(TutorialCastleReclaimedAfterBattleWon, Boothstrap::IInitializableContext);

        // Keeps the address without owning it, so the context must outlive its use here.
        void Initialize(Boothstrap::IZelvanGameContext& context) override { m_GameContext = &context; }
        void DeInitialize() override {}
        // Higher goes first, so a target with priority 2 restores before this one and a target
        // with 0 after it.
        int32_t ProcessPriority() const override { return 1; }
        void LoadProgress(IInteractableProgressData& progress, IInteractable& target) override;
        // Being true, it makes a MapInteractableObject holding this step answer true from
        // CountsAsMapProgress, through HasProgressAfterStep(true).
        bool IsPartOfTotalProgress() const override { return true; }

        Engine::ObjectRef<MapInteractableObject> ReplacmenetObject;

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;

    private:
        void OnBattleCompleted();

        Boothstrap::IZelvanGameContext* m_GameContext = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
