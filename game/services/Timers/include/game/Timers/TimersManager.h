/*
 * Declares the manager that joins two roles: the timer service its callers use and a persistent
 * object with a saved record. Services arrive by constructor or Initialize, OnStart loads the
 * record, OnUpdate drives the ticking and DeInitialize saves. Timer objects live in one map by id,
 * and the running, expired and canceled lists refer to them by that id.
 */
#pragma once

#include "framework/Core/ITimeService.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Timers/ITimersManager.h"
#include "game/Timers/TimeComponentsCollection.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Timers
{
    // The timers, keyed by the deterministic hash of their identification, saved under Key with
    // their absolute moments so that countdowns go on while the game is closed.
    class TimersManager : public ITimersManager,
                          public Firebase::PersistentObjectBase<std::shared_ptr<TimeComponentsCollection>>
    {
    public:
        ENGINE_DECLARE_BASES(TimersManager, ITimersManager);

        using Record = std::shared_ptr<TimeComponentsCollection>;

        // Either service may be null: Initialize then takes it from the service locator.
        TimersManager(Korvel::Framework::Core::ITimeService* timeService,
                      Korvel::Framework::Persistence::IPersistenceManager* persistenceManager, std::string key);

        std::string Key() const override { return m_Key; }
        // ZelvanTimeComponentsManager overrides this with 2.
        int32_t Priority() const override { return 10; }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // The same with the services at hand (tests and tools).
        void Initialize();
        // Loading waits for the start phase, so code that runs earlier cannot fetch timers yet:
        // GetTimer throws until the saved ones are in.
        void OnStart() override { Load(); }
        // The save happens here, so the persistence service must still be alive at this point.
        void DeInitialize() override { Save(); }
        void Load() override;
        void OnUpdate() override;

        void OnLoadSuccessful(Record loadedData) override;
        void OnLoadUnSuccessful() override;
        Record OnSave() override;

        bool IsRunning(const ITimer& timer) const override;
        std::shared_ptr<ITimer> GetTimer(const std::string& identification) override;
        std::shared_ptr<ITimer> CreateTimer(const std::string& identification, Engine::TimeSpan interval) override;
        std::shared_ptr<ITimer> GetOrCreateTimer(const std::string& identification, Engine::TimeSpan interval) override;
        // BasicManagedTimer::Restart passes in a timer that may already be held, so an override
        // has to accept a known id.
        void AddCustomTimer(std::shared_ptr<IManagedTimer> timer, Engine::TimeSpan interval) override;
        bool LoadCustomTimer(std::shared_ptr<IManagedTimer> timer) override;
        void StartTimer(const ITimer& timer) override;
        void PauseTimer(const ITimer& timer) override;
        bool ResumeTimer(const ITimer& timer) override;
        void CancelTimer(const ITimer& timer) override;

        bool Initialised() const { return m_Initialised; }

    protected:
        // The reverse of ToData: a subclass that saves or restores a timer differently has to keep
        // the two in step.
        virtual std::shared_ptr<IManagedTimer> CreateTimerFromData(const TimeComponentData& data);
        virtual std::shared_ptr<IManagedTimer> CreateTimerInstance(const std::string& identification);
        virtual TimeComponentData ToData(const IManagedTimer& timer) const;
        virtual void UpdateEveryXSecond();

        // Not owned. It stays null until Initialize when the constructor was given null.
        Korvel::Framework::Core::ITimeService* m_timeService;

    private:
        std::shared_ptr<ITimer> GetOrCreate(const std::string& identification, Engine::TimeSpan interval,
                                            const char* guardMessage);
        void Guard(const char* message) const;
        void AddTimer(const std::shared_ptr<IManagedTimer>& timer, Engine::TimeSpan interval);
        void UpdateTimer(IManagedTimer& timer);
        // The pointer is borrowed from m_ActiveTimers and must not be kept past the timer's
        // removal from it.
        IManagedTimer* Find(int32_t id) const;
        Engine::DateTime Now() const;

        std::string m_Key;
        // The owning container. It has one slot for each id, so two identifications must not hash
        // to the same value.
        std::map<int32_t, std::shared_ptr<IManagedTimer>> m_ActiveTimers;
        std::vector<int32_t> m_RunningTimers;
        std::vector<int32_t> m_ExpiredTimers;
        // Cancellation takes effect at the next tick; until then the id waits here.
        std::vector<int32_t> m_CanceledTimers;
        float m_NextUpdate = 0.1f;
        // In seconds: 0.1 gives ten ticks a second, and m_NextUpdate starts one period in.
        float m_UpdatePeriod = 0.1f;
        bool m_Initialised = false;
    };
} // namespace Scripts::Runtime::Timers
