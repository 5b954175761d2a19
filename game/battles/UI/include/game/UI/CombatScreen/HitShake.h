#pragma once

#include "game/UI/ICameraEffectService.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class AttackResult;
}

namespace Scripts::UI::CombatScreen
{
    // How hard a hit shakes the camera: `criticalShakePower` for a critical hit (kills or
    // not), `miniShakePower` for one that kills no creature, 1 for any other.
    float HitShakePower(const External_Assets::HexCombat::Scripts::Core::AttackResult& damage, float criticalShakePower,
                        float miniShakePower);

    // One rotation shake, then one position shake, both with the hit's power.
    void ShakeForHit(ICameraEffectService& cameraEffects,
                     const External_Assets::HexCombat::Scripts::Core::AttackResult& damage, float criticalShakePower,
                     float miniShakePower);
} // namespace Scripts::UI::CombatScreen
