/*
 * Swaps the owner for its replacement by activating one scene object and destroying the other,
 * both when Trigger runs and on load with inactive progress.
 */
#include "game/Interaction/Behaviours/TutorialCastleReclaimedAfterBattleWon.h"

#include "engine/core/SceneObject.h"
#include "game/Interaction/IInteractableProgressData.h"
#include "game/Interaction/MapInteractableObject.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void TutorialCastleReclaimedAfterBattleWon::LoadProgress(IInteractableProgressData& progress, IInteractable&)
    {
        if (!progress.Active())
            OnBattleCompleted();
    }

    Engine::Task<> TutorialCastleReclaimedAfterBattleWon::Trigger(const InteractionResultsCollection&, IInteractable*)
    {
        OnBattleCompleted();
        co_return;
    }

    void TutorialCastleReclaimedAfterBattleWon::OnBattleCompleted()
    {
        if (MapInteractableObject* replacement = ReplacmenetObject.Get())
            if (Engine::SceneObject* object = replacement->Owner())
                object->SetActive(true);
        // Destruction comes last because this behaviour belongs to the destroyed object. It
        // happens even when no replacement is set.
        if (Engine::SceneObject* castle = Owner())
            Engine::Destroy(castle);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
