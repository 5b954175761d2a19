#pragma once

#include "game/TimedEvents/TimedEventsSystem.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // A running event of the id, with or without a choosable difficulty; everything else at
    // rest (no time left, no game).
    class FakeTimedEvent : public Scripts::Runtime::TimedEvents::ITimedEvent
    {
    public:
        explicit FakeTimedEvent(int32_t id, bool choosable = false) : EventIdNumber(id), Choosable(choosable) {}

        int32_t Id() const override { return EventIdNumber; }
        std::string EventName() const override { return {}; }
        std::string EventId() const override { return {}; }
        Engine::TimeSpan TimeRemaining() const override { return {}; }
        Engine::DateTime ScheduledIn() const override { return {}; }
        Engine::TimeSpan Lenght() const override { return {}; }
        bool Finished() const override { return false; }
        Scripts::Runtime::TimedEvents::ITimedEventVisual* EventVisual() const override { return nullptr; }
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
    };

    // The timed events the test lists as running, with the difficulty chosen for each event id
    // (Undefined for one not listed).
    class FakeTimedEvents final : public Scripts::Runtime::TimedEvents::ITimedEventsSystem
    {
    public:
        ENGINE_DECLARE_BASES(FakeTimedEvents, ITimedEventsSystem);

        std::vector<Scripts::Runtime::TimedEvents::ITimedEvent*> Active;
        std::map<int32_t, Scripts::Runtime::Map::MapDifficulty> Chosen;
        // The event ids whose difficulty the player picks.
        std::set<int32_t> Choosable;

        std::vector<Scripts::Runtime::TimedEvents::ITimedEvent*> ActiveEvents() const override { return Active; }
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
