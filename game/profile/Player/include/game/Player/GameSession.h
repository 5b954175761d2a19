#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"

#include <cstdint>

namespace Scripts::Runtime::Player
{
    // The saved session record ("Player_Session_Details"). A new record has its dates at 0 ticks;
    // the session service fills them in.
    struct GameSession
    {
        using Date = Korvel::Framework::Core::Serialization::SerializableDateTime;

        // Sessions started after the first.
        int32_t SessionNumber = 0;
        // When the application last paused or quit.
        Date LastSessionEnded;
        // When the free heals were last refilled.
        Date LastRefill;
        // Free army heals left (the stored name is spelled so).
        int32_t FreeRefils = 0;
        Date AppInstallDate;
    };
} // namespace Scripts::Runtime::Player

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::GameSession>()
{
    using T = Scripts::Runtime::Player::GameSession;
    return Record<T>("GameSession")
        .Field("SessionNumber", &T::SessionNumber)
        .Field("LastSessionEnded", &T::LastSessionEnded)
        .Field("LastRefill", &T::LastRefill)
        .Field("FreeRefils", &T::FreeRefils)
        .Field("AppInstallDate", &T::AppInstallDate);
}
