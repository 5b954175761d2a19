#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/NamedJson.h"
#include "engine/reflect/Required.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Backend
{
    struct NotificationItem
    {
        // Echoed in the acknowledgement.
        std::string Id;
        std::string Type;
        std::string Timestamp;
        // Kept as it came until the handler reads it as the record of its type.
        Engine::Reflect::Json::Any Payload;

        // The payload as the record of its type; FormatError when it is not one, or when it
        // lacks a key the record's description marks required.
        template <typename T> T PayloadAs() const { return Engine::Reflect::NamedFromValueChecked<T>(Payload); }
    };

    struct PostNotificationsResponseData
    {
        // In the order the backend sends them.
        std::vector<NotificationItem> Notifications;
    };

    struct NotificationAcknowledgeItem
    {
        std::string Id;
    };

    struct PostNotificationsAcknowledgeRequestData
    {
        std::vector<NotificationAcknowledgeItem> Notifications;
    };
} // namespace Scripts::Runtime::Backend

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::NotificationItem>()
{
    using T = Scripts::Runtime::Backend::NotificationItem;
    return Record<T>("NotificationItem")
        .Field("Id", &T::Id, "id")
        .Field("Type", &T::Type, "type")
        .Field("Timestamp", &T::Timestamp, "timestamp")
        .Field("Payload", &T::Payload, "payload");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostNotificationsResponseData>()
{
    using T = Scripts::Runtime::Backend::PostNotificationsResponseData;
    return Record<T>("PostNotificationsResponseData").Field("Notifications", &T::Notifications, "notifications");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::NotificationAcknowledgeItem>()
{
    using T = Scripts::Runtime::Backend::NotificationAcknowledgeItem;
    return Record<T>("NotificationAcknowledgeItem").Field("Id", &T::Id, "id");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostNotificationsAcknowledgeRequestData>()
{
    using T = Scripts::Runtime::Backend::PostNotificationsAcknowledgeRequestData;
    return Record<T>("PostNotificationsAcknowledgeRequestData")
        .Field("Notifications", &T::Notifications, "notifications");
}
