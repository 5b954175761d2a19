#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Shows a timed event.
    class TimedEventPopup : public Korvel::Framework::Screens::ScreenView<TimedEventPopup, TimedEvents::ITimedEvent*>
    {
    public:
        TimedEvents::ITimedEvent* Event() const { return m_Event; }

    protected:
        Engine::Task<> OnSetupBeforeShow(TimedEvents::ITimedEvent* timedEvent) override
        {
            m_Event = timedEvent;
            co_return;
        }

    private:
        TimedEvents::ITimedEvent* m_Event = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Popups
