#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/Units/CombatTypes.h"

namespace Scripts::Runtime::Units
{
    // What one attack animation gives the attack: when the hit lands, the running sequence,
    // and whether the attacker ends up turned around.
    struct AttackAnimationTime
    {
        // Seconds from the start of the sequence to the hit, a turn-around first included.
        float HitTime = 0.0f;
        Engine::Sequence AnimationSequence;
        bool Flipped = false;
    };

    // The unit's animation state machine as the battle drives it.
    class IUnitAnimator
    {
    public:
        virtual ~IUnitAnimator() = default;

        virtual void Initialize() = 0;
        virtual void SetOrienationFlip(bool flip) = 0;
        virtual void SetRandomSeed() = 0;
        // Starts the attack on the target at once; `direction` is the unit vector towards it.
        virtual AttackAnimationTime AnimateAttack(IUnit* target, Engine::Vector3 direction, bool flip) = 0;
        virtual float GetFlippingLenght() = 0;
        virtual void SetShooting(bool shooting, float speed) = 0;
        virtual void SetDefending(bool defending, float speed) = 0;
        virtual void SetFlipped(bool flipped, float speed) = 0;
        virtual void Reset() = 0;
        // `speed` is the time the movement takes per cell.
        virtual void SetMoving(bool moving, float speed) = 0;
        virtual void SetReady(bool ready) = 0;
        // A look without a death pose ignores it.
        virtual void SetDead(bool dead) { (void)dead; }
    };
} // namespace Scripts::Runtime::Units
