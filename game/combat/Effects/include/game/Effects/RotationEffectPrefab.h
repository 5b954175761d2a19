#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/Effects/TargettedEffectPrefab.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Utils/RotatedEffect.h"

namespace Scripts::Runtime::Effects
{
    // A unit effect that points from the source unit to its target (a slash, a beam).
    class RotationEffectPrefab : public Engine::Behaviour<RotationEffectPrefab, UnitEffectPrefab>,
                                 public ITargetedEffect
    {
    public:
        Engine::ObjectRef<Utils::RotatedEffect> RotateTarget;

        void Trigger(Engine::Transform* from, Engine::Transform* target) override;
        // A flipped attack turns the pointing part half round about z.
        void SetFlipped(bool flipped) override;
    };
} // namespace Scripts::Runtime::Effects
