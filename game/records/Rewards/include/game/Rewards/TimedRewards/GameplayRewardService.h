#pragma once

#include "engine/text/DateTime.h"
#include "framework/Core/TimeService.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Rewards/TimedRewards/GameplayRewardSaveData.h"
#include "game/Rewards/TimedRewards/IGameplayRewardService.h"

#include <memory>

namespace Scripts::Runtime::Notifications
{
    class IMiniNotificationsService;
    class MiniNotificationType;
} // namespace Scripts::Runtime::Notifications

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Rewards::TimedRewards
{
    class DailyRewardDefinition;
    class GameplayRewardDefinition;

    // Counts the days the game was played and the time it was played, unlocks the play-time
    // rewards past their thresholds, records claims and keeps the two tracks' badge counts.
    // The remote switches are read at each use, so a configuration change applies at once.
    class GameplayRewardService final : public Firebase::PersistentObjectBase<std::shared_ptr<SaveData>>,
                                        public IGameplayRewardService
    {
    public:
        ENGINE_DECLARE_BASES(GameplayRewardService, IGameplayRewardService);

        static constexpr const char* PersistenceKey = "GameplayRewardService";

        std::string Key() const override { return PersistenceKey; }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Gives back the calendar's card assets.
        void DeInitialize() override;
        // Loads the record; a loaded one runs the day check at once when a track is on.
        void OnStart() override;
        void OnUpdate() override;
        // One frame of the given unscaled length.
        void Update(double unscaledDeltaSeconds);

        Engine::TimeSpan NewGameplayRewardTime() const override { return m_NextRewardRemainingTime; }
        bool HasNewGameplayReward() const override;
        bool HasNewDailyReward() const override;
        bool AllGameplayRewardsClaimed() const override;
        GameplayRewardState GetGameplayRewardInfo(int32_t index) const override;
        bool ClaimGameplayReward(int32_t index) override;
        GameplayRewardState GetDailyRewardInfo(int32_t index) const override;
        bool ClaimDailyReward(int32_t index) override;
        bool Changed(int32_t& token) const override;

        void OnLoadSuccessful(std::shared_ptr<SaveData> data) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<SaveData> OnSave() override { return m_Data; }

        // The record, for the migrations that rewrite it; a fresh one before the start.
        SaveData& Data();

    private:
        std::shared_ptr<SaveData> NewRecord() const;
        void PlayTimeStep();
        void DayCheck();
        void ResetPlayTime(Engine::DateTime now);
        void RefreshBadges();
        bool LoginRewardsEnabled() const;
        bool GameplayTimeRewardsEnabled() const;
        bool DailyResetAllowed() const;
        int32_t PlayTimeRewardCount() const;

        std::shared_ptr<SaveData> m_Data;
        Engine::TimeSpan m_NextRewardRemainingTime;
        GameplayRewardDefinition* m_GameplayReward = nullptr;
        DailyRewardDefinition* m_DailyReward = nullptr;
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Notifications::MiniNotificationType* m_GameplayRewardType = nullptr;
        Notifications::MiniNotificationType* m_DailyRewardType = nullptr;
        Notifications::IMiniNotificationsService* m_MiniNotificationService = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfig = nullptr;
        Engine::DateTime m_LastSaveTime = Engine::DateTime::MinValue();
        // The device clock when the container holds no time service.
        Korvel::Framework::Core::TimeService m_DeviceClock;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
