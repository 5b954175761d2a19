#pragma once

#include "game/TimedEvents/TimedEventsSystem.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // A running event of the id, with or without a choosable difficulty; its name, time left,
    // visual and end as the test sets them (none, no time, no visual, running), and no game.
    class FakeTimedEvent : public Scripts::Runtime::TimedEvents::ITimedEvent
    {
    public:
        explicit FakeTimedEvent(int32_t id, bool choosable = false) : EventIdNumber(id), Choosable(choosable) {}

        int32_t Id() const override { return EventIdNumber; }
        std::string EventName() const override { return Name; }
        std::string EventId() const override { return {}; }
        Engine::TimeSpan TimeRemaining() const override { return Remaining; }
        Engine::DateTime ScheduledIn() const override { return {}; }
        Engine::TimeSpan Lenght() const override { return {}; }
        bool Finished() const override { return IsFinished; }
        Scripts::Runtime::TimedEvents::ITimedEventVisual* EventVisual() const override { return Visual; }
        void StartEvent(Engine::DateTime) override {}
        void SetProgress(float) override {}
        void EventFinished() override {}
        bool HasChoosableDifficulty() const override { return Choosable; }
        bool HasChosenDifficulty() const override { return false; }
        Scripts::Runtime::Map::MapDifficulty ChosenDifficulty() const override
        {
            return Scripts::Runtime::Map::MapDifficulty::Undefined;
        }
        void SetChosenDifficulty(Scripts::Runtime::Map::MapDifficulty) override {}
        void OnUpdate() override {}

        int32_t EventIdNumber;
        bool Choosable;
        std::string Name;
        Engine::TimeSpan Remaining{};
        Scripts::Runtime::TimedEvents::ITimedEventVisual* Visual = nullptr;
        bool IsFinished = false;
    };

    // The timed events the test lists as running, with the difficulty chosen for each event id
    // (Undefined for one not listed), the settings by id and the calendar's other entries;
    // finishing an event takes it off the list.
    class FakeTimedEvents final : public Scripts::Runtime::TimedEvents::ITimedEventsSystem
    {
    public:
        ENGINE_DECLARE_BASES(FakeTimedEvents, ITimedEventsSystem);

        std::vector<Scripts::Runtime::TimedEvents::ITimedEvent*> Active;
        std::map<int32_t, Scripts::Runtime::Map::MapDifficulty> Chosen;
        // The event ids whose difficulty the player picks.
        std::set<int32_t> Choosable;
        std::map<int32_t, const Scripts::Runtime::TimedEvents::TimedEventSetting*> Settings;
        const Scripts::Runtime::TimedEvents::TimedEventSetting* Previous = nullptr;
        const Scripts::Runtime::TimedEvents::TimedEventSetting* Next = nullptr;
        std::vector<int32_t> Entered;
        std::vector<Scripts::Runtime::TimedEvents::ITimedEvent*> Finished;

        std::vector<Scripts::Runtime::TimedEvents::ITimedEvent*> ActiveEvents() const override { return Active; }
        const Scripts::Runtime::TimedEvents::TimedEventSetting* GetSettings(int32_t eventId) const override
        {
            auto found = Settings.find(eventId);
            return found != Settings.end() ? found->second : nullptr;
        }
        Scripts::Runtime::TimedEvents::TimedEventCalendar GetCalendar(
            Scripts::Runtime::TimedEvents::ITimedEvent* activeEvent) const override
        {
            if (activeEvent == nullptr)
                return {};
            return {activeEvent, GetSettings(activeEvent->Id()), Previous, Next};
        }
        void EnterEvent(int32_t eventId) override { Entered.push_back(eventId); }
        void FinishEvent(Scripts::Runtime::TimedEvents::ITimedEvent* timedEvent) override
        {
            std::erase(Active, timedEvent);
            Finished.push_back(timedEvent);
        }
        bool HasChoosableDifficulty(int32_t eventId) const override { return Choosable.count(eventId) > 0; }
        bool HasChosenDifficulty(int32_t eventId) const override
        {
            return GetChosenDifficulty(eventId) != Scripts::Runtime::Map::MapDifficulty::Undefined;
        }
        Scripts::Runtime::Map::MapDifficulty GetChosenDifficulty(int32_t eventId) const override
        {
            auto found = Chosen.find(eventId);
            return found != Chosen.end() ? found->second : Scripts::Runtime::Map::MapDifficulty::Undefined;
        }
    };
} // namespace Scripts::Testing
