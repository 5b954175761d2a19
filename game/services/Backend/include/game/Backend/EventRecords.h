#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Backend
{
    struct EventItem
    {
        // A new random GUID per event, lower-case text.
        std::string Id;
        std::string Type;
        // UTC "yyyy-MM-ddTHH:mm:ss.fffZ" of queuing.
        std::string Timestamp;
        // The event's payload record.
        Engine::Reflect::Json::Any Payload;
        // Not set by the game: always null.
        Engine::Reflect::Json::Any CorrelationId;
    };

    struct PostEventsRequestData
    {
        // One batch, oldest first.
        std::vector<EventItem> Events;
    };
} // namespace Scripts::Runtime::Backend

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::EventItem>()
{
    using T = Scripts::Runtime::Backend::EventItem;
    return Record<T>("EventItem")
        .Field("Id", &T::Id, "id")
        .Field("Type", &T::Type, "type")
        .Field("Timestamp", &T::Timestamp, "timestamp")
        .Field("Payload", &T::Payload, "payload")
        .Field("CorrelationId", &T::CorrelationId, "correlationId");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostEventsRequestData>()
{
    using T = Scripts::Runtime::Backend::PostEventsRequestData;
    return Record<T>("PostEventsRequestData").Field("Events", &T::Events, "events");
}
