#pragma once

#include "engine/core/Color.h"

// The tile colours of a battle unit's marks and the defending glow, shared by the visual
// states and the effects component.
namespace Scripts::Runtime::Units::UnitLooks
{
    inline constexpr Engine::Color SelectedTile{1.0f, 1.0f, 1.0f, 0.6f};
    // Finished play and waited alike.
    inline constexpr Engine::Color GreyTile{0.5f, 0.5f, 0.5f, 0.5f};
    inline constexpr Engine::Color FriendlyTile{0.26f, 1.0f, 0.2f, 0.5f};
    inline constexpr Engine::Color EnemyTile{1.0f, 0.0f, 0.0f, 0.5f};
    inline constexpr Engine::Color DefendingGlow{1.0f, 0.0f, 0.0f, 0.5f};
    inline constexpr float DefendingCoolout = 0.6f;
} // namespace Scripts::Runtime::Units::UnitLooks
