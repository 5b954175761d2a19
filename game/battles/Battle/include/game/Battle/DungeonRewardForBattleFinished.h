#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Rewards/IRewardSetup.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Battle
{
    class IBattleService;
}

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Ends a dungeon's last battle: a win inside the dungeon closes the combat without the result
    // popup and finishes the dungeon, whose service then hands out its reward; anything else
    // shows the result popup. Its preview is the reward of the dungeon the player is in.
    class DungeonRewardForBattleFinished : public Engine::Behaviour<DungeonRewardForBattleFinished>,
                                           public IInteractionFinishedBehaviour,
                                           public IRewardSetupProvider,
                                           public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(DungeonRewardForBattleFinished, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t Priority() const override { return m_Priority; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                             IInteractable* interactable) override;
        // Filling a target outside a dungeon fails: there is no dungeon to preview.
        const Rewards::IRewardSetup& RewardSetup() const override;

        int32_t m_Priority = 2;

    private:
        Battle::IBattleService* m_BattleService = nullptr;
        Dungeons::IDungeonService* m_DungeonService = nullptr;
        // Made on first use, for the service of the last initialisation.
        mutable std::shared_ptr<Rewards::IRewardSetup> m_Preview;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
