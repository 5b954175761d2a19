#pragma once

#include "engine/core/Event.h"
#include "framework/Screens/ScreenWidget.h"

namespace Scripts::Runtime::TimedEvents
{
    // The base of every mode's detail panel in the event popup: it tells the popup to play.
    class EventVisualPrefab : public Engine::Behaviour<EventVisualPrefab, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        Engine::Transient<Engine::Event<>> OnClick;

        void TriggerClick() { OnClick->Invoke(); }
    };
} // namespace Scripts::Runtime::TimedEvents
