/*
 * Points a RotatedEffect along the line from source to target, and can turn it half round for a
 * flipped attack.
 */
#include "game/Effects/RotationEffectPrefab.h"

#include "engine/core/Transform.h"

namespace Scripts::Runtime::Effects
{
    void RotationEffectPrefab::Trigger(Engine::Transform* from, Engine::Transform* target)
    {
        Utils::RotatedEffect* rotated = RotateTarget.Get();
        if (rotated == nullptr || from == nullptr || target == nullptr)
            return;
        rotated->Rotate(target->Position() - from->Position());
    }

    void RotationEffectPrefab::SetFlipped(bool flipped)
    {
        if (!flipped)
            return;
        Utils::RotatedEffect* rotated = RotateTarget.Get();
        Engine::Transform* turned = rotated != nullptr ? rotated->RotateTarget.Get() : nullptr;
        if (turned == nullptr)
            return;
        // The turn is relative to the present angle, so 30 becomes -150, and calling again with
        // true turns it back. A flip must therefore follow Trigger to act on the aimed angle.
        Engine::Vector3 euler = turned->LocalEulerAngles();
        euler.z -= 180.0f;
        turned->SetLocalEulerAngles(euler);
    }
} // namespace Scripts::Runtime::Effects
