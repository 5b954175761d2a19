/*
 * Opens a time window in ISO weeks whose number fits a modulo rule, beginning at a set weekday and
 * time and lasting a set length. TryToSchedule moves the scheduler between waiting and running and
 * must be called repeatedly, as nothing else changes that state. GetClosestScheduleTime works out
 * the next start on its own, without touching the running state.
 */
#include "game/Challenges/Schedulers/WeekInConstantIntervalTimeScheduler.h"

#include "framework/Core/Helpers/DateTimeHelper.h"

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        // Monday 1 to Sunday 7.
        int32_t IsoWeekday(Engine::DayOfWeek day)
        {
            // Sunday becomes 7 so that it ends the week, and the difference of two weekdays stays
            // inside one ISO week.
            return day == Engine::DayOfWeek::Sunday ? 7 : static_cast<int32_t>(day);
        }

        int32_t IsoWeek(Engine::DateTime time)
        {
            return Korvel::Framework::Core::Helpers::DateTimeHelper::GetIso8601WeekOfYear(time);
        }

        // A modulo of a non-positive interval is no setting; such a scheduler never opens.
        bool Qualifies(int32_t week, int32_t interval, int32_t number)
        {
            // With interval 4 and number 1, weeks 1, 5 and 9 qualify. A number equal to or above
            // the interval can never match.
            return interval > 0 && week % interval == number;
        }
    } // namespace

    std::unique_ptr<ITimeScheduler> WeekInConstantIntervalTimeSchedulerSettings::GetScheduler() const
    {
        return std::make_unique<WeekInConstantIntervalTimeScheduler>(*this);
    }

    // Drops the time of day before adding the configured one, so the result depends on the date
    // alone.
    Engine::DateTime WeekInConstantIntervalTimeScheduler::AtStartTime(Engine::DateTime day) const
    {
        return day.Date().AddHours(m_Settings.Hour).AddMinutes(m_Settings.Minute).AddSeconds(m_Settings.Second);
    }

    // Returns whether the window is open after the call. While running, it checks just the end,
    // which is exclusive: at EndIn itself the window counts as expired. That call returns false,
    // and a new window can open on a later call at the earliest.
    bool WeekInConstantIntervalTimeScheduler::TryToSchedule(Engine::DateTime now)
    {
        if (m_Running)
        {
            m_Expired = now >= m_ScheduleDetails.EndIn;
            m_Running = !m_Expired;
            return m_Running;
        }
        if (!Qualifies(IsoWeek(now), m_Settings.WeekInterval, m_Settings.WeekNumber))
            return false;
        const int32_t d = IsoWeekday(now.DayOfWeek());
        const int32_t s = IsoWeekday(m_Settings.StartDay);
        // Moves from today to the start day of the same week. On Friday (5) with a Wednesday start
        // (3), s - d is -2, so start is two days back; with a length of 3 days the window is then
        // open until Saturday at the start time.
        const Engine::DateTime start = AtStartTime(now).AddDays(s - d);
        const Engine::TimeSpan length = m_Settings.Lenght.TimeSpan();
        if (d < s)
            return false;
        if (!(now < start + length))
            return false;
        // Covers the start day itself before the configured time, which the weekday test above
        // lets through.
        if (start > now)
            return false;
        m_Running = true;
        m_Expired = false;
        m_ScheduleDetails = {start, start + length, length};
        return true;
    }

    // The running flag changes in TryToSchedule alone, so between the end of the window and the
    // next such call the result can be negative.
    Engine::TimeSpan WeekInConstantIntervalTimeScheduler::GetRemainingTime(Engine::DateTime now) const
    {
        return m_Running ? m_ScheduleDetails.EndIn - now : Engine::TimeSpan();
    }

    Engine::DateTime WeekInConstantIntervalTimeScheduler::GetClosestScheduleTime(Engine::DateTime now)
    {
        // Calls less than 5 seconds apart share one result, so repeated queries do not repeat the
        // week search.
        if (m_ClosestSchedule.has_value())
        {
            const Engine::TimeSpan age = now - m_ClosestSchedule->first;
            if (age < Engine::TimeSpan::FromSeconds(5))
                return m_ClosestSchedule->second;
        }
        const int32_t interval = m_Settings.WeekInterval;
        const int32_t week = IsoWeek(now);
        // Days since the start day of this week; 0 or less means that it is today or still to
        // come, and a qualifying week then needs no search.
        const int32_t b = IsoWeekday(now.DayOfWeek()) - IsoWeekday(m_Settings.StartDay);
        int32_t k = 0;
        if (!(Qualifies(week, interval, m_Settings.WeekNumber) && b <= 0) && interval >= 1)
        {
            // The week count runs on past the year's last ISO week.
            for (int32_t ahead = 1; ahead <= interval; ++ahead)
                if ((week + ahead) % interval == m_Settings.WeekNumber)
                {
                    k = ahead;
                    break;
                }
        }
        // Goes k weeks ahead and back to the start day. On Friday of week 10 with a Monday start,
        // interval 4 and number 1, b is 4 and k is 3, since 13 % 4 = 1; 21 - 4 = 17 days ahead is
        // Monday of week 13.
        const Engine::DateTime result = AtStartTime(now.AddDays(7 * k - b));
        m_ClosestSchedule = {now, result};
        return result;
    }
} // namespace Scripts::Runtime::Challenges
