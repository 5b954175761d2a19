#pragma once

#include "engine/core/Component.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Rewards/CardRewardSetup.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Hands out its cards at every interaction of its object, whatever happened before: the
    // command service claims and shows what it announces.
    class CardRewardTriggerBehaviour : public Engine::Behaviour<CardRewardTriggerBehaviour>,
                                       public IInteractionFinishedBehaviour,
                                       public IRewardSetupProvider
    {
    public:
        static constexpr const char* SourceName = "Map_Pickup";

        int32_t Priority() const override { return m_Priority; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                             IInteractable* interactable) override;
        const Rewards::IRewardSetup& RewardSetup() const override { return m_Rewards; }

        int32_t m_Priority = 0;
        Rewards::CardRewardSetup m_Rewards;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
