#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "game/Settings/MapType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    // The saved state of one running event.
    struct TimedEventData
    {
        int32_t Id = 0;
        // The start the schedule gave when the event began.
        Korvel::Framework::Core::Serialization::SerializableDateTime ScheduledIn;
        // As the game mode reports it, 0 to 1.
        float Progress = 0;
        // The game mode's own record as JSON text; empty until the mode first saves.
        std::string EventData;
        Map::MapDifficulty ChoosableDifficulty = Map::MapDifficulty::Undefined;
    };

    // The timed events' saved record: one entry per active event.
    struct TimedEventsData
    {
        std::vector<TimedEventData> Events;
    };
} // namespace Scripts::Runtime::TimedEvents

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::TimedEventData>()
{
    using T = Scripts::Runtime::TimedEvents::TimedEventData;
    return Record<T>("TimedEventData")
        .Field("Id", &T::Id)
        .Field("ScheduledIn", &T::ScheduledIn)
        .Field("Progress", &T::Progress)
        .Field("EventData", &T::EventData)
        .Field("ChoosableDifficulty", &T::ChoosableDifficulty);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::TimedEventsData>()
{
    using T = Scripts::Runtime::TimedEvents::TimedEventsData;
    return Record<T>("TimedEventsData").Field("Events", &T::Events);
}
