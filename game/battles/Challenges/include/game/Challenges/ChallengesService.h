#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Challenges/IChallengesService.h"
#include "game/Conditions/ConditionInstances.h"
#include "game/Settings/ChallengesSettingsCollection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Timers
{
    class ITimersManager;
}

namespace Scripts::Runtime::Notifications
{
    class ILocalNotificationService;
}

namespace Scripts::Runtime::Challenges
{
    class ChallengeSimpleJsonRepository;

    // Runs the challenges on their schedules: one scheduler per schedule entry, the challenges
    // that were running when the game closed restored at start, a schedule pass every
    // UpdateInterval seconds that starts and finishes challenges (paying out reached, unclaimed
    // steps), the schedule conditions refreshed every 10 seconds, and a notification for the
    // next challenge. Nothing runs while the unlock condition is false.
    class ChallengesService final : public IChallengesService,
                                    public Boothstrap::IInitializableContext,
                                    public Korvel::Framework::Core::IStarteable,
                                    public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(ChallengesService, IChallengesService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable, Korvel::Framework::Core::IUpdateable);

        static constexpr const char* Key = "Challenges";
        static constexpr const char* TimerId = "new_challenge_timer";
        static constexpr int32_t NotificationId = 1865;
        static constexpr float ConditionsRefreshSeconds = 10;

        ChallengesService();
        ~ChallengesService() override;

        // A schedule entry naming a challenge a second time is std::invalid_argument naming it.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;
        void OnUpdate() override;

        bool Active() const override;
        std::vector<ChallengeData> GetChallenges() override;

        // The running challenges, in the order they were run.
        std::vector<IChallenge*> ActiveChallenges() const;

    private:
        // A schedule condition's cached answer; only asked conditions are refreshed.
        struct ConditionValue
        {
            bool Active = false;
            Conditions::ConditionInstances Condition;
            bool CashedValue = false;
        };

        struct ScheduleEntry
        {
            Settings::ChallengeScheduleCondition* Schedule = nullptr;
            std::unique_ptr<ITimeScheduler> Scheduler;
            std::optional<ConditionValue> Condition;
        };

        struct RunningChallenge
        {
            Settings::ChallengeSettingId Id;
            ChallengeSettings* Record = nullptr;
            std::unique_ptr<IChallenge> Challenge;
        };

        ScheduleEntry* FindEntry(const Settings::ChallengeSettingId& id);
        RunningChallenge* FindRunning(const Settings::ChallengeSettingId& id);
        std::unique_ptr<IChallenge> RunChallenge(Settings::ChallengeSettingId id, ChallengeSettings*& settings);
        bool IsViable(ScheduleEntry& entry);
        void FinishChallenge(const Settings::ChallengeSettingId& id);
        void SetNotificationsForNextChallenge();
        void Run(const Settings::ChallengeSettingId& id);

        std::vector<RunningChallenge> m_ActiveChallenges;
        std::vector<ScheduleEntry> m_ChallengeSchedulers;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        std::unique_ptr<ChallengeSimpleJsonRepository> m_DataRepository;
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        float m_LastRefreshed = 0;
        float m_LastRefreshedConditions = 0;
        std::vector<Settings::ChallengeSettingId> m_Expired;
        std::optional<Conditions::ConditionInstances> m_Condition;
        Settings::ChallengesSettingsCollection* m_Settings = nullptr;
        Timers::ITimersManager* m_TimersManager = nullptr;
        Notifications::ILocalNotificationService* m_LocalNotificationService = nullptr;
    };
} // namespace Scripts::Runtime::Challenges
