#pragma once

#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Rewards/CardRewardSetup.h"

#include <memory>

namespace Scripts::Runtime::Interaction
{
    class PickableItemType;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A pile of cards on the map: the map shows it picked up and the player is handed its cards.
    // A guarded pile only pings its guards.
    class CardPickupBehaviour : public Engine::Behaviour<CardPickupBehaviour, GuardableBaseInteractionBehaviour>,
                                public IInteractionBehaviour,
                                public IRewardSetupProvider
    {
    public:
        static constexpr float AnnounceSeconds = 0.25f;
        static constexpr const char* SourceName = "Map_Pickup";

        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;
        const Rewards::IRewardSetup& RewardSetup() const override { return m_Rewards; }

        std::shared_ptr<PickableItemType> m_PickableItemType;
        Rewards::CardRewardSetup m_Rewards;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
