#pragma once

#include "game/Interaction/Behaviours/PickupInteractionBehaviour.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A pick-up that tells the map what was picked (the map pays the currencies into the wallet);
    // while guarded it pings the guards and cancels instead. On a map object it also marks an
    // event pick-up, which the hero collects from a little farther than its reach.
    class TriggerPickupEventPickupBehaviour
        : public Engine::Behaviour<TriggerPickupEventPickupBehaviour, PickupInteractionBehaviour>
    {
    protected:
        Engine::Task<bool> OnPickup(IInteractable* interactable, const std::vector<PickableItem>& items) override;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
