/*
 * Holds the account record and its designer defaults as plain data, and describes both to
 * reflection by pairing a field name with each member. A new record is zeros and empty strings;
 * PlayerDetailsService sets Level to 1 and copies DefaultUsername into Username when a load gives
 * no record.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Player
{
    // The saved account record ("Player_Account_Details").
    struct PlayerAccountDetailsData
    {
        int32_t Level = 0;
        int32_t Experience = 0;
        std::string Username;
        // AddScore clamps it between 0 and the last arena's TrophiesTo.
        int32_t Score = 0;
        // The chosen avatar's asset name; empty for none.
        std::string ProfileAvatar;
        std::string PlayerId;
    };

    // The account defaults, a designer asset.
    class PlayerDetailsSettings : public Engine::DataAssetOf<PlayerDetailsSettings>
    {
    public:
        std::string DefaultUsername;
    };
} // namespace Scripts::Runtime::Player

// A member added to the record needs a Field call here too, or reflection does not see it.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::PlayerAccountDetailsData>()
{
    using T = Scripts::Runtime::Player::PlayerAccountDetailsData;
    return Record<T>("PlayerAccountDetailsData")
        .Field("Level", &T::Level)
        .Field("Experience", &T::Experience)
        .Field("Username", &T::Username)
        .Field("Score", &T::Score)
        .Field("ProfileAvatar", &T::ProfileAvatar)
        .Field("PlayerId", &T::PlayerId);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::PlayerDetailsSettings>()
{
    using T = Scripts::Runtime::Player::PlayerDetailsSettings;
    return Record<T>("PlayerDetailsSettings").Field("DefaultUsername", &T::DefaultUsername);
}
