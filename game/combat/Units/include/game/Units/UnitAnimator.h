#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/Units/AttackAnimationTimings.h"
#include "game/Units/IUnitAnimator.h"

#include <memory>
#include <string_view>

namespace Scripts::Runtime::Units
{
    // Drives the unit's animation state machine: the poses through its parameters (a hit
    // taken also fires the "Hit" trigger, and death holds "Dead" until the reset), and the
    // attack as one tween sequence (turn towards the target, step in to the hit, step back,
    // turn back) whose hit moment the attack waits for.
    //
    // Clip look-ups: a clip field that is set is used; otherwise the first clip of the state
    // machine's controller whose name contains "attack", "move" or "flip" (in any letter
    // case), kept in the field once found. Without an attack clip the hit comes at
    // DefaultHitTime and the attack lasts DefaultAttackLength; a clip without events hits at
    // its start; without a flip clip a turn-around lasts DefaultFlipTime.
    class UnitAnimator : public Engine::Behaviour<UnitAnimator>, public IUnitAnimator
    {
    public:
        // Designer fields.
        Engine::ObjectRef<Engine::Animator> Animator;
        // How far the unit steps towards its target in an attack; 0 or less: no step.
        float AttackDirectionShift = 50.0f;
        // The defaults when unset.
        std::shared_ptr<const AttackAnimationTimings> m_AnimationTimings;
        std::shared_ptr<const Engine::AnimationClip> DefaultAttackAnimationClip;
        std::shared_ptr<const Engine::AnimationClip> DefaultMoveAnimationClip;
        std::shared_ptr<const Engine::AnimationClip> DefaultFlipAnimationClip;

        // IUnitAnimator
        void Initialize() override;
        void SetOrienationFlip(bool flip) override;
        void SetRandomSeed() override;
        AttackAnimationTime AnimateAttack(IUnit* target, Engine::Vector3 direction, bool flip) override;
        float GetFlippingLenght() override;
        void SetShooting(bool shooting, float speed) override;
        void SetDefending(bool defending, float speed) override;
        void SetFlipped(bool flipped, float speed) override;
        void Reset() override;
        void SetMoving(bool moving, float speed) override;
        void SetReady(bool ready) override;
        void SetDead(bool dead) override;

        bool IsFlipped() const;
        void SetAttacking(bool attacking, float speed);
        float GetHitTime();
        float GetAttackLenght();
        // Appends turning both units to `flip` and the pause it takes; returns the pause.
        float FlipUnits(bool flip, IUnit* other, Engine::Sequence& sequence);

        const Engine::AnimationClip* GetAttackClip();
        const Engine::AnimationClip* GetMoveClip();
        const Engine::AnimationClip* GetFlipClip();

    private:
        const AttackAnimationTimings& Timings() const;
        const Engine::AnimationClip* FindClip(std::shared_ptr<const Engine::AnimationClip>& field,
                                              std::string_view part);
        void SetBool(std::string_view name, bool value);
    };
} // namespace Scripts::Runtime::Units
