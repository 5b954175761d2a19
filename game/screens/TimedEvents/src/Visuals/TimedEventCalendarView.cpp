/*
 * Fills a calendar with the previous, active and next timed event. Refresh asks the event system
 * for the calendar around the first running event, removes the old graphic, then writes the cards
 * and the two timers. Initialize must have run before; without an event system Refresh returns and
 * changes nothing.
 */
#include "game/TimedEvents/Visuals/TimedEventCalendarView.h"

#include "engine/core/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "framework/Core/ITimeService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    void TimedEventCalendarView::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_EventSystem = context.ServiceLocator().Get<ITimedEventsSystem>();
        *m_TimeService = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
    }

    void TimedEventCalendarView::Refresh()
    {
        ITimedEventsSystem* system = *m_EventSystem;
        if (system == nullptr)
            return;
        // With several events running, the first in the list anchors the calendar; with none, null
        // is passed.
        const std::vector<ITimedEvent*> running = system->ActiveEvents();
        *m_Calendar = system->GetCalendar(running.empty() ? nullptr : running.front());
        const TimedEventCalendar& calendar = *m_Calendar;
        // Children are destroyed from last to first so the remaining indexes stay valid: three
        // children go as 2, 1, 0. This has to happen before the active event adds its new graphic
        // below.
        if (Engine::Transform* parent = ActivePrefabParent.Get())
            for (size_t i = parent->ChildCount(); i > 0; --i)
                Engine::DestroyNow(parent->GetChild(i - 1)->Owner());
        // Used only to work out the next event's start.
        const Engine::DateTime now = *m_TimeService != nullptr ? (*m_TimeService)->Now() : Engine::DateTime();

        if (calendar.Active != nullptr)
        {
            if (calendar.Active->EventVisual() != nullptr)
                calendar.Active->EventVisual()->UpdateEventGraphic(ActivePrefabParent.Get());
            const TimedEventSetting* setting = system->GetSettings(calendar.Active->Id());
            if (CalendarItemView* item = Active.Get(); item != nullptr && setting != nullptr)
                item->SetEvent(*setting);
            if (Engine::UI::Text* timer = ActiveTimer.Get())
            {
                // Formatted without decimals, so 2.6 days left reads as 3.
                const std::string days = Engine::Text::Format("{0:f0}", {calendar.Active->TimeRemaining().TotalDays()});
                std::string text = DaysRemainingTerm.GetTranslation();
                // The 3 is the length of the placeholder. "{0} days left" becomes "3 days left"; a
                // translation without the placeholder is shown as it is.
                if (const size_t at = text.find("{0}"); at != std::string::npos)
                    text.replace(at, 3, days);
                timer->SetText(text);
            }
        }
        if (calendar.Previous != nullptr)
            if (CalendarItemView* item = Previous.Get())
                item->SetEvent(*calendar.Previous);
        if (calendar.Next != nullptr)
        {
            if (CalendarItemView* item = Next.Get())
                item->SetEvent(*calendar.Next);
            if (Engine::UI::Text* timer = NextTimer.Get(); timer != nullptr && calendar.Next->Schedule != nullptr)
            {
                // If the schedule says two days from now but the active event has three days left,
                // the check below moves the shown start to three days from now.
                Engine::DateTime start = calendar.Next->Schedule->GetClosestScheduleTime(*calendar.Next, now);
                // The next event cannot start while this one still runs.
                if (calendar.Active != nullptr && now + calendar.Active->TimeRemaining() > start)
                    start = now + calendar.Active->TimeRemaining();
                // The weekday is part of a translation key, so it is written in the invariant
                // culture, for example "Monday", whatever language the player uses. The
                // translation and the date below then follow the player's language and culture.
                const std::string weekday =
                    Korvel::Framework::Localization::LocalizedTermId(
                        WeekdayTermPrefix + start.ToString("dddd", Engine::Text::Culture::Invariant()))
                        .GetTranslation();
                timer->SetText(weekday + ", " + start.ToString("d", Engine::Text::Culture::Current()));
            }
        }
    }
} // namespace Scripts::Runtime::TimedEvents
