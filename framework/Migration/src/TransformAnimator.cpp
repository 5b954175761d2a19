/*
 * Animates the scale, position and rotation of a transform, each switched on separately and run by
 * its own counter. Update2 adds the frame's share to a counter, takes the fraction as the phase
 * and lets GetOverrideT shape it into a blend between two limits. Awake fills in a missing target,
 * and without a target Update2 does nothing. Moves are measured from m_StartingPosition, which
 * SaveDefaultPosition records.
 */
#include "framework/Migration/TransformAnimator.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Framework::Migration
{
    namespace
    {
        float Unit(float t)
        {
            return std::clamp(t, 0.0f, 1.0f);
        }
    } // namespace

    void TransformAnimator::Awake()
    {
        if (target.Get() == nullptr)
            target = Engine::ObjectRef<Engine::Transform>(Owner()->GetTransform());
    }

    // The saved starting position is zeroed even without a target, so later moves start from the
    // local origin until SaveDefaultPosition is called again.
    void TransformAnimator::ResetToDefault()
    {
        if (Engine::Transform* transform = target.Get())
        {
            transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
            transform->SetLocalRotation(Engine::Quaternion::Identity());
            transform->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        m_StartingPosition = {0.0f, 0.0f};
    }

    void TransformAnimator::SaveDefaultPosition()
    {
        if (Engine::Transform* transform = target.Get())
            m_StartingPosition = {transform->LocalPosition().x, transform->LocalPosition().y};
    }

    // Shapes a phase of 0 to 1. SIN starts at 0.5, HALF_SIN rises from 0 to 1 at the middle and
    // falls back, QUATER_SIN falls from 1 to 0, and DIGITAL jumps to 1 only above 0.5. A custom
    // curve replaces them all and is not limited here, so the callers in this class pass the
    // result through Unit.
    float TransformAnimator::GetOverrideT(float t) const
    {
        if (m_CustomAnimation)
            return m_CustomCurve.Evaluate(t);
        switch (m_AnimationType)
        {
        case ANIMATION_TYPE::SIN:
            return Unit((std::sin(6.283f * t) + 1.0f) * 0.5f);
        case ANIMATION_TYPE::HALF_SIN:
            return Unit(std::sin(3.1415f * t));
        case ANIMATION_TYPE::QUATER_SIN:
            return Unit(std::cos(1.57079f * t));
        case ANIMATION_TYPE::DIGITAL:
            return t > 0.5f ? 1.0f : 0.0f;
        }
        // Types without a case above are linear.
        return t;
    }

    void TransformAnimator::Update2()
    {
        Engine::Transform* transform = target.Get();
        if (transform == nullptr)
            return;
        const float delta = GetDeltaTime();

        if (animateScale)
        {
            // One cycle takes _scaleSpeed seconds. The counter itself is not wrapped: at 2.25 the
            // phase is 0.25, and at a whole number it is back at 0.
            m_interator1 += delta / _scaleSpeed;
            const float k = Unit(GetOverrideT(std::fmod(m_interator1, 1.0f)));
            const float s = scaleSize.x + k * (scaleSize.y - scaleSize.x);
            const Engine::Vector3 current = transform->LocalScale();
            if (scaleX && scaleY)
                transform->SetLocalScale({s, s, 0.0f});
            else if (scaleX)
                transform->SetLocalScale({s, current.y, 0.0f});
            else if (scaleY)
                transform->SetLocalScale({current.x, s, 0.0f});
        }

        if (animateMove)
            UpdateMove(*transform, delta);

        if (animateRotation && _rotationSpeed != 0.0f)
        {
            // Without limits each frame adds a turn about roationAxis to the local rotation. With
            // limits the angle is absolute, about z, and set through SetRotation instead of
            // SetLocalRotation.
            if (!m_LimitRotation)
                transform->SetLocalRotation(
                    transform->LocalRotation() *
                    Engine::Quaternion::AngleAxis(delta * 360.0f / _rotationSpeed, roationAxis));
            else
            {
                m_interator3 += delta / _rotationSpeed;
                const float k = Unit(GetOverrideT(std::fmod(m_interator3, 1.0f)));
                // The shift moves both ends of the range: limits -30 and 30 with a shift of 10
                // swing from -20 to 40, with 10 at k of 0.5.
                const float angle =
                    (m_AngleZLimitation.x + m_AngleZShift) + k * (m_AngleZLimitation.y - m_AngleZLimitation.x);
                transform->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
            }
        }
    }

    void TransformAnimator::UpdateMove(Engine::Transform& transform, float delta)
    {
        m_interator2 += delta / _moveSpeed;
        const float a = Unit(GetOverrideT(std::fmod(m_interator2, 1.0f)));
        // Custom positions run from start to end in every cycle. The early return leaves
        // m_positiveMove, moveX and moveY out of it.
        if (m_SetCustomPositions)
        {
            transform.SetLocalPosition(m_StartPosition + (m_EndPosition - m_StartPosition) * a);
            return;
        }
        // The way back swaps the two ends, so the same phase and shape serve both directions.
        const Engine::Vector2 from = m_positiveMove ? m_StartingPosition : m_StartingPosition + moveSize;
        const Engine::Vector2 to = m_positiveMove ? m_StartingPosition + moveSize : m_StartingPosition;
        const Engine::Vector2 point = from + (to - from) * a;
        const Engine::Vector3 current = transform.LocalPosition();
        if (moveX && moveY)
            transform.SetLocalPosition({point.x, point.y, 0.0f});
        else if (moveX)
            transform.SetLocalPosition({point.x, current.y, 0.0f});
        else if (moveY)
            transform.SetLocalPosition({current.x, point.y, 0.0f});

        // The direction turns on the first moving axis: away once the whole move size is
        // covered, back once at or behind the starting position.
        const bool onX = moveX || !moveY;
        const float size = onX ? moveSize.x : moveSize.y;
        // The sign makes distance count as positive along the move. With a size of -3, standing 3
        // below the start gives (-3) * (-1) = 3, which reaches fabs(size).
        const float moved = (onX ? transform.LocalPosition().x - m_StartingPosition.x
                                 : transform.LocalPosition().y - m_StartingPosition.y) *
                            (size < 0.0f ? -1.0f : 1.0f);
        if (m_positiveMove && moved >= std::fabs(size))
            m_positiveMove = false;
        else if (!m_positiveMove && moved <= 0.0f)
            m_positiveMove = true;
    }
} // namespace Korvel::Framework::Migration
