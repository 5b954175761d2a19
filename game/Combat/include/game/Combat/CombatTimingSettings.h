#pragma once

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
