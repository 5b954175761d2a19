#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/ui/Text.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/TimedEvents/ITimedEventsSystem.h"
#include "game/TimedEvents/Visuals/CalendarItemView.h"

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::TimedEvents
{
    // The calendar beside the running event: that event with its graphic and the days it has
    // left, the event before it, and the next one with the day and date it starts. Shown only
    // while an event runs.
    class TimedEventCalendarView
        : public Engine::Behaviour<TimedEventCalendarView, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventCalendarView, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        static constexpr const char* WeekdayTermPrefix = "DateTime/";

        Engine::ObjectRef<Engine::Transform> ActivePrefabParent;
        Engine::ObjectRef<CalendarItemView> Active;
        Engine::ObjectRef<CalendarItemView> Previous;
        Engine::ObjectRef<CalendarItemView> Next;
        Engine::ObjectRef<Engine::UI::Text> ActiveTimer;
        Engine::ObjectRef<Engine::UI::Text> NextTimer;
        // A format text with one placeholder: the whole days left.
        Korvel::Framework::Localization::LocalizedTermId DaysRemainingTerm;

        // Takes the timed events system and the clock.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Refresh();

    private:
        Engine::Transient<ITimedEventsSystem*> m_EventSystem;
        Engine::Transient<const Korvel::Framework::Core::ITimeService*> m_TimeService;
        Engine::Transient<TimedEventCalendar> m_Calendar;
    };
} // namespace Scripts::Runtime::TimedEvents
