#pragma once

#include "framework/Migration/UpdateInEditor.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Korvel::Framework::Migration
{
    // The older transform animator: pulses scale, position and rotation of a transform, each
    // on its own speed (seconds per cycle) through one shared shape.
    class TransformAnimator : public Engine::Behaviour<TransformAnimator, UpdateInEditor>
    {
    public:
        // The numbers are stored in designer data.
        enum class ANIMATION_TYPE
        {
            SIN = 0,
            HALF_SIN = 1,
            QUATER_SIN = 2,
            DIGITAL = 3,
        };

        // The own transform when none is set at creation.
        Engine::ObjectRef<Engine::Transform> target;
        ANIMATION_TYPE m_AnimationType = ANIMATION_TYPE::SIN;
        bool m_CustomAnimation = false;
        Engine::AnimationCurve m_CustomCurve;

        bool animateRotation = false;
        bool m_LimitRotation = false;
        Engine::Vector2 m_AngleZLimitation{-90.0f, 90.0f};
        float m_AngleZShift = 0.0f;
        Engine::Vector3 roationAxis{0.0f, 0.0f, 1.0f};
        float _rotationSpeed = 0.0f;

        bool animateScale = false;
        bool scaleX = true;
        bool scaleY = true;
        float _scaleSpeed = 0.5f;
        Engine::Vector2 scaleSize{1.0f, 1.25f};

        bool animateMove = false;
        bool moveX = true;
        bool moveY = true;
        float _moveSpeed = 0.5f;
        Engine::Vector2 moveSize{0.0f, 0.0f};
        Engine::Vector2 m_StartingPosition{0.0f, 0.0f};
        // Move only from m_StartPosition to m_EndPosition.
        bool m_SetCustomPositions = false;
        Engine::Vector3 m_StartPosition{0.0f, 0.0f, 0.0f};
        Engine::Vector3 m_EndPosition{100.0f, 100.0f, 0.0f};

        void ResetToDefault();
        void SaveDefaultPosition();
        void SetStartingposition(Engine::Vector2 position) { m_StartingPosition = position; }
        float GetOverrideT(float t) const;

        void Update2() override;

    protected:
        void Awake() override;

    private:
        void UpdateMove(Engine::Transform& transform, float delta);

        float m_interator1 = 0.0f;
        float m_interator2 = 0.0f;
        float m_interator3 = 0.0f;
        bool m_positiveMove = true;
    };
} // namespace Korvel::Framework::Migration
