/*
 * Tracks play time and days played, unlocks rewards from them and records which were claimed.
 * Initialize finds the services and definitions, OnStart loads the record, and each update then
 * advances play time and checks for a new day. The whole state lives in one SaveData record.
 * Changes to it raise ChangeToken, which listeners poll through Changed, and refresh the
 * notification badges. Remote config switches turn play time rewards, login rewards and the daily
 * reset on or off separately.
 */
#include "game/Rewards/TimedRewards/GameplayRewardService.h"

#include "engine/runtime/Time.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Notifications/IMiniNotificationsService.h"
#include "game/Notifications/MiniNotificationType.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Rewards/TimedRewards/DailyRewardDefinition.h"
#include "game/Rewards/TimedRewards/GameplayRewardDefinition.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        bool Contains(const std::vector<int32_t>& list, int32_t value)
        {
            return std::find(list.begin(), list.end(), value) != list.end();
        }
    } // namespace

    void GameplayRewardService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        // The device clock stands in for a missing time service, because DayCheck uses the pointer
        // without testing it.
        if (m_TimeService == nullptr)
            m_TimeService = &m_DeviceClock;
        m_RemoteConfig = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
            throw std::invalid_argument("GameplayRewardService keeps its record through the persistence manager, "
                                        "and none is registered.");
        RegisterToManager(*persistence);
        m_MiniNotificationService = locator.Get<Notifications::IMiniNotificationsService>();
        if (m_MiniNotificationService == nullptr)
            LoggingConfiguration::GetLogger<GameplayRewardService>().Error(
                "object of type IMiniNotificationsService in IZelvanGameContext is null. Something will not "
                "work correctly !!!");
        // Without a configuration the definitions are not set here. PlayTimeRewardCount gives 0
        // for a null gameplay definition, so no play time reward is unlocked then.
        if (auto* configuration = locator.Get<Configuration::IZelvanConfiguration>())
        {
            m_GameplayReward = configuration->GameplayRewardDefinition();
            m_DailyReward = configuration->DailyRewardDefinition();
        }
        m_GameplayRewardType = m_GameplayReward != nullptr ? m_GameplayReward->MiniNotificationType.Get() : nullptr;
        if (m_GameplayRewardType == nullptr)
            LoggingConfiguration::GetLogger<GameplayRewardService>().Error(
                "m_GameplayRewardType of type MiniNotificationType in IZelvanGameContext is null. Please "
                "specify valid object !!!");
        m_DailyRewardType = m_DailyReward != nullptr ? m_DailyReward->MiniNotificationType.Get() : nullptr;
        if (m_DailyRewardType == nullptr)
            LoggingConfiguration::GetLogger<GameplayRewardService>().Error(
                "m_DailyRewardType of type MiniNotificationType in IZelvanGameContext is null. Please "
                "specify valid object !!!");
    }

    void GameplayRewardService::DeInitialize()
    {
        if (m_DailyReward != nullptr)
            m_DailyReward->ReleaseAssets();
    }

    void GameplayRewardService::OnStart()
    {
        // Loading is asked for first, because RefreshBadges does nothing while there is no record.
        Load();
        RefreshBadges();
    }

    void GameplayRewardService::OnLoadSuccessful(std::shared_ptr<SaveData> data)
    {
        if (data == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        m_Data = std::move(data);
        // The day is checked right after loading, so a new date counts without waiting for the
        // first update. With both switches off the date is left alone.
        if (LoginRewardsEnabled() || GameplayTimeRewardsEnabled())
            DayCheck();
    }

    void GameplayRewardService::OnLoadUnSuccessful()
    {
        m_Data = NewRecord();
    }

    SaveData& GameplayRewardService::Data()
    {
        // A claim can come before a record is loaded, so one is made on demand. The const queries
        // do not do this; they answer locked or false instead.
        if (m_Data == nullptr)
            m_Data = NewRecord();
        return *m_Data;
    }

    void GameplayRewardService::OnUpdate()
    {
        Update(Engine::Time::UnscaledDeltaTime());
    }

    void GameplayRewardService::Update(double unscaledDeltaSeconds)
    {
        if (m_Data == nullptr)
            return;
        if (GameplayTimeRewardsEnabled())
        {
            // Time is counted only while play time rewards are enabled, and it adds up over
            // sessions because it is part of the record.
            m_Data->GameplayTime += unscaledDeltaSeconds;
            PlayTimeStep();
        }
        if (LoginRewardsEnabled() || GameplayTimeRewardsEnabled())
            DayCheck();
    }

    bool GameplayRewardService::HasNewGameplayReward() const
    {
        // Claimed indexes stay in GameplayRewards, so comparing the sizes tells whether something
        // is left: 3 unlocked and 2 claimed give true.
        return m_Data != nullptr && m_Data->GameplayRewards.size() > m_Data->GameplayRewardsClaimed.size();
    }

    bool GameplayRewardService::HasNewDailyReward() const
    {
        return m_Data != nullptr &&
               m_Data->TotalDaysPlayed - static_cast<int32_t>(m_Data->DayRewardsClaimed.size()) > 0;
    }

    bool GameplayRewardService::AllGameplayRewardsClaimed() const
    {
        return m_Data != nullptr && m_Data->AllGameplayRewardsClaimed;
    }

    GameplayRewardState GameplayRewardService::GetGameplayRewardInfo(int32_t index) const
    {
        if (m_Data == nullptr)
            return GameplayRewardState::Locked;
        // Claimed is tested first, because a claimed index is normally still in the unlocked list
        // and would otherwise show as Ready.
        if (Contains(m_Data->GameplayRewardsClaimed, index))
            return GameplayRewardState::Claimed;
        return Contains(m_Data->GameplayRewards, index) ? GameplayRewardState::Ready : GameplayRewardState::Locked;
    }

    bool GameplayRewardService::ClaimGameplayReward(int32_t index)
    {
        SaveData& data = Data();
        // A second claim of the same index changes nothing and saves nothing. The false result
        // tells the caller not to grant the reward again.
        if (Contains(data.GameplayRewardsClaimed, index))
            return false;
        data.GameplayRewardsClaimed.push_back(index);
        // Duplicates were turned away above, so the size counts distinct claims. With 4 rewards
        // defined, the fourth claim sets the flag.
        if (static_cast<int32_t>(data.GameplayRewardsClaimed.size()) == PlayTimeRewardCount())
            data.AllGameplayRewardsClaimed = true;
        ++data.ChangeToken;
        Save();
        RefreshBadges();
        return true;
    }

    GameplayRewardState GameplayRewardService::GetDailyRewardInfo(int32_t index) const
    {
        if (m_Data == nullptr)
            return GameplayRewardState::Locked;
        if (Contains(m_Data->DayRewardsClaimed, index))
            return GameplayRewardState::Claimed;
        // Indexes start at 0: with 3 days played, 0, 1 and 2 are ready unless claimed, and 3 is
        // locked.
        return index < m_Data->TotalDaysPlayed ? GameplayRewardState::Ready : GameplayRewardState::Locked;
    }

    bool GameplayRewardService::ClaimDailyReward(int32_t index)
    {
        SaveData& data = Data();
        if (Contains(data.DayRewardsClaimed, index))
            return false;
        data.DayRewardsClaimed.push_back(index);
        ++data.ChangeToken;
        Save();
        RefreshBadges();
        return true;
    }

    bool GameplayRewardService::Changed(int32_t& token) const
    {
        // Each listener keeps its own token. Several changes between two calls are reported once,
        // since the token jumps to the latest value.
        if (m_Data == nullptr || token == m_Data->ChangeToken)
            return false;
        token = m_Data->ChangeToken;
        return true;
    }

    std::shared_ptr<SaveData> GameplayRewardService::NewRecord() const
    {
        auto data = std::make_shared<SaveData>();
        // The framework's time service is used if Initialize has not set a clock yet.
        const Engine::DateTime now =
            m_TimeService != nullptr ? m_TimeService->Now() : Korvel::Framework::Core::TimeService().Now();
        data->FirstStartDate = now;
        data->LastStartDate = now;
        return data;
    }

    void GameplayRewardService::PlayTimeStep()
    {
        // Stays zero on the early returns, that is when no reward is left or one was just
        // unlocked.
        m_NextRewardRemainingTime = Engine::TimeSpan::Zero();
        const int32_t next = m_Data->NextGameplayReward;
        if (next < 0 || next >= PlayTimeRewardCount())
            return;
        const float threshold = m_GameplayReward->Rewards[static_cast<size_t>(next)].RewardAfterTime();
        // Play time is not reduced by an unlock, so thresholds count from the same start. At most
        // one reward is unlocked per call: with thresholds of 60 and 180 and 200 seconds played,
        // this call gives index 0 and the next gives index 1. Exactly 60 is not enough.
        if (m_Data->GameplayTime > threshold)
        {
            if (!Contains(m_Data->GameplayRewards, next))
                m_Data->GameplayRewards.push_back(next);
            RefreshBadges();
            ++m_Data->NextGameplayReward;
            ++m_Data->ChangeToken;
            Save();
            return;
        }
        // With a threshold of 60 and 45.5 seconds played, 14.5 seconds remain.
        m_NextRewardRemainingTime =
            Engine::TimeSpan::FromSeconds(static_cast<double>(threshold - static_cast<float>(m_Data->GameplayTime)));
    }

    void GameplayRewardService::DayCheck()
    {
        const Engine::DateTime now = m_TimeService->Now();
        // Called on each update, but passes at most about once a second. This limits the saving
        // below, which also stores the play time gathered since the last pass.
        if (now - m_LastSaveTime < Engine::TimeSpan::FromSeconds(1))
            return;
        m_LastSaveTime = now;
        // The whole calendar date counts: the same day of the month a month later is another day.
        if (now.Date() != m_Data->LastStartDate.DateTime().Date())
        {
            // A changed date adds one day however long the gap was: coming back after five days
            // raises the total by 1, not 5.
            ++m_Data->TotalDaysPlayed;
            if (DailyResetAllowed())
                ResetPlayTime(now);
        }
        // Moved forward on each pass, so the next comparison is with the last moment seen, not
        // with the start of the session.
        m_Data->LastStartDate = now;
        ++m_Data->ChangeToken;
        Save();
        RefreshBadges();
    }

    void GameplayRewardService::ResetPlayTime(Engine::DateTime now)
    {
        // Only play time progress is cleared. TotalDaysPlayed and DayRewardsClaimed stay, so login
        // rewards carry on across the reset.
        m_Data->GameplayTime = 0;
        m_Data->NextGameplayReward = 0;
        m_Data->AllGameplayRewardsClaimed = false;
        m_Data->LastStartDate = now;
        m_Data->GameplayRewards.clear();
        m_Data->GameplayRewardsClaimed.clear();
        ++m_Data->ChangeToken;
        Save();
    }

    void GameplayRewardService::RefreshBadges()
    {
        if (m_MiniNotificationService == nullptr || m_Data == nullptr)
            return;
        if (m_GameplayRewardType != nullptr && GameplayTimeRewardsEnabled())
            m_MiniNotificationService->SetNotification(
                *m_GameplayRewardType,
                std::max<int32_t>(0, static_cast<int32_t>(m_Data->GameplayRewards.size()) -
                                         static_cast<int32_t>(m_Data->GameplayRewardsClaimed.size())));
        if (m_DailyRewardType != nullptr && LoginRewardsEnabled())
            m_MiniNotificationService->SetNotification(
                *m_DailyRewardType,
                std::max<int32_t>(0, m_Data->TotalDaysPlayed - static_cast<int32_t>(m_Data->DayRewardsClaimed.size())));
    }

    bool GameplayRewardService::LoginRewardsEnabled() const
    {
        const auto* config = m_RemoteConfig != nullptr ? m_RemoteConfig->Config() : nullptr;
        // No remote config service, or none of its data yet, counts as switched off. The two
        // switches below follow the same rule.
        return config != nullptr && config->LoginRewardsEnabled;
    }

    bool GameplayRewardService::GameplayTimeRewardsEnabled() const
    {
        const auto* config = m_RemoteConfig != nullptr ? m_RemoteConfig->Config() : nullptr;
        return config != nullptr && config->GameplayTimeRewardsEnabled;
    }

    bool GameplayRewardService::DailyResetAllowed() const
    {
        const auto* config = m_RemoteConfig != nullptr ? m_RemoteConfig->Config() : nullptr;
        return config != nullptr && config->AllowGameplayRewardsDailyReset;
    }

    int32_t GameplayRewardService::PlayTimeRewardCount() const
    {
        return m_GameplayReward != nullptr ? static_cast<int32_t>(m_GameplayReward->Rewards.size()) : 0;
    }
} // namespace Scripts::Runtime::Rewards::TimedRewards
