/*
 * Counts down to a fixed end time and calls one callback when it has passed. The Add methods build
 * up a duration in m_time, TimerStart turns it into m_finishDateTime, and Update compares that
 * with the clock each time it runs. Pause turns the end time back into a remaining duration for
 * Resume to use.
 */
#include "framework/Components/CountdownTimerScript.h"

#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/ITimeService.h"

#include <cmath>

namespace Korvel::Framework::Components
{
    Engine::DateTime CountdownTimerScript::UtcNow() const
    {
        return m_TimeService != nullptr ? m_TimeService->UtcNow() : Engine::DateTime::UtcNow();
    }

    void CountdownTimerScript::TimerStart()
    {
        m_finishDateTime = UtcNow() + m_time;
        m_running = true;
    }

    void CountdownTimerScript::TimerStop()
    {
        m_running = false;
        m_time = Engine::TimeSpan();
    }

    void CountdownTimerScript::Pause()
    {
        if (!m_running)
            return;
        m_running = false;
        m_Paused = true;
        m_time = m_finishDateTime - UtcNow();
    }

    void CountdownTimerScript::Resume()
    {
        if (!m_Paused || m_running)
            return;
        m_Paused = false;
        m_finishDateTime = UtcNow() + m_time;
        m_running = true;
    }

    CountdownTimerScript* CountdownTimerScript::AddCallback(std::function<void()> callback)
    {
        m_finishedCallaback = std::move(callback);
        return this;
    }

    CountdownTimerScript* CountdownTimerScript::AddSeconds(double seconds)
    {
        // Only the stored duration grows; an end time already set by TimerStart stays as it is.
        m_time = m_time + Engine::TimeSpan::FromSeconds(seconds);
        return this;
    }

    CountdownTimerScript* CountdownTimerScript::AddMinutes(double minutes)
    {
        return AddSeconds(minutes * 60.0);
    }

    void CountdownTimerScript::Update()
    {
        if (!m_running)
            return;
        const Engine::DateTime now = UtcNow();
        if (m_finishDateTime < now)
        {
            // Cleared before the callback, so the callback can call TimerStart and leave the timer
            // running.
            m_running = false;
            if (m_finishedCallaback)
                m_finishedCallaback();
            return;
        }
        if (auto* label = Label.Get())
        {
            // Whole seconds are rounded down: 2.9 s left shows as 2.
            const double seconds = std::floor((m_finishDateTime - now).TotalSeconds());
            label->SetText(Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(static_cast<float>(seconds)));
        }
    }
} // namespace Korvel::Framework::Components
