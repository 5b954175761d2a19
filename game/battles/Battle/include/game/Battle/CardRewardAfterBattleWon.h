#pragma once

#include "engine/core/Component.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Interaction/ISettingsTarget.h"
#include "game/Rewards/CardRewardSetup.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Map::Interactables
{
    class ResourceInteractableSettings;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The cards a won map battle pays, attached to the battle's result before it is shown.
    class CardRewardAfterBattleWon : public Engine::Behaviour<CardRewardAfterBattleWon>,
                                     public IInteractionFinishedBehaviour,
                                     public IRewardSetupProvider,
                                     public ISettingsTarget<Map::Interactables::ResourceInteractableSettings>
    {
    public:
        // A record of a card kind makes the list its one card; any other kind leaves the list.
        void LoadFrom(const Map::Interactables::ResourceInteractableSettings& settings) override;
        int32_t Priority() const override { return m_Priority; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                             IInteractable* interactable) override;
        const Rewards::IRewardSetup& RewardSetup() const override { return m_Rewards; }

        int32_t m_Priority = 2;
        Rewards::CardRewardSetup m_Rewards;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
