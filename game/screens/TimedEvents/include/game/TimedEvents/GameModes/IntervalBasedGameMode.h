#pragma once

#include "engine/text/TimeSpan.h"
#include "game/TimedEvents/GameModes/EventGameBase.h"

#include <cstdint>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // Moves a mode on by one interval (the interval panels' "next day").
    class IIntervalEventMode
    {
    public:
        virtual ~IIntervalEventMode() = default;
        virtual void CompleteInterval() = 0;
    };

    // A mode whose event is cut into equal intervals counted from the event's start. The clock
    // moves the mode forward with time, never back and never past the last interval; other
    // means may move it further on.
    class IntervalBasedGameMode : public EventGameBase
    {
    public:
        virtual int32_t CurrentInterval() const = 0;
        virtual int32_t IntervalCount() const = 0;
        virtual void AdvanceInterval(int32_t count) = 0;

        // What is left of the current interval, as of the last update.
        Engine::TimeSpan IntervalRemaining;

        void SetTimeService(const Korvel::Framework::Core::ITimeService* timeService) { m_TimeService = timeService; }
        // The event's length cut into that many equal parts; zero for no parts.
        static Engine::TimeSpan GetInterval(const ITimedEvent& timedEvent, int32_t intervalCount);
        // The interval clock.
        void OnUpdate() override;

    protected:
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
