#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"

#include <functional>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Korvel::Framework::Components
{
    // Counts a duration down on a label against the wall clock (UTC, read through the time
    // service), independent of the game's time scale, and calls back once at the end.
    class CountdownTimerScript final : public Engine::Behaviour<CountdownTimerScript>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Label;

        // The clock the countdown reads; without one, the device's clock.
        void SetTimeService(const Core::ITimeService* timeService) { m_TimeService = timeService; }

        void TimerStart();
        void TimerStop();
        void Pause();
        // Only after a pause and while stopped: a second Resume, or one while running,
        // would otherwise restart from the time left at an old pause.
        void Resume();
        CountdownTimerScript* AddCallback(std::function<void()> callback);
        CountdownTimerScript* AddSeconds(double seconds);
        CountdownTimerScript* AddMinutes(double minutes);

        bool IsRunning() const { return m_running; }
        bool IsPaused() const { return m_Paused; }
        Engine::TimeSpan Remaining() const { return m_time; }

    protected:
        void Update() override;

    private:
        Engine::DateTime UtcNow() const;

        const Core::ITimeService* m_TimeService = nullptr;
        Engine::DateTime m_finishDateTime;
        std::function<void()> m_finishedCallaback;
        Engine::TimeSpan m_time;
        bool m_running = false;
        bool m_Paused = false;
    };
} // namespace Korvel::Framework::Components
