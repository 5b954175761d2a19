/*
 * Translates unit states into animator parameters and builds the timed attack sequence. Clip
 * lengths and the hit moment come from clips found by name, with the timing settings as fallback
 * when no clip is found. AnimateAttack chains an optional flip of both units, the attack with its
 * step forward and back, and the flip back, then returns when the hit lands so the caller can
 * match it. The sequence callbacks run later, so they check that their unit still exists before
 * touching it.
 */
#include "game/Units/UnitAnimator.h"

#include "Motion.h"
#include "game/Units/AnimationStates.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Scripts::Runtime::Units
{
    namespace
    {
        // An empty part matches any text that is not empty. "Hero_ATTACK" contains "attack".
        bool ContainsIgnoringCase(std::string_view text, std::string_view part)
        {
            // The cast matters: tolower is undefined for negative values, which a plain char can
            // hold for non-ASCII letters.
            auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
            const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                           [&](char a, char b) { return lower(a) == lower(b); });
            return found != text.end();
        }
    } // namespace

    const AttackAnimationTimings& UnitAnimator::Timings() const
    {
        static const AttackAnimationTimings defaults;
        // The shared defaults stand in when no settings are assigned, so callers need no null
        // check.
        return m_AnimationTimings != nullptr ? *m_AnimationTimings : defaults;
    }

    // The field is both override and cache: a clip already set there wins over the search, and a
    // hit is stored in it. A miss is not stored, so the next call searches again. With several
    // matching names, the first in the animator's order is taken.
    const Engine::AnimationClip* UnitAnimator::FindClip(std::shared_ptr<const Engine::AnimationClip>& field,
                                                        std::string_view part)
    {
        if (field != nullptr)
            return field.get();
        const Engine::Animator* animator = Animator.Get();
        if (animator == nullptr)
            return nullptr;
        for (const auto& clip : animator->Clips())
            if (clip != nullptr && ContainsIgnoringCase(clip->Name, part))
            {
                field = clip;
                return clip.get();
            }
        return nullptr;
    }

    const Engine::AnimationClip* UnitAnimator::GetAttackClip()
    {
        return FindClip(DefaultAttackAnimationClip, "attack");
    }

    const Engine::AnimationClip* UnitAnimator::GetMoveClip()
    {
        return FindClip(DefaultMoveAnimationClip, "move");
    }

    const Engine::AnimationClip* UnitAnimator::GetFlipClip()
    {
        return FindClip(DefaultFlipAnimationClip, "flip");
    }

    void UnitAnimator::Initialize()
    {
        // Called for their side effect of filling the clip fields; the getters would otherwise
        // search on first use.
        GetAttackClip();
        GetMoveClip();
        GetFlipClip();
    }

    float UnitAnimator::GetHitTime()
    {
        const Engine::AnimationClip* clip = GetAttackClip();
        if (clip == nullptr)
            return Timings().DefaultHitTime;
        // The first event marks the hit. A clip without events gives 0, not the default, so the
        // hit then counts as landing at the start of the attack.
        return clip->Events.empty() ? 0.0f : clip->Events.front().Time;
    }

    float UnitAnimator::GetAttackLenght()
    {
        const Engine::AnimationClip* clip = GetAttackClip();
        return clip != nullptr ? clip->Length : Timings().DefaultAttackLength;
    }

    float UnitAnimator::GetFlippingLenght()
    {
        const Engine::AnimationClip* clip = GetFlipClip();
        return clip != nullptr ? clip->Length : Timings().DefaultFlipTime;
    }

    void UnitAnimator::SetBool(std::string_view name, bool value)
    {
        if (Engine::Animator* animator = Animator.Get())
            animator->SetBool(name, value);
    }

    bool UnitAnimator::IsFlipped() const
    {
        const Engine::Animator* animator = Animator.Get();
        return animator != nullptr && animator->GetBool(AnimationStates::Flip.Name);
    }

    void UnitAnimator::SetAttacking(bool attacking, float)
    {
        SetBool(AnimationStates::Attack.Name, attacking);
    }

    void UnitAnimator::SetShooting(bool shooting, float)
    {
        SetBool(AnimationStates::Shoot.Name, shooting);
    }

    void UnitAnimator::SetDefending(bool defending, float)
    {
        SetBool(AnimationStates::Defend.Name, defending);
        // The hit trigger fires only when defending starts; ending the defence just clears the
        // bool.
        if (Engine::Animator* animator = Animator.Get(); animator != nullptr && defending)
            animator->SetTrigger(AnimationStates::Hit.Name);
    }

    void UnitAnimator::SetFlipped(bool flipped, float)
    {
        SetBool(AnimationStates::Flip.Name, flipped);
    }

    void UnitAnimator::SetReady(bool ready)
    {
        SetBool(AnimationStates::Ready.Name, ready);
    }

    void UnitAnimator::SetDead(bool dead)
    {
        SetBool(AnimationStates::Dead.Name, dead);
    }

    void UnitAnimator::SetOrienationFlip(bool flip)
    {
        SetBool(AnimationStates::Orientation.Name, flip);
    }

    void UnitAnimator::SetRandomSeed()
    {
        // Idle loops of different units do not move in step. Looks only: the global stream, not the battle's.
        if (Engine::Animator* animator = Animator.Get())
            animator->SetFloat(AnimationStates::RandomOffset.Name, Engine::Random::Value());
    }

    void UnitAnimator::SetMoving(bool moving, float speed)
    {
        Engine::Animator* animator = Animator.Get();
        if (animator == nullptr)
            return;
        // One move clip plays per cell; a speed of 0 or less would stretch it without end.
        const Engine::AnimationClip* clip = GetMoveClip();
        // Speed acts as the time per cell: a clip of 1.2 with speed 0.4 plays at 3 times its
        // normal rate. Stopping puts the rate back to 1.
        const float playback = moving && clip != nullptr && speed > 0.0f ? clip->Length / speed : 1.0f;
        animator->SetFloat(AnimationParameters::Speed.Trigger, playback);
        animator->SetBool(AnimationStates::Move.Name, moving);
    }

    void UnitAnimator::Reset()
    {
        SetAttacking(false, 1.0f);
        SetDefending(false, 1.0f);
        SetFlipped(false, 1.0f);
        SetMoving(false, 1.0f);
        SetDead(false);
        // SetDefending(false) leaves the trigger alone, so a pending hit has to be cleared here.
        if (Engine::Animator* animator = Animator.Get())
            animator->ResetTrigger(AnimationStates::Hit.Name);
    }

    // Appends the turn of both units to the sequence and returns the wait added, which the caller
    // needs to place the hit. A null other unit just leaves this one turning, with 0 as the
    // other's flip time.
    float UnitAnimator::FlipUnits(bool flip, IUnit* other, Engine::Sequence& sequence)
    {
        Engine::ObjectRef<UnitAnimator> self(this);
        sequence.AppendCallback(
            [self, flip]
            {
                if (UnitAnimator* at = self.Get())
                    at->SetFlipped(flip, 1.0f);
            });
        IUnitAnimator* otherAnimator = Motion::AnimatorOf(other);
        // The interface pointer cannot tell whether its unit is gone, so the object reference is
        // kept beside it and checked before use.
        Engine::ObjectRef<Engine::Component> otherObject(other != nullptr ? other->MonoObject() : nullptr);
        sequence.AppendCallback(
            [otherObject, otherAnimator, flip]
            {
                if (otherAnimator != nullptr && otherObject.Get() != nullptr)
                    otherAnimator->SetFlipped(flip, 1.0f);
            });
        const float own = GetFlippingLenght();
        const float theirs = otherAnimator != nullptr ? otherAnimator->GetFlippingLenght() : 0.0f;
        const float wait = own > theirs ? own : theirs + Timings().OpponentFlipDelay;
        sequence.AppendInterval(wait);
        return wait;
    }

    AttackAnimationTime UnitAnimator::AnimateAttack(IUnit* target, Engine::Vector3 direction, bool flip)
    {
        const AttackAnimationTimings& timings = Timings();
        Engine::Sequence sequence = Engine::Sequence::Create();
        sequence.Target(this);

        // A unit that is already flipped skips the opening turn, and flipTime stays 0.
        const bool wasFlipped = IsFlipped();
        float flipTime = 0.0f;
        bool flipped = wasFlipped;
        if (!wasFlipped && flip)
        {
            flipTime = FlipUnits(true, target, sequence);
            flipped = true;
        }

        const float hitTime = GetHitTime();
        const float length = GetAttackLenght();
        Engine::Transform* transform = Owner()->GetTransform();
        // Taken while the sequence is built, so the step back ends exactly where the unit stands
        // now.
        const Engine::Vector3 start = transform->Position();
        Engine::ObjectRef<UnitAnimator> self(this);

        sequence.AppendCallback(
            [self]
            {
                if (UnitAnimator* at = self.Get())
                    at->SetAttacking(true, 1.0f);
            });
        // The step forward reaches its far point at the hit time. With length 1.0 and hit time
        // 0.4, it moves out for 0.4 and back for 0.6; the max keeps the way back from going
        // negative when the hit time exceeds the length. Without a shift, a plain interval holds
        // the attack state for the full length.
        if (AttackDirectionShift > 0.0f)
        {
            sequence.Append(Engine::Tweening::MoveTo(transform, start + direction * AttackDirectionShift, hitTime)
                                .Ease(timings.StepInEase));
            sequence.Append(
                Engine::Tweening::MoveTo(transform, start, std::max(length - hitTime, 0.0f)).Ease(timings.StepOutEase));
        }
        else
        {
            sequence.AppendInterval(length);
        }
        sequence.AppendCallback(
            [self]
            {
                if (UnitAnimator* at = self.Get())
                    at->SetAttacking(false, 1.0f);
            });

        // A unit that was flipped on entry turns back too if flip is set; with flip false it stays
        // as it was.
        if (flip && flipped)
        {
            // Room for the target's retaliation before turning back.
            if (target != nullptr && target->DefensePoints() > 0)
                sequence.AppendInterval(timings.FlippedoponentCounterDelay);
            sequence.AppendInterval(timings.AfterHitBeforeFlipDelay);
            FlipUnits(false, target, sequence);
        }

        sequence.Play();
        // Hit time counts from the start of the sequence: a flip wait of 0.5 and a clip hit at 0.4
        // give 0.9. The last value tells whether the attack was made flipped, not how the unit
        // ends up.
        return AttackAnimationTime{flipTime + hitTime, sequence, flipped};
    }
} // namespace Scripts::Runtime::Units
