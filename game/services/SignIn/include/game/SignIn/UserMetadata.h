#pragma once

#include "game/SignIn/SignInServices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Game::User::Metadata
{
    // The ids one device and account went by at a moment.
    struct UserMetadata
    {
        int64_t Timestamp = 0;
        std::string KorvId;
        std::string DataId;
        std::string DeviceId;
        std::string UserId;
        std::string AdId;
    };

    // A push or messaging token of a device.
    struct UserTokenPair
    {
        UserTokenPair() = default;
        // Stamped with the current UTC time, in Unix seconds; keyed by the device id.
        UserTokenPair(Scripts::Runtime::SignIn::ETokenType type, std::string token, std::string deviceId);

        // Unix seconds.
        int64_t Timestamp = 0;
        std::string TKey;
        std::string TValue;
        Scripts::Runtime::SignIn::ETokenType TType = Scripts::Runtime::SignIn::ETokenType::None;
    };

    struct UserMetadataCollection
    {
        std::vector<UserMetadata> Ids;
        std::vector<UserTokenPair> Tokens;
    };
} // namespace Korvel::Game::User::Metadata
