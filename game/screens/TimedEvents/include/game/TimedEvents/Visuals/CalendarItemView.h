#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericImagePanel.h"

namespace Scripts::Runtime::TimedEvents
{
    class TimedEventSetting;

    // One entry of the calendar: an event's name, description and icon, the currencies its shops
    // sell for, and whether it restricts the player's movement.
    class CalendarItemView : public Engine::Behaviour<CalendarItemView>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Name;
        Engine::ObjectRef<Engine::UI::Text> Description;
        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<Korvel::Framework::Components::Panels::GenericImagePanel> EventCurrency;
        Engine::ObjectRef<Engine::SceneObject> EventCurrencyLabel;
        Engine::ObjectRef<Engine::SceneObject> MovementRestrictedPanel;

        void SetEvent(const TimedEventSetting& setting);
    };
} // namespace Scripts::Runtime::TimedEvents
