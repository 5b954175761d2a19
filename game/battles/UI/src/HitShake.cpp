/*
 * Turns an attack result into camera shake, using one power for both camera effects.
 */
#include "game/UI/CombatScreen/HitShake.h"

#include "game/Combat/AttackResult.h"

namespace Scripts::UI::CombatScreen
{
    float HitShakePower(const External_Assets::HexCombat::Scripts::Core::AttackResult& damage, float criticalShakePower,
                        float miniShakePower)
    {
        // A critical hit is checked first, whatever the death count. Otherwise a StackDead of 0
        // gives the mini power and a StackDead of 3 gives 1.
        if (damage.IsCriticalHit)
            return criticalShakePower;
        return damage.StackDead <= 0 ? miniShakePower : 1.0f;
    }

    void ShakeForHit(ICameraEffectService& cameraEffects,
                     const External_Assets::HexCombat::Scripts::Core::AttackResult& damage, float criticalShakePower,
                     float miniShakePower)
    {
        const float power = HitShakePower(damage, criticalShakePower, miniShakePower);
        cameraEffects.Shake(power);
        cameraEffects.ShakePosition(power);
    }
} // namespace Scripts::UI::CombatScreen
