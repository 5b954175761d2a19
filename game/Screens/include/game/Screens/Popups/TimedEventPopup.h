/*
 * Adds nothing to DataPopup beyond fixing its data type to a timed event pointer.
 */
#pragma once

#include "game/Screens/Popups/DataPopup.h"

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Shows a timed event.
    class TimedEventPopup : public DataPopup<TimedEventPopup, TimedEvents::ITimedEvent*>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
