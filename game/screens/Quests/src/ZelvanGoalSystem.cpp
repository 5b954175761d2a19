/*
 * Drives a chain of goals with one active goal at a time and pays out rewards for them. Initialize
 * takes the services from the context, registers the chain's record and reads the saved one if the
 * chain had already started; DeInitialize drops the services again. In between, Update polls the
 * active goal at most once per whole second. Paying and previewing share DefinitionAt but ask it
 * for different ranks, and both do nothing when a service is missing.
 */
#include "game/Quests/ZelvanGoalSystem.h"

#include "engine/core/MathCs.h"
#include "engine/runtime/Time.h"
#include "framework/Core/Messages.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cmath>

namespace Scripts::Runtime::Quests
{
    using Korvel::Framework::Goals::GoalValue;

    void ZelvanGoalSystem::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        auto& locator = context.ServiceLocator();
        m_PlayerProgress = locator.Get<Arena::IBattleProgressService>();
        m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        m_PersistenceManager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        m_ZelvanRemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        // Without a persistence manager there is nowhere to register the record. The services
        // fetched above stay set, so the chain can still run and pay.
        if (m_PersistenceManager == nullptr)
            return;
        RegisterToManager(*m_PersistenceManager);
        // The engine starts the chain before the context brings its services up: the start
        // found no record to read, so the saved one is read now.
        if (Loaded())
            Load();
    }

    void ZelvanGoalSystem::DeInitialize()
    {
        // Clears the flag that Update tests first, then each borrowed service, so later calls take
        // their null branches instead of reaching services that have ended.
        Active = false;
        m_Context = nullptr;
        m_PlayerProgress = nullptr;
        m_RewardService = nullptr;
        m_PersistenceManager = nullptr;
        m_ZelvanRemoteConfigService = nullptr;
    }

    void ZelvanGoalSystem::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        m_PersistenceManager = &manager;
        manager.Register<Record>(*this);
    }

    void ZelvanGoalSystem::Save()
    {
        if (m_PersistenceManager != nullptr)
            m_PersistenceManager->Save<Record>(*this);
    }

    // Without the persistence manager (not initialized yet) the chain starts fresh.
    void ZelvanGoalSystem::Load()
    {
        if (m_PersistenceManager != nullptr)
            m_PersistenceManager->Load<Record>(*this);
        else
            OnLoadUnSuccessful();
    }

    void ZelvanGoalSystem::Update()
    {
        // Until the context brings its services up the goals' conditions hold nothing to read,
        // or, after a restart, the services of the game that has ended.
        if (!Active || m_Context == nullptr)
            return;
        const float time = Engine::Time::ScaledTime();
        if (time < static_cast<float>(nextUpdate))
            return;
        // Rounds up to the next whole second: at time 12.3 this gives 13, so frames before 13.0
        // return early. After a long frame ending at 15.7 it gives 16, so missed seconds are
        // skipped and not caught up.
        nextUpdate = Engine::MathCs::FloorToInt(time) + 1;
        GetActiveGoal();
    }

    // Returns null when the goal has no reward chest. Without a remote configuration the scaling
    // variant falls back to 0.
    Rewards::RankRewardsDefinition* ZelvanGoalSystem::DefinitionAt(const ZelvanGoal& goal, int32_t rank)
    {
        const auto chest = goal.RewardChest();
        if (chest == nullptr)
            return nullptr;
        const RemoteConfig::RemoteConfiguration* config =
            m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
        return Rewards::GetRankRewards(chest->GetRankRewardsDefinitions(), rank,
                                       config != nullptr ? config->ChestRewardScalingVariant : 0);
    }

    void ZelvanGoalSystem::ProcessGoalRewards(GoalValue<ZelvanGoal>& goal)
    {
        if (m_RewardService == nullptr || m_PlayerProgress == nullptr)
            return;
        // Payment uses the highest arena ever reached, so a player who has dropped to rank 1 after
        // reaching 3 is still paid for rank 3. The preview below uses the current rank.
        Rewards::RankRewardsDefinition* definition = DefinitionAt(*goal.Goal, m_PlayerProgress->MaxArenaReached());
        if (definition == nullptr)
            return;
        auto acquired = ::Scripts::Events::RewardsAcquiredArgs::Create(m_RewardService->GetRewards(*definition, {}),
                                                                       ::Scripts::Events::RewardSource::Quest,
                                                                       goal.Id(), goal.Goal->Name(), "");
        // The handlers get a pointer to a local object, which is gone once this method returns; a
        // handler that needs the data later has to copy it.
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);
    }

    Rewards::IZelvanRewardService::PreviewList ZelvanGoalSystem::GetGoalPossibleRewards(const ZelvanGoal& goal)
    {
        if (m_RewardService == nullptr || m_PlayerProgress == nullptr)
            return {};
        Rewards::RankRewardsDefinition* definition = DefinitionAt(goal, m_PlayerProgress->ArenaRank());
        return definition != nullptr ? m_RewardService->GetRewardTypeCount(*definition)
                                     : Rewards::IZelvanRewardService::PreviewList{};
    }
} // namespace Scripts::Runtime::Quests
