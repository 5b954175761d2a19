#pragma once

#include "engine/core/Component.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Interaction/ISettingsTarget.h"
#include "game/Rewards/CurrencyRewardSetup.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Map::Interactables
{
    class ResourceInteractableSettings;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The currencies a won map battle pays, attached to the battle's result before it is shown.
    class CurrencyRewardsForBattleFinishedBehaviour
        : public Engine::Behaviour<CurrencyRewardsForBattleFinishedBehaviour>,
          public IInteractionFinishedBehaviour,
          public IRewardSetupProvider,
          public ISettingsTarget<Map::Interactables::ResourceInteractableSettings>
    {
    public:
        // A record of a currency kind makes the list its one amount; any other kind leaves it.
        void LoadFrom(const Map::Interactables::ResourceInteractableSettings& settings) override;
        int32_t Priority() const override { return m_Priority; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                             IInteractable* interactable) override;
        const Rewards::IRewardSetup& RewardSetup() const override { return m_Rewards; }

        int32_t m_Priority = 2;
        Rewards::CurrencyRewardSetup m_Rewards;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
