#include "game/Utils/RotatedEffect.h"

#include <cmath>
#include <numbers>

namespace Scripts::Runtime::Utils
{
    void RotatedEffect::Rotate(Engine::Vector3 direction)
    {
        Engine::Transform* target = RotateTarget.Get();
        if (target == nullptr)
            return;
        const float degrees = std::atan2(direction.y, direction.x) * (180.0f / std::numbers::pi_v<float>);
        // World rotation: the effect points the same way whatever its parent's turn.
        target->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    }
} // namespace Scripts::Runtime::Utils
