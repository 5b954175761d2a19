/*
 * Flies a projectile in a straight line to a target, lifts its parts along a curve on the way, and
 * returns it to ProjectilePrefabPool when its life ends. Shoot works in world space and LocalShoot
 * in local space; both go through Launch, which places the projectile, works out the times and
 * builds the flight. At the end of the flight the projectile snaps to the target's current
 * position and OnReachTarget fires. Finish and WhenDisabled are the two ways back to the pool.
 */
#include "game/Effects/ProjectilePrefab.h"

#include "game/Effects/EffectPools.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

#include <cmath>

namespace Scripts::Runtime::Effects
{
    void ProjectilePrefab::Shoot(Engine::Transform* target, Engine::Vector3 toShift, Engine::Vector3 fromshift)
    {
        Launch(target, toShift, fromshift, false);
    }

    void ProjectilePrefab::LocalShoot(Engine::Transform* target, Engine::Vector3 toShift, Engine::Vector3 fromshift)
    {
        Launch(target, toShift, fromshift, true);
    }

    void ProjectilePrefab::Launch(Engine::Transform* target, Engine::Vector3 toShift, Engine::Vector3 fromshift,
                                  bool local)
    {
        if (target == nullptr || Owner() == nullptr)
            return;
        Engine::Transform* transform = Owner()->GetTransform();
        // Local positions compare meaningfully only when the projectile and target share a parent,
        // or parents with matching spaces.
        auto positionOf = [local](const Engine::Transform* of) { return local ? of->LocalPosition() : of->Position(); };

        const Engine::Vector3 from = positionOf(transform) + fromshift;
        const Engine::Vector3 to = positionOf(target) + toShift;
        // The factor turns radians into degrees, so a target straight above gives a z rotation of
        // 90.
        const Engine::Quaternion turn =
            Engine::Quaternion::Euler({0.0f, 0.0f, std::atan2(to.y - from.y, to.x - from.x) * 57.29578f});
        if (local)
        {
            transform->SetLocalRotation(turn);
            transform->SetLocalPosition(from);
        }
        else
        {
            transform->SetRotation(turn);
            transform->SetPosition(from);
        }

        // Measured to the target without toShift, although the move itself ends at the shifted
        // point.
        const float distance = (positionOf(target) - from).Magnitude();
        // Speed is time per unit of distance, so a larger value flies slower: 2 units at 0.1 take
        // 0.2 s. Lenght is then added as the time the projectile stays after arriving.
        reachTime = distance * Speed;
        m_LiveTime = reachTime + Lenght;

        Engine::Sequence flight = Engine::Sequence::Create();
        flight.Target(this);
        flight.Append(local ? Engine::Tweening::LocalMoveTo(transform, to, reachTime).Ease(Engine::Ease::Linear)
                            : Engine::Tweening::MoveTo(transform, to, reachTime).Ease(Engine::Ease::Linear));
        // Each part rises and falls by the curve: a linear clock drives it, since an ease would
        // be made to end on the full lift.
        const Engine::AnimationCurve arc = OffsetAnimationCurve;
        // The full lift grows with distance: 4 units with Offset 0.25 give 1 unit, which the
        // curve's value then scales at each moment.
        const Engine::Vector3 lift(0.0f, distance * Offset, 0.0f);
        for (const auto& part : OffsetParts)
        {
            Engine::Transform* at = part.Get();
            if (at == nullptr)
                continue;
            // The lift is added to this starting position on every step, not to the current one,
            // so it does not pile up.
            const Engine::Vector3 rest = at->LocalPosition();
            Engine::ObjectRef<Engine::Transform> moved(at);
            // Join runs the part's lift alongside the move appended above, and both last
            // reachTime. The lambda holds its own copy of the curve and checks the part before
            // each use.
            flight.Join(Engine::Tweening::ValueTo(0.0f, 1.0f, reachTime,
                                                  [moved, rest, lift, arc](float t)
                                                  {
                                                      if (Engine::Transform* p = moved.Get())
                                                          p->SetLocalPosition(rest + lift * arc.Evaluate(t));
                                                  })
                            .Ease(Engine::Ease::Linear));
        }
        Engine::ObjectRef<ProjectilePrefab> self(this);
        Engine::ObjectRef<Engine::Transform> aim(target);
        flight.AppendCallback(
            [self, aim, toShift, local]
            {
                ProjectilePrefab* projectile = self.Get();
                if (projectile == nullptr)
                    return;
                // The flight aimed at where the target stood at launch, so this corrects for a
                // target that has moved since. If the target is gone, the projectile stays at the
                // end of its path and still reports arrival.
                if (Engine::Transform* end = aim.Get())
                {
                    Engine::Transform* own = projectile->Owner()->GetTransform();
                    if (local)
                        own->SetLocalPosition(end->LocalPosition() + toShift);
                    else
                        own->SetPosition(end->Position() + toShift);
                }
                projectile->OnReachTarget.Invoke();
            });
        Fly(flight);
    }

    void ProjectilePrefab::Finish()
    {
        if (!Exists())
            return;
        // Cleared before the release, so that if the pool deactivates the object, OnDisable sees a
        // finished effect and does not return it a second time.
        m_Alive = false;
        if (ProjectilePrefabPool* pool = ProjectilePrefabPool::Instance())
            pool->Release(this);
        else
            Engine::Destroy(Owner());
    }

    void ProjectilePrefab::WhenDisabled()
    {
        // Its own pool, which is the only one that hands projectiles out again.
        if (ProjectilePrefabPool* pool = ProjectilePrefabPool::Instance())
            pool->ReleaseInactive(this);
        else
            Engine::Destroy(Owner());
    }

    void ProjectilePrefab::SetOrientation(External_Assets::HexCombat::Scripts::Core::UnitOrientation orientation)
    {
        if (!OrientationBased || Owner() == nullptr)
            return;
        // The enum's number is used as a factor on the current scale, so calls build on each
        // other: with -1, a second call undoes the first.
        const float sign = static_cast<float>(static_cast<int>(orientation));
        Engine::Transform* transform = Owner()->GetTransform();
        Engine::Vector3 scale = transform->LocalScale();
        scale.x *= sign;
        scale.y *= sign;
        transform->SetLocalScale(scale);
    }
} // namespace Scripts::Runtime::Effects
