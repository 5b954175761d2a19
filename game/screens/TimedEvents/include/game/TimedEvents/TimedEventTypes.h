#pragma once

namespace Scripts::Runtime::TimedEvents
{
    // Files the event schedules under their class names, so event settings name them in "$type".
    void RegisterTimedEventTypes();
} // namespace Scripts::Runtime::TimedEvents
