#pragma once

#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"
#include "game/Interaction/Behaviours/RankRewardSource.h"
#include "game/Interaction/ChestSettings.h"
#include "game/Interaction/IInteractableProgressTarget.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/ISettingsTarget.h"
#include "game/Settings/MapType.h"

#include <memory>

namespace Scripts::Events
{
    enum class ChestSource : int32_t;
}

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}

namespace Scripts::Runtime::Interaction
{
    class IInteractionMap;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Opens a chest on the map: its rewards go to the command service to claim and show, and the
    // chest shows its opened picture, also on a map loaded with it opened. A guarded chest only
    // pings its guards, without cancelling the object's other steps.
    class OpenChestBehaviour : public Engine::Behaviour<OpenChestBehaviour, GuardableBaseInteractionBehaviour>,
                               public IInteractionBehaviour,
                               public Boothstrap::IInitializableContext,
                               public ISettingsTarget<ChestSettings>,
                               public IInteractableProgressTarget
    {
    public:
        ENGINE_DECLARE_BASES(OpenChestBehaviour, Boothstrap::IInitializableContext);

        static constexpr float OpenSeconds = 0.25f;
        static constexpr const char* SourceName = "Map_Chest";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void LoadFrom(const ChestSettings& settings) override;
        void Setup(IInteractable* interactable) override;
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;
        int32_t ProcessPriority() const override { return 1; }
        void LoadProgress(IInteractableProgressData& progress, IInteractable& target) override;
        bool IsPartOfTotalProgress() const override { return m_IsPartOfTotalProgress; }
        // The chest source of the loaded map's kind; a map of no kind fails.
        Scripts::Events::ChestSource GetChestSource() const;
        // Campaign and dungeon maps open campaign chests, event maps event chests, adventure
        // maps adventure chests; None is an error, another value an invalid argument.
        static Scripts::Events::ChestSource ChestSourceOf(Map::MapType mapType);

        bool m_IsPartOfTotalProgress = true;
        bool m_OverrideGraphic = true;
        RankRewardSource m_RewardRankSource = RankRewardSource::MapRank;
        std::shared_ptr<Rewards::ZelvanRewardChest> PickupChest;

    private:
        int32_t RewardRank() const;
        void ShowOpened(IInteractable* interactable) const;

        IInteractionMap* m_MapService = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
        Competitions::ICompetitionsService* m_CompetitionsService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
