#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Settings/MapType.h"
#include "game/TimedEvents/ITimedEvent.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    class TimedEventSetting;

    // The calendar around the active event; any entry may be empty.
    struct TimedEventCalendar
    {
        ITimedEvent* Active = nullptr;
        const TimedEventSetting* ActiveSetting = nullptr;
        const TimedEventSetting* Previous = nullptr;
        const TimedEventSetting* Next = nullptr;
    };

    // The limited-time events: which run, their calendar, entering one and the difficulty
    // chosen for one.
    class ITimedEventsSystem : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ITimedEventsSystem, Korvel::Framework::Core::IService);

        // After an event has started and been saved.
        Engine::Event<ITimedEvent*> OnEventStart;
        // After an event has finished and been saved.
        Engine::Event<ITimedEvent*> OnEventFinished;
        // When the player enters an active event, before its popup opens.
        Engine::Event<ITimedEvent*> OnEventEnter;
        // When the player leaves the event's popup.
        Engine::Event<ITimedEvent*> OnEventExit;

        // A new list of the active events, in the order they started.
        virtual std::vector<ITimedEvent*> ActiveEvents() const = 0;
        // The setting with the id, or null.
        virtual const TimedEventSetting* GetSettings(int32_t) const { return nullptr; }
        virtual TimedEventCalendar GetCalendar(ITimedEvent* activeEvent) const
        {
            return TimedEventCalendar{activeEvent, nullptr, nullptr, nullptr};
        }
        // The player enters the active event of the id; an inactive id is ignored.
        virtual void EnterEvent(int32_t) {}
        // Ends the active event now, as if its time were up; an inactive one is ignored.
        virtual void FinishEvent(ITimedEvent*) {}
        virtual bool HasChoosableDifficulty(int32_t) const { return false; }
        virtual bool HasChosenDifficulty(int32_t) const { return false; }
        // Undefined until the player has chosen one for the active event.
        virtual Scripts::Runtime::Map::MapDifficulty GetChosenDifficulty(int32_t) const
        {
            return Scripts::Runtime::Map::MapDifficulty::Undefined;
        }
    };
} // namespace Scripts::Runtime::TimedEvents
