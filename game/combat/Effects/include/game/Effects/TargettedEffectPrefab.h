#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/Effects/UnitEffectPrefab.h"

namespace Engine
{
    class Transform;
}

namespace Scripts::Runtime::Effects
{
    // An effect that travels from a source to a target.
    class ITargetedEffect
    {
    public:
        virtual ~ITargetedEffect() = default;
        virtual void Trigger(Engine::Transform* from, Engine::Transform* target) = 0;
    };

    // An effect that flies from where the pool placed it to its target, turned towards it, in
    // DurationXDistance seconds per unit of distance; it lives that long plus its length, and
    // callers wait the flight plus the designer's pause after arrival (m_WaitTime).
    class TargettedEffectPrefab : public Engine::Behaviour<TargettedEffectPrefab, UnitEffectPrefab>,
                                  public ITargetedEffect
    {
    public:
        // Designer fields.
        float DurationXDistance = 0.001f;
        Engine::UI::UiEvent<> OnReachTarget;
        // The easing of the flight.
        Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // The flight time of the current trigger; a designer may preset it for effects that
        // do not fly.
        float reachTime = 0.0f;
        Engine::Vector3 StartPositionOffset;
        Engine::Vector3 EndPositionOffset;

        float WaitTime() const override { return reachTime + m_WaitTime; }
        // `from` is where the effect was placed; the flight starts from the effect itself.
        void Trigger(Engine::Transform* from, Engine::Transform* target) override;
        virtual void SetAliveTime(Engine::Transform* target);
        // The flight to the target's position (as it is now) plus the shift, over reachTime;
        // on arrival the effect snaps to where the target is then and raises OnReachTarget.
        Engine::Sequence DoShoot(Engine::Transform* target, Engine::Vector3 toShift);

    protected:
        // Degrees about the depth axis from (own + start offset) to (target + end offset).
        float AngleTo(Engine::Transform* target) const;
        // A new flight replaces one still running, which would land on the reused effect.
        void Fly(Engine::Sequence flight);

    private:
        Engine::Transient<Engine::Sequence> m_Flight;
    };
} // namespace Scripts::Runtime::Effects
