#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IService.h"
#include "framework/Goals/MonoGoalManager.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Quests/ZelvanGoal.h"
#include "game/Rewards/IZelvanRewardService.h"

#include <string>

namespace Korvel::Framework::Persistence
{
    class IPersistenceManager;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Quests
{
    class IZelvanGoalSystem : public Korvel::Framework::Core::IService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanGoalSystem, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext);
    };

    // The game's single goal chain: each claimed goal pays its chest's rank rewards at the highest
    // arena reached, and the active goal's progress is recomputed about once a second.
    class ZelvanGoalSystem
        : public Engine::Behaviour<ZelvanGoalSystem, Korvel::Framework::Goals::MonoGoalManager<ZelvanGoal>>,
          public IZelvanGoalSystem
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanGoalSystem, IZelvanGoalSystem);

        using Chain = Korvel::Framework::Goals::MonoGoalManager<ZelvanGoal>;

        // Designer field: the save key.
        std::string PersistentDataKey;

        std::string Key() const override { return PersistentDataKey; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // The context's services go with it (a restart): the chain stops reading them.
        void DeInitialize() override;
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        void Save() override;
        void Load() override;

        // What the goal's chest can hold at the current arena rank; none without a chest or entry.
        Rewards::IZelvanRewardService::PreviewList GetGoalPossibleRewards(const ZelvanGoal& goal);

        Boothstrap::IZelvanGameContext* Context() const { return m_Context; }

    protected:
        void ProcessGoalRewards(Korvel::Framework::Goals::GoalValue<ZelvanGoal>& goal) override;
        void Update() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ZelvanGoalSystem>("ZelvanGoalSystem")
                .Field("Active", &ZelvanGoalSystem::Active)
                .Field("Goals", &ZelvanGoalSystem::Goals)
                .Field("PersistentDataKey", &ZelvanGoalSystem::PersistentDataKey);
        }

        Rewards::RankRewardsDefinition* DefinitionAt(const ZelvanGoal& goal, int32_t rank);

        Arena::IBattleProgressService* m_PlayerProgress = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
        int32_t nextUpdate = 1;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
    };
} // namespace Scripts::Runtime::Quests
