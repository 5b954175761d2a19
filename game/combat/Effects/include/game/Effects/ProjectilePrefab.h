#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/ObjectRef.h"
#include "game/Combat/IUnit.h"
#include "game/Effects/TargettedEffectPrefab.h"

#include <vector>

namespace Scripts::Runtime::Effects
{
    // A shot: it flies straight to its target at Speed seconds per unit of distance while its
    // offset parts rise and fall along OffsetAnimationCurve (an arc whose height grows with
    // the distance), and goes back to the projectile pool when its life ends.
    class ProjectilePrefab : public Engine::Behaviour<ProjectilePrefab, TargettedEffectPrefab>
    {
    public:
        // Designer fields.
        float Speed = 0.001f;
        // Lifted by Offset per unit of distance along the curve during the flight.
        std::vector<Engine::ObjectRef<Engine::Transform>> OffsetParts;
        float Offset = 0.0f;
        Engine::AnimationCurve OffsetAnimationCurve;
        // Mirrored by the shooter's orientation.
        bool OrientationBased = false;

        // In world positions: from the projectile moved by `fromshift` to the target's
        // position plus `toShift`.
        virtual void Shoot(Engine::Transform* target, Engine::Vector3 toShift, Engine::Vector3 fromshift);
        // The same in local positions (the projectile and the target under one parent).
        virtual void LocalShoot(Engine::Transform* target, Engine::Vector3 toShift, Engine::Vector3 fromshift);
        // Back into the projectile pool.
        void Finish() override;
        // Deactivated while alive: back into the projectile pool a frame later.
        void WhenDisabled() override;
        void SetOrientation(External_Assets::HexCombat::Scripts::Core::UnitOrientation orientation);

    private:
        void Launch(Engine::Transform* target, Engine::Vector3 toShift, Engine::Vector3 fromshift, bool local);
    };
} // namespace Scripts::Runtime::Effects
