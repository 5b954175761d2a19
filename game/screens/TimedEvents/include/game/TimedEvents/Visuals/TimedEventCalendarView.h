#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEventsSystem;
    class TimedEventSetting;

    // The events around the running one: the active event with its graphic and time left, the
    // one before and the next with the time until it starts. Each part may be absent.
    class TimedEventCalendarView
        : public Engine::Behaviour<TimedEventCalendarView, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventCalendarView, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::UI::Text> ActiveName;
        Engine::ObjectRef<Engine::UI::Text> ActiveRemaining;
        Engine::ObjectRef<Engine::Transform> ActiveGraphic;
        Engine::ObjectRef<Engine::UI::Text> PreviousName;
        Engine::ObjectRef<Engine::UI::Text> NextName;
        Engine::ObjectRef<Engine::UI::Text> NextStart;

        // Takes the timed events system and the clock.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Refresh();

    private:
        Engine::Transient<ITimedEventsSystem*> m_System;
        Engine::Transient<const Korvel::Framework::Core::ITimeService*> m_Time;
    };
} // namespace Scripts::Runtime::TimedEvents
