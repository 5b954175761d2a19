/*
 * Pairs the type names of backend notifications with the records their payloads are read into. A
 * handler picks the record by NotificationItem::Type and calls PayloadAs with it, which uses the
 * description at the end of this header to map JSON keys to members. Nothing here ties a name to
 * its record in code, so choosing the matching one is up to the handler.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/Required.h"

#include <cstdint>
#include <string>
#include <vector>

// The payload records of the notification types, read from a NotificationItem's payload.
namespace Scripts::Runtime::Backend
{
    namespace NotificationTypes
    {
        // These are plain character pointers: compare them with a std::string such as
        // NotificationItem::Type, since == between two pointers compares addresses and not text.
        // Spaces and capitals count.
        inline constexpr const char* ResourceReceived = "Resource Received";
        inline constexpr const char* CompetitionFinished = "Competition Finished";
        // Success and failure share one payload record, so only the notification's type tells them
        // apart.
        inline constexpr const char* RequestSuccess = "Request Success";
        inline constexpr const char* RequestFailure = "Request Failure";
        inline constexpr const char* PlayerDetailsUpdated = "Player Details Updated";
        inline constexpr const char* FeatureFlagsUpdated = "Feature Flags Updated";
    } // namespace NotificationTypes

    // "Resource Received"; a payload without either key is no gift.
    struct NotificationPayloadResourceReceived
    {
        // A currency name.
        std::string Type;
        int32_t Amount = 0;
    };

    // One entry of a competition's rewards; unlike a received resource, it names its resource
    // under "resource" and not "type".
    struct NotificationPayloadCompetitionReward
    {
        std::string Resource;
        int32_t Amount = 0;
    };

    // "Competition Finished".
    struct NotificationPayloadCompetitionRewardsReceived
    {
        std::string CompetitionId;
        int32_t PlayerPosition = 0;
        int32_t PlayerScore = 0;
        std::vector<NotificationPayloadCompetitionReward> Rewards;
    };

    // "Request Success" and "Request Failure": the answered event's correlation id.
    struct NotificationPayloadRequestResponse
    {
        std::string RequestId;
    };

    // "Player Details Updated".
    struct NotificationPayloadPlayerDetailsUpdated
    {
        std::string Name;
    };

    // One switch inside a flags update, holding the flag's new state and not a toggle.
    struct PayloadFeatureFlag
    {
        std::string Name;
        bool Value = false;
    };

    // "Feature Flags Updated".
    struct NotificationPayloadFeatureFlagsUpdated
    {
        std::vector<PayloadFeatureFlag> Flags;
    };
} // namespace Scripts::Runtime::Backend

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::NotificationPayloadResourceReceived>()
{
    using T = Scripts::Runtime::Backend::NotificationPayloadResourceReceived;
    // Both keys are marked required, so PayloadAs throws FormatError for {"type":"gold"} instead
    // of passing on a gift whose amount was never sent. With plain fields the missing key would go
    // unreported.
    return RecordWithRequired<T>("NotificationPayloadResourceReceived")
        .Required("Type", &T::Type, "type")
        .Required("Amount", &T::Amount, "amount");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::NotificationPayloadCompetitionReward>()
{
    using T = Scripts::Runtime::Backend::NotificationPayloadCompetitionReward;
    return Record<T>("NotificationPayloadCompetitionReward")
        .Field("Resource", &T::Resource, "resource")
        .Field("Amount", &T::Amount, "amount");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::NotificationPayloadCompetitionRewardsReceived>()
{
    using T = Scripts::Runtime::Backend::NotificationPayloadCompetitionRewardsReceived;
    // The JSON keys "position" and "score" are shorter than the member names, and no key is marked
    // required, so a missing one is not reported as an error.
    return Record<T>("NotificationPayloadCompetitionRewardsReceived")
        .Field("CompetitionId", &T::CompetitionId, "competitionId")
        .Field("PlayerPosition", &T::PlayerPosition, "position")
        .Field("PlayerScore", &T::PlayerScore, "score")
        .Field("Rewards", &T::Rewards, "rewards");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::NotificationPayloadRequestResponse>()
{
    using T = Scripts::Runtime::Backend::NotificationPayloadRequestResponse;
    // The member's name differs from its key: the value comes from "correlationId", and a
    // "requestId" key would not fill it.
    return Record<T>("NotificationPayloadRequestResponse").Field("RequestId", &T::RequestId, "correlationId");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::NotificationPayloadPlayerDetailsUpdated>()
{
    using T = Scripts::Runtime::Backend::NotificationPayloadPlayerDetailsUpdated;
    return Record<T>("NotificationPayloadPlayerDetailsUpdated").Field("Name", &T::Name, "name");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PayloadFeatureFlag>()
{
    using T = Scripts::Runtime::Backend::PayloadFeatureFlag;
    return Record<T>("PayloadFeatureFlag").Field("Name", &T::Name, "name").Field("Value", &T::Value, "value");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::NotificationPayloadFeatureFlagsUpdated>()
{
    using T = Scripts::Runtime::Backend::NotificationPayloadFeatureFlagsUpdated;
    // A payload looks like {"flags":[{"name":"a","value":true}]}, so one notification can carry
    // several switches.
    return Record<T>("NotificationPayloadFeatureFlagsUpdated").Field("Flags", &T::Flags, "flags");
}
