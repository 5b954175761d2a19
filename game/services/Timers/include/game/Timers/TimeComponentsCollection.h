/*
 * Defines the saved form of the timers: one plain record for each timer, a wrapper holding the
 * list, and a reflection description of both.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Timers
{
    // One saved timer. UniqueId is written for readers of the save; loading hashes Id again.
    struct TimeComponentData
    {
        using Date = Korvel::Framework::Core::Serialization::SerializableDateTime;
        std::string Id;
        int32_t UniqueId = 0;
        // Absolute moments rather than remaining spans, so time spent with the game closed counts.
        Date ExpireIn;
        Date LastRefreshed;
        Date StartedTime;
        Date PausedTime;
        bool Paused = false;
    };

    // The timers manager's saved record.
    struct TimeComponentsCollection
    {
        std::vector<TimeComponentData> TimeComponents;
    };
} // namespace Scripts::Runtime::Timers

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Timers::TimeComponentData>()
{
    using T = Scripts::Runtime::Timers::TimeComponentData;
    // The strings name the fields in the record, apart from the C++ members. A new member needs a
    // line here too, and must be handled in the manager's ToData and CreateTimerFromData.
    return Record<T>("TimeComponentData")
        .Field("Id", &T::Id)
        .Field("UniqueId", &T::UniqueId)
        .Field("ExpireIn", &T::ExpireIn)
        .Field("LastRefreshed", &T::LastRefreshed)
        .Field("StartedTime", &T::StartedTime)
        .Field("PausedTime", &T::PausedTime)
        .Field("Paused", &T::Paused);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Timers::TimeComponentsCollection>()
{
    using T = Scripts::Runtime::Timers::TimeComponentsCollection;
    return Record<T>("TimeComponentsCollection").Field("TimeComponents", &T::TimeComponents);
}
