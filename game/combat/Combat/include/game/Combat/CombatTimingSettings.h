#pragma once

#include "engine/reflect/Describe.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    // Phase delays in seconds (designer data; these are a new asset's values). Each is
    // awaited as a scaled delay, so it shortens at a higher time scale.
    struct CombatTimingSettings
    {
        float GameStartDelay = 1.0f;
        float StartTurnDelay = 0.0f;
        float PassDelay = 0.5f;
        float SkipDelay = 0.5f;
        float EndTurnDelay = 0.0f;
        float GameEndDelay = 1.0f;
    };
} // namespace External_Assets::HexCombat::Scripts::Core

template <> constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::CombatTimingSettings>()
{
    using T = External_Assets::HexCombat::Scripts::Core::CombatTimingSettings;
    return Record<T>("CombatTimingSettings")
        .Field("GameStartDelay", &T::GameStartDelay)
        .Field("StartTurnDelay", &T::StartTurnDelay)
        .Field("PassDelay", &T::PassDelay)
        .Field("SkipDelay", &T::SkipDelay)
        .Field("EndTurnDelay", &T::EndTurnDelay)
        .Field("GameEndDelay", &T::GameEndDelay);
}
