#pragma once

#include "game/BoothstrapCore/INeedCamera.h"
#include "game/UI/ICameraEffectService.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Scripts::UI
{
    // Shakes the main camera's rotation or position; a shake lasts its base duration times
    // the power times ShakeDurationReduction and reaches its base strength times the power.
    // A shake starts from where the camera rests, so a new one first completes the one of its
    // kind still running: hits in quick succession never leave the camera tilted or moved.
    class CameraEffectService : public Engine::Behaviour<CameraEffectService>,
                                public ICameraEffectService,
                                public Runtime::Boothstrap::INeedCamera
    {
    public:
        ENGINE_DECLARE_BASES(CameraEffectService, ICameraEffectService, Runtime::Boothstrap::INeedCamera);

        Engine::ObjectRef<Engine::Render::Camera> MainCamera;
        float ShakeRotDuration = 0.3f;
        Engine::Vector3 ShakeRotAmmount{0.0f, 0.0f, 5.0f};
        float ShakePosDuration = 0.3f;
        Engine::Vector3 ShakePosAmmount{0.0f, 0.0f, -10.0f};
        float ShakeDurationReduction = 0.6f;
        float ShakeRandomness = 60.0f;
        int ShakeVibrato = 30;

        void SetCamera(Engine::Render::Camera* camera) override
        {
            MainCamera = Engine::ObjectRef<Engine::Render::Camera>(camera);
        }

        void Shake(float power) override;
        void ShakePosition(float power) override;

    private:
        Engine::Transient<Engine::Tween> m_RotationShake;
        Engine::Transient<Engine::Tween> m_PositionShake;
    };
} // namespace Scripts::UI
