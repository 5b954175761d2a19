/*
 * Runs an after-step only when the results of the finished interaction meet its condition.
 * OnInteractionFinished asks ShouldTrigger first and then awaits the derived Trigger, so the step
 * is complete when this task is.
 */
#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"

#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/PickupResult.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    Engine::Task<> ConditionalAfterBehaviour::OnInteractionFinished(
        const InteractionResultsCollection& resultsCollection, IInteractable* interactable)
    {
        if (!ShouldTrigger(resultsCollection))
            co_return;
        Engine::Task<> acting = Trigger(resultsCollection, interactable);
        co_await acting;
    }

    bool ConditionalAfterBehaviour::ShouldTrigger(const InteractionResultsCollection& resultsCollection) const
    {
        switch (TriggerCondition)
        {
        case InteractionCondition::WasPicked:
            return resultsCollection.Get<PickupResult>() != nullptr;
        case InteractionCondition::BattleWon:
        {
            // A missing battle result counts as not won, so an interaction without a battle never
            // triggers this case.
            const auto battle = resultsCollection.Get<BattleInteractionResult>();
            return battle != nullptr && battle->BattleWon();
        }
        case InteractionCondition::NoCondition:
        // An unknown condition value behaves like NoCondition and lets the step run.
        default:
            return true;
        }
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
