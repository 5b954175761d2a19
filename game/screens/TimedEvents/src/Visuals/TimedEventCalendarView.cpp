#include "game/TimedEvents/Visuals/TimedEventCalendarView.h"

#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/ITimeService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/TimedEvents/ITimedEventsSystem.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <string>

namespace Scripts::Runtime::TimedEvents
{
    namespace
    {
        void SetLabel(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (Engine::UI::Text* label = text.Get())
                label->SetText(value);
        }
    } // namespace

    void TimedEventCalendarView::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_System = context.ServiceLocator().Get<ITimedEventsSystem>();
        *m_Time = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
    }

    void TimedEventCalendarView::Refresh()
    {
        ITimedEventsSystem* system = *m_System;
        if (system == nullptr)
            return;
        const std::vector<ITimedEvent*> active = system->ActiveEvents();
        const TimedEventCalendar calendar = system->GetCalendar(active.empty() ? nullptr : active.front());
        using Korvel::Framework::Core::Helpers::DateTimeHelper;
        SetLabel(ActiveName, calendar.Active != nullptr ? calendar.Active->EventName() : std::string());
        SetLabel(ActiveRemaining, calendar.Active != nullptr ? DateTimeHelper::FormatTimeIntervalCountdown(
                                                                   calendar.Active->TimeRemaining(), true, false)
                                                             : std::string());
        if (calendar.Active != nullptr && calendar.Active->EventVisual() != nullptr)
            calendar.Active->EventVisual()->UpdateEventGraphic(ActiveGraphic.Get());
        SetLabel(PreviousName, calendar.Previous != nullptr ? calendar.Previous->EventName() : std::string());
        SetLabel(NextName, calendar.Next != nullptr ? calendar.Next->EventName() : std::string());
        std::string nextStart;
        if (calendar.Next != nullptr && calendar.Next->Schedule != nullptr && *m_Time != nullptr)
        {
            const Engine::DateTime now = (*m_Time)->Now();
            nextStart = DateTimeHelper::FormatTimeIntervalCountdown(
                calendar.Next->Schedule->GetClosestScheduleTime(*calendar.Next, now) - now, true, false);
        }
        SetLabel(NextStart, nextStart);
    }
} // namespace Scripts::Runtime::TimedEvents
