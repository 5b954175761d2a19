#pragma once

#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Interaction/ISettingsTarget.h"
#include "game/Interaction/PickupSettings.h"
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
                                public IRewardSetupProvider,
                                public ISettingsTarget<PickupSettings>
    {
    public:
        static constexpr float AnnounceSeconds = 0.25f;
        static constexpr const char* SourceName = "Map_Pickup";

        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;
        const Rewards::IRewardSetup& RewardSetup() const override { return m_Rewards; }
        // The record's kind is shown whatever it is; a card kind makes the pile one entry of
        // Value cards, the card of ResourceId (of Value when ResourceId is 0). Another kind
        // leaves the designer's cards.
        void LoadFrom(const PickupSettings& settings) override;

        std::shared_ptr<PickableItemType> m_PickableItemType;
        Rewards::CardRewardSetup m_Rewards;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
