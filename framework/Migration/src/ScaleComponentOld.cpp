/*
 * Pulses the scale of a transform between scaleSize.x and scaleSize.y and turns it about z, one
 * step per Update2 call. Both effects advance by the frame's delta, and the target falls back to
 * the owner's transform while it is empty.
 */
#include "framework/Migration/ScaleComponentOld.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Framework::Migration
{
    void ScaleComponentOld::Update2()
    {
        if (target.Get() == nullptr)
            target = Engine::ObjectRef<Engine::Transform>(Owner()->GetTransform());
        Engine::Transform* transform = target.Get();
        if (transform == nullptr)
            return;
        const float delta = GetDeltaTime();

        if (animateScale)
        {
            m_interator += delta / _scaleSpeed;
            // A non-zero m_MoveType repeats half a sine, 0 to 1 to 0 in 3.14 units; otherwise a
            // full sine starts from the middle. At m_interator 0.785 the first gives k of about
            // 0.71, the second about 0.85.
            const float k = m_MoveType != 0 ? std::clamp(std::sin(std::fmod(m_interator, 3.14f)), 0.0f, 1.0f)
                                            : std::clamp((std::sin(m_interator) + 1.0f) * 0.5f, 0.0f, 1.0f);
            const float s = scaleSize.x + k * (scaleSize.y - scaleSize.x);
            const Engine::Vector3 current = transform->LocalScale();
            if (scaleX && scaleY)
                transform->SetLocalScale({s, s, 1.0f});
            else if (scaleX)
                transform->SetLocalScale({s, current.y, 1.0f});
            else if (scaleY)
                transform->SetLocalScale({current.x, s, 1.0f});
        }

        // A full turn takes _rotationSpeed seconds: with 2, a frame of 0.25 seconds turns 45
        // degrees. A negative value reverses the direction, and zero is skipped because it is a
        // divisor.
        if (animateRotation && _rotationSpeed != 0.0f)
            transform->SetLocalRotation(transform->LocalRotation() *
                                        Engine::Quaternion::Euler(0.0f, 0.0f, delta * 360.0f / _rotationSpeed));

        if (m_EnableInAngle)
        {
            const float z = transform->LocalRotation().z;
            const bool passed = _rotationSpeed < 0.0f ? z < m_DotationInAngle.y : z > m_DotationInAngle.y;
            if (passed)
                transform->SetLocalRotation(Engine::Quaternion(0.0f, 0.0f, m_DotationInAngle.x, 0.0f));
        }
    }
} // namespace Korvel::Framework::Migration
