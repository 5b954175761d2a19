/*
 * Holds the records exchanged with the backend at sign-in and session start, and describes each
 * one for the reflection layer. Each description pairs a field with the key it has in the message
 * body, so a C++ field can be renamed without changing what is sent or read.
 */
#pragma once

#include "engine/reflect/Describe.h"

#include <string>

namespace Scripts::Runtime::Backend
{
    // The sign-in request.
    struct PostAuthInputData
    {
        std::string DeviceId;
    };

    struct PostAuthResponseData
    {
        std::string IdentityToken;
        // A date-time text, read leniently as universal time.
        std::string ExpiresAt;
        std::string PlayerId;
    };

    // The session request.
    struct PostSessionStartData
    {
        std::string Version;
        std::string AdvertisingId;
        // The player's cloud-save record.
        std::string DataId;
        // The player id analytics uses.
        std::string KorvId;
    };

    // No fields: a present record means the route answered with a body.
    struct SessionStartResponseData
    {
    };
} // namespace Scripts::Runtime::Backend

// The descriptions return auto, so their bodies must be visible wherever they are used; that is
// why they stay in the header with the records.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostAuthInputData>()
{
    using T = Scripts::Runtime::Backend::PostAuthInputData;
    return Record<T>("PostAuthInputData").Field("DeviceId", &T::DeviceId, "deviceId");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostAuthResponseData>()
{
    using T = Scripts::Runtime::Backend::PostAuthResponseData;
    // The token's key is shorter than its field name, so the two must not be assumed to match.
    return Record<T>("PostAuthResponseData")
        .Field("IdentityToken", &T::IdentityToken, "token")
        .Field("ExpiresAt", &T::ExpiresAt, "expiresAt")
        .Field("PlayerId", &T::PlayerId, "playerId");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostSessionStartData>()
{
    using T = Scripts::Runtime::Backend::PostSessionStartData;
    return Record<T>("PostSessionStartData")
        .Field("Version", &T::Version, "appVersion")
        .Field("AdvertisingId", &T::AdvertisingId, "advertisingId")
        .Field("DataId", &T::DataId, "dataId")
        .Field("KorvId", &T::KorvId, "korvId");
}

// Even a record without fields needs a description to be handled like the others.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::SessionStartResponseData>()
{
    using T = Scripts::Runtime::Backend::SessionStartResponseData;
    return Record<T>("SessionStartResponseData");
}
