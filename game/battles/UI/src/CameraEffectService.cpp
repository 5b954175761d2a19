/*
 * Shakes the main camera in rotation or in position, with power scaling both the length and the
 * strength of the shake. Each kind has its own tween handle, so the two can run side by side.
 */
#include "game/UI/CameraEffectService.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Scripts::UI
{
    void CameraEffectService::Shake(float power)
    {
        Engine::Render::Camera* camera = MainCamera.Get();
        if (camera == nullptr)
            return;
        // Finishes a running rotation shake first, so the new one does not start on top of it.
        if (m_RotationShake->IsActive())
            m_RotationShake->Complete();
        *m_RotationShake = Engine::Tweening::ShakeRotation(
            camera->Owner()->GetTransform(), ShakeRotDuration * power * ShakeDurationReduction, ShakeRotAmmount * power,
            ShakeVibrato, ShakeRandomness, true);
    }

    void CameraEffectService::ShakePosition(float power)
    {
        Engine::Render::Camera* camera = MainCamera.Get();
        if (camera == nullptr)
            return;
        // Ends the earlier position shake only; a rotation shake carries on.
        if (m_PositionShake->IsActive())
            m_PositionShake->Complete();
        *m_PositionShake = Engine::Tweening::ShakePosition(
            camera->Owner()->GetTransform(), ShakePosDuration * power * ShakeDurationReduction, ShakePosAmmount * power,
            ShakeVibrato, ShakeRandomness, true);
    }
} // namespace Scripts::UI
