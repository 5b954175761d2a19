/*
 * Declares one period's set of timed quests, with its goal settings shared by pointer and its
 * behaviour layered on the framework's timed goal system. Other code works through the interface,
 * while the concrete class supplies the key, the settings and the building of the goals.
 */
#pragma once

#include "framework/Goals/TimedGoalSystem.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Quests/ZelvanGoalSettings.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Quests
{
    // Inherited virtually so that an implementation can share one ITimedGoalSystem subobject with
    // any other base that also inherits it virtually.
    class IZelvanQuestSystem
        : public virtual Korvel::Framework::Goals::ITimedGoalSystem<Boothstrap::IZelvanGameContext, ZelvanGoal>
    {
    };

    // The quests of one period (a day, a week...). Adventure-only quests drop out of a set
    // rebuilt from saved data while adventures are off.
    class ZelvanQuestSystem final
        : public Korvel::Framework::Goals::TimedGoalSystem<Boothstrap::IZelvanGameContext, ZelvanGoal>,
          public IZelvanQuestSystem
    {
    public:
        explicit ZelvanQuestSystem(std::shared_ptr<ZelvanGoalSettings> settings);

        std::string Key() const override { return m_Key; }
        // A borrowed pointer: the settings stay owned by the shared pointers, so don't delete it
        // or keep it beyond them.
        const ZelvanGoalSettings* GoalSettings() const { return m_GoalSettings.get(); }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    protected:
        void CreateGoals(const Korvel::Framework::Goals::TimedGoalData* loadedData) override;

    private:
        std::shared_ptr<ZelvanGoalSettings> m_GoalSettings;
        std::string m_Key;
        RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfig = nullptr;
    };
} // namespace Scripts::Runtime::Quests
