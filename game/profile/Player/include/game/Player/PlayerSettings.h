#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"

#include <cstdint>

namespace Scripts::Runtime::Player
{
    // The battle choices of the player settings.
    struct GameSettings
    {
        // The battle speed step.
        uint8_t GameSpeed = 1;
        bool AutoFight = false;
    };

    // The player's own choices ("PlayerSettings"), kept on the device only: the cloud-backed
    // storage never mirrors them.
    struct PlayerSettings : public Korvel::Framework::Persistence::IPersistentData
    {
        bool MusicOff = false;
        bool SoundOff = false;
        // The frame rate is capped (30 instead of 60).
        bool CappedMode = false;
        // The player agreed to data processing (the stored name is spelled so).
        bool GDPRAggreed = false;
        Scripts::Runtime::Player::GameSettings GameSettings;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }
    };
} // namespace Scripts::Runtime::Player

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::GameSettings>()
{
    using T = Scripts::Runtime::Player::GameSettings;
    return Record<T>("GameSettings").Field("GameSpeed", &T::GameSpeed).Field("AutoFight", &T::AutoFight);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::PlayerSettings>()
{
    using T = Scripts::Runtime::Player::PlayerSettings;
    return Record<T>("PlayerSettings")
        .Field("MusicOff", &T::MusicOff)
        .Field("SoundOff", &T::SoundOff)
        .Field("CappedMode", &T::CappedMode)
        .Field("GDPRAggreed", &T::GDPRAggreed)
        .Field("GameSettings", &T::GameSettings);
}
