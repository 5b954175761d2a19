#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Settings/SettingsCollection.h"
#include "framework/Settings/SettingsID.h"
#include "game/Conditions/ConditionCollection.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // The challenge records; the records' classes belong to the challenges module, so they are
    // held here as plain settings. The unlock condition gates the whole feature.
    class ChallengeSettingsCollection final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(ChallengeSettingsCollection, Korvel::Framework::Settings::SettingsCollection<>);

        Conditions::ConditionCollection UnlockCondition;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ChallengeSettingsCollection>("ChallengeSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<>>()
                .Field("UnlockCondition", &ChallengeSettingsCollection::UnlockCondition);
        }
    };

    // The scheduler records of the challenges.
    class TimeSchedulerSettingsCollection final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(TimeSchedulerSettingsCollection, Korvel::Framework::Settings::SettingsCollection<>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TimeSchedulerSettingsCollection>("TimeSchedulerSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<>>();
        }
    };

    // The step-point records of the challenges.
    class ChallengeStepPointsSettingsCollection final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(ChallengeStepPointsSettingsCollection, Korvel::Framework::Settings::SettingsCollection<>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ChallengeStepPointsSettingsCollection>(
                       "ChallengeStepPointsSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<>>();
        }
    };

    // The point-calculator records of the challenges.
    class ChallengePointsSettingsCollection final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(ChallengePointsSettingsCollection, Korvel::Framework::Settings::SettingsCollection<>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ChallengePointsSettingsCollection>("ChallengePointsSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<>>();
        }
    };

    // A challenge record by its short id, resolved among the challenges.
    class ChallengeSettingId final
        : public Korvel::Framework::Settings::SettingsID<Korvel::Framework::Settings::SettingObject>
    {
    public:
        using SettingsID::SettingsID;
        Korvel::Framework::Settings::ISettingsCollection* GetCollection() const override;
    };

    // A scheduler record by its short id, resolved among the schedulers.
    class ChallengeSchedulerSettingId final
        : public Korvel::Framework::Settings::SettingsID<Korvel::Framework::Settings::SettingObject>
    {
    public:
        using SettingsID::SettingsID;
        Korvel::Framework::Settings::ISettingsCollection* GetCollection() const override;
    };

    // A step-point record by its short id.
    class ChallengeStepPointsSettingsId final
        : public Korvel::Framework::Settings::SettingsID<Korvel::Framework::Settings::SettingObject>
    {
    public:
        using SettingsID::SettingsID;
        Korvel::Framework::Settings::ISettingsCollection* GetCollection() const override;
    };

    // A point-calculator record by its short id.
    class ChallengePointsSettingsId final
        : public Korvel::Framework::Settings::SettingsID<Korvel::Framework::Settings::SettingObject>
    {
    public:
        using SettingsID::SettingsID;
        Korvel::Framework::Settings::ISettingsCollection* GetCollection() const override;
    };

    // One schedule entry: the challenge, its scheduler and, when it has entries, the condition
    // that must hold when a window opens.
    struct ChallengeScheduleCondition
    {
        ChallengeSettingId Challenge;
        ChallengeSchedulerSettingId Scheduler;
        Conditions::ConditionCollection Condition;
    };

    // The challenges (settings "ChallengeSettings"): its four sub-collections by name, the
    // schedule entries in designer order, how many upcoming challenges the list shows and the
    // period of the schedule pass. A sub-collection that is missing is logged and left null. The
    // parts are built on first use, not at load: their classes live above the settings and are
    // filed only by the game's content registration.
    class ChallengesSettingsCollection final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(ChallengesSettingsCollection, Korvel::Framework::Settings::SettingsCollection<>);

        static constexpr const char* ChallengesName = "Challenges";
        static constexpr const char* SchedulersName = "Schedulers";
        static constexpr const char* StepPointsName = "StepPointSettings";
        static constexpr const char* PointCalculatorsName = "PointCalculators";

        ChallengeSettingsCollection* Challenges = nullptr;
        TimeSchedulerSettingsCollection* Schedulers = nullptr;
        ChallengeStepPointsSettingsCollection* ChallengeStepPoints = nullptr;
        ChallengePointsSettingsCollection* ChallengePointsCalculations = nullptr;
        int32_t ChallangesDisplay = 3;
        std::vector<ChallengeScheduleCondition> ChallengeSchedules;
        float UpdateInterval = 60;

        // Builds the four parts once; later calls keep them.
        void ConstructParts();

    protected:
        void OnInitialize() override;

    private:
        bool m_PartsConstructed = false;

        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ChallengesSettingsCollection;
            return Engine::Reflect::Record<T>("ChallengesSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<>>()
                .Field("ChallangesDisplay", &T::ChallangesDisplay)
                .Field("ChallengeSchedules", &T::ChallengeSchedules)
                .Field("UpdateInterval", &T::UpdateInterval);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::ChallengeScheduleCondition>()
{
    using T = Scripts::Runtime::Settings::ChallengeScheduleCondition;
    return Record<T>("ChallengeScheduleCondition")
        .Field("Challenge", &T::Challenge)
        .Field("Scheduler", &T::Scheduler)
        .Field("Condition", &T::Condition);
}
