#pragma once

#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Marks an adventure's castle: its battle counts as the adventure's last castle, and beating
    // it is announced for the adventure's statistics.
    class IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour
        : public Engine::Behaviour<IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour, ConditionalAfterBehaviour>
    {
    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
