#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Persistence/IPersistentObject.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Conditions/ConditionInstances.h"
#include "game/TimedEvents/ITimedEventsSystem.h"
#include "game/TimedEvents/TimedEventData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Korvel::Framework::Persistence
{
    class IPersistenceManager;
    class IPersistentService;
} // namespace Korvel::Framework::Persistence

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::TimedEvents
{
    class DefaultTimedEventsSettingsCollection;
    class TimedGameEvent;

    // Runs the timed events on their designer calendar. Every UpdateInterval it finishes the
    // events whose time is up, then starts at most one due event while fewer than
    // ConsucutiveEventsRunning are active, saving the record under the collection's DatKey
    // after each start and finish. The active events survive restarts through that record.
    class TimedEventsSystem
        : public ITimedEventsSystem,
          public Boothstrap::IInitializableContext,
          public Korvel::Framework::Core::IStarteable,
          public Korvel::Framework::Core::IUpdateable,
          public Korvel::Framework::Persistence::IPersistentDataObject<std::shared_ptr<TimedEventsData>>
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventsSystem, ITimedEventsSystem, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable, Korvel::Framework::Core::IUpdateable);

        explicit TimedEventsSystem(std::shared_ptr<DefaultTimedEventsSettingsCollection> settingsCollection);
        ~TimedEventsSystem() override;

        // Takes the clock and the persistence manager (both required) and the screen holder;
        // std::invalid_argument when the collection has no DatKey.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Restores the saved active events.
        void OnStart() override;
        void OnUpdate() override;

        std::vector<ITimedEvent*> ActiveEvents() const override;
        const TimedEventSetting* GetSettings(int32_t eventId) const override;
        TimedEventCalendar GetCalendar(ITimedEvent* activeEvent) const override;
        void EnterEvent(int32_t eventId) override;
        void FinishEvent(ITimedEvent* timedEvent) override;
        bool HasChoosableDifficulty(int32_t eventId) const override;
        bool HasChosenDifficulty(int32_t eventId) const override;
        Map::MapDifficulty GetChosenDifficulty(int32_t eventId) const override;

        std::string Key() const override;
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        void Load() override;
        void Save() override;
        void OnLoadSuccessful(std::shared_ptr<TimedEventsData> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<TimedEventsData> OnSave() override;

        // One scheduling pass: finish what is over, then start at most one due event.
        virtual void DoUpdate();

    protected:
        virtual void StartTimedEvent(std::unique_ptr<TimedGameEvent> timedEvent, Engine::DateTime scheduleTime);

    private:
        struct TimedEvent
        {
            const TimedEventSetting* Setting = nullptr;
            Conditions::ConditionInstances Condition;
        };

        std::shared_ptr<TimedGameEvent> FindActive(int32_t eventId) const;
        // Null (with an error naming the event) when the setting has no game definition.
        std::unique_ptr<TimedGameEvent> CreateEvent(std::shared_ptr<TimedEventData> data,
                                                    const TimedEventSetting& setting);
        // The settings whose condition holds and that are not active, in collection order.
        std::vector<const TimedEventSetting*> EventsToSchedule() const;
        void ProcessFinishingEvents();
        void Finish(const std::shared_ptr<TimedGameEvent>& timedEvent);
        Engine::Task<> EnterEventAsync(std::shared_ptr<TimedGameEvent> timedEvent);
        void KeepUnreadableModeRecord(const TimedEventData& data, const std::string& error);
        Engine::DateTime Now() const;

        // In the order they started; shared so an open popup keeps its event.
        std::vector<std::shared_ptr<TimedGameEvent>> m_ActiveEvents;
        std::shared_ptr<DefaultTimedEventsSettingsCollection> m_Settings;
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        Korvel::Framework::Persistence::IPersistentService* m_PersistentService = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        std::vector<TimedEvent> m_Events;
        float m_LastRefreshed = 0;
    };
} // namespace Scripts::Runtime::TimedEvents
