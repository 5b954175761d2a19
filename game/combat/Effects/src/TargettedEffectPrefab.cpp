/*
 * Turns an effect towards a target, moves it there along an easing curve and reports the arrival.
 * Trigger runs in a fixed order: rotate, shift to the start offset, compute the times, then shoot.
 * DoShoot relies on the reachTime computed before it, and Fly keeps a single active sequence per
 * effect.
 */
#include "game/Effects/TargettedEffectPrefab.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

#include <cmath>

namespace Scripts::Runtime::Effects
{
    // Adds StartPositionOffset itself, so it must be called before the effect is moved by that
    // offset, or the offset would count twice. The result is in degrees, from -180 to 180, with 0
    // along positive x.
    float TargettedEffectPrefab::AngleTo(Engine::Transform* target) const
    {
        const Engine::Vector3 own = Owner()->GetTransform()->Position() + StartPositionOffset;
        const Engine::Vector3 end = target->Position() + EndPositionOffset;
        return std::atan2(end.y - own.y, end.x - own.x) * 57.29578f;
    }

    void TargettedEffectPrefab::Trigger(Engine::Transform*, Engine::Transform* target)
    {
        if (target == nullptr || Owner() == nullptr)
            return;
        Engine::Transform* transform = Owner()->GetTransform();
        transform->SetRotation(Engine::Quaternion::Euler({0.0f, 0.0f, AngleTo(target)}));
        transform->SetPosition(transform->Position() + StartPositionOffset);
        SetAliveTime(target);
        DoShoot(target, EndPositionOffset);
    }

    void TargettedEffectPrefab::SetAliveTime(Engine::Transform* target)
    {
        const Engine::Vector3 own = Owner()->GetTransform()->Position();
        // DurationXDistance is time per unit: 0.1 over 3 units gives 0.3, and a Lenght of 0.5
        // makes the whole life 0.8. Calling this after the start shift measures the real path.
        reachTime = DurationXDistance * (target->Position() - own).Magnitude();
        m_LiveTime = reachTime + Lenght;
    }

    void TargettedEffectPrefab::Fly(Engine::Sequence flight)
    {
        // A reused effect may still be in flight; killing that sequence stops two of them from
        // moving the same object.
        if (m_Flight->IsActive())
            m_Flight->Kill();
        *m_Flight = flight;
    }

    Engine::Sequence TargettedEffectPrefab::DoShoot(Engine::Transform* target, Engine::Vector3 toShift)
    {
        Engine::Transform* transform = Owner()->GetTransform();
        // Copied so that the easing function does not reach back into this object while the flight
        // runs.
        const Engine::AnimationCurve curve = Curve;
        Engine::Sequence flight = Engine::Sequence::Create();
        flight.Target(this);
        flight.Append(Engine::Tweening::MoveTo(transform, target->Position() + toShift, reachTime)
                          .EaseCurve([curve](float t) { return curve.Evaluate(t); }));
        Engine::ObjectRef<TargettedEffectPrefab> self(this);
        Engine::ObjectRef<Engine::Transform> aim(target);
        flight.AppendCallback(
            [self, aim, toShift]
            {
                TargettedEffectPrefab* at = self.Get();
                if (at == nullptr)
                    return;
                // The move was aimed at the target's position at launch, so the end is taken
                // afresh here in case the target has moved.
                if (Engine::Transform* to = aim.Get())
                    at->Owner()->GetTransform()->SetPosition(to->Position() + toShift);
                at->OnReachTarget.Invoke();
            });
        Fly(flight);
        return flight;
    }
} // namespace Scripts::Runtime::Effects
