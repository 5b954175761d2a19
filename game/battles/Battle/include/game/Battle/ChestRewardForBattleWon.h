#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/RankRewardSource.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Interaction/ISettingsTarget.h"
#include "game/Rewards/ChestRewardsSetup.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::ChestSlots
{
    class IZelvanChestSlotsService;
}

namespace Scripts::Runtime::Interaction
{
    class IInteractionMap;
}

namespace Scripts::Runtime::Map::Interactables
{
    class ChestInteractableSettings;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The chest a won map battle pays. Its rank is taken at every interaction, won or lost, so a
    // preview shows the chest at the rank of the last fight.
    class ChestRewardForBattleWon : public Engine::Behaviour<ChestRewardForBattleWon>,
                                    public IInteractionFinishedBehaviour,
                                    public IRewardSetupProvider,
                                    public Boothstrap::IInitializableContext,
                                    public ISettingsTarget<Map::Interactables::ChestInteractableSettings>
    {
    public:
        ENGINE_DECLARE_BASES(ChestRewardForBattleWon, Boothstrap::IInitializableContext);

        // The chest comes from the record's chest id, looked up in the chest catalogue once the
        // object is initialised with the game (the map hands the records over before that).
        void LoadFrom(const Map::Interactables::ChestInteractableSettings& settings) override;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t Priority() const override { return m_Priority; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                             IInteractable* interactable) override;
        const Rewards::IRewardSetup& RewardSetup() const override { return m_Rewards; }

        int32_t m_Priority = 2;
        Rewards::ChestRewardsSetup m_Rewards;
        RankRewardSource m_RewardRankSource = RankRewardSource::MapRank;

    private:
        int32_t RewardRank() const;
        void TakeLoadedChest(const ChestSlots::IZelvanChestSlotsService* chests);

        IInteractionMap* m_MapService = nullptr;
        Arena::IBattleProgressService* m_BattleProgresService = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
        std::optional<int32_t> m_LoadedChestId;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
