/*
 * Runs one challenge from set-up to finish and keeps its saved progress in step with what happens.
 * Initialise has to come first, because it finds the services and loads or creates the data that
 * Start, OnPointsChange and Finish work on. Point gains are added to the shared m_CurrentData,
 * handed to the rewards module as a new total and then saved. In each phase the listed modules are
 * served before the rewards module.
 */
#include "game/Challenges/Challenge.h"

#include "framework/Core/Messages.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Challenges/ChallengeSettings.h"
#include "game/Challenges/Data/IChallengeDataRepository.h"
#include "game/Challenges/Modules/ChallengeModule.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Utils/VeyraRandom.h"

#include <stdexcept>

namespace Scripts::Runtime::Challenges
{
    Challenge::Challenge(const ChallengeSettings& settings, std::vector<std::unique_ptr<IChallengeModule>> modules)
        : m_ChallengeId(settings.SettingId()), m_SettingsName(settings.GetName()), m_Modules(std::move(modules)),
          m_RewardsModule(settings.StepSettings, settings.Rewards, this)
    {
    }

    void Challenge::Initialise(Boothstrap::IZelvanGameContext& context, IChallengeDataRepository& repository)
    {
        auto& locator = context.ServiceLocator();
        m_BattleProgressService = locator.Get<Arena::IBattleProgressService>();
        auto* random = locator.Get<Utils::IRandomService>();
        // Both services are checked before a module is touched, so a failed set-up throws with no
        // module initialised.
        if (m_BattleProgressService == nullptr || random == nullptr)
            throw std::invalid_argument("A challenge needs the battle progress and the random service.");
        // Only modules derived from ChallengeModule take part in Initialize and DeInitialize;
        // OnStart and OnFinish reach every module in the list.
        for (auto& module : m_Modules)
            if (auto* pointModule = dynamic_cast<ChallengeModule*>(module.get()))
                pointModule->Initialize(context, *this);
        m_RewardsModule.Initialize(context, *this);

        m_ChallengeData = &repository;
        // Saved data ends the set-up here, so a resumed challenge keeps its points and its rewards
        // seed and is not marked as a fresh start.
        if (auto saved = repository.GetData<CurrentChallengeData>(m_ChallengeId))
        {
            m_CurrentData = *saved;
            return;
        }
        m_CurrentData = CurrentChallengeData();
        // The seed is drawn once and saved straight away, so the next load finds this seed instead
        // of drawing another.
        m_CurrentData.RewardsData.RewardsSeed = random->Next();
        SaveProgress();
        m_IsFreshStart = true;
    }

    void Challenge::Start()
    {
        // A rank of -1 means none is recorded yet. A saved rank of 3 stays 3 on a later Start,
        // even if the player's rank has moved since.
        if (m_CurrentData.ArenaRank == -1)
            m_CurrentData.ArenaRank = m_BattleProgressService->ArenaRank();
        for (auto& module : m_Modules)
            module->OnStart(m_CurrentData);
        m_RewardsModule.OnStart(m_CurrentData);
        SaveProgress();
    }

    void Challenge::Finish()
    {
        for (auto& module : m_Modules)
            module->OnFinish(m_CurrentData);
        m_RewardsModule.OnFinish(m_CurrentData);
        // The data is deleted last, after the modules have finished, so a save made while they
        // finish does not outlive the challenge.
        if (m_ChallengeData != nullptr)
            m_ChallengeData->DeleteData(m_ChallengeId);
    }

    void Challenge::DeInitialize()
    {
        for (auto& module : m_Modules)
            if (auto* pointModule = dynamic_cast<ChallengeModule*>(module.get()))
                pointModule->DeInitialize();
        m_RewardsModule.DeInitialize();
    }

    void Challenge::OnPointsChange(int32_t pointChange)
    {
        // Zero and negative changes are dropped, so the total never goes down here and no save is
        // made for them.
        if (pointChange <= 0)
            return;
        m_CurrentData.CurrentPoints += pointChange;
        m_RewardsModule.ProcessRewards(m_CurrentData.CurrentPoints);
        SaveProgress();
    }

    void Challenge::OnRewardClaimed(const RewardList& rewards)
    {
        SaveProgress();
        auto args = Scripts::Events::RewardsAcquiredArgs::Create(rewards, Scripts::Events::RewardSource::Challenge, -1,
                                                                 m_SettingsName, std::string());
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &args);
    }

    // A reward passes only if every module that is also a reward filter accepts it; the first
    // refusal decides. With no filters among the modules, every reward passes.
    bool Challenge::IsValid(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward)
    {
        for (auto& module : m_Modules)
            if (auto* filter = dynamic_cast<Rewards::ISerializedRewardFilter*>(module.get()))
                if (!filter->IsValid(reward))
                    return false;
        return true;
    }

    void Challenge::SaveProgress()
    {
        // Before Initialise has stored the repository there is nowhere to save, and the call does
        // nothing.
        if (m_ChallengeData != nullptr)
            m_ChallengeData->SaveData(m_ChallengeId, m_CurrentData);
    }
} // namespace Scripts::Runtime::Challenges
