#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Scripts::Runtime::Utils
{
    // A visual that points along a direction in the picture plane (a slash, a beam).
    class RotatedEffect : public Engine::Behaviour<RotatedEffect>
    {
    public:
        // The part that turns; nothing turns without it.
        Engine::ObjectRef<Engine::Transform> RotateTarget;

        // Turns RotateTarget about the forward axis to the direction's angle.
        void Rotate(Engine::Vector3 direction);
    };
} // namespace Scripts::Runtime::Utils
