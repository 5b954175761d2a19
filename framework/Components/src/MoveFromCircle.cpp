/*
 * Flies an object from a random point near the start to a goal, then returns it to its pool or
 * destroys it. Init flies in world space and LocalMove in local space; both go through Begin,
 * which draws the random values for one flight. Each Update adds a fading push in a random
 * direction to an accelerating pull towards the goal, until the goal is reached or passed.
 */
#include "framework/Components/MoveFromCircle.h"

#include "framework/CanvasScaler/CanvasScalerCustom.h"
#include "framework/Geometry/MathHelper.h"
#include "framework/Helpers/ScreenSizeHelper.h"
#include "framework/ObjectPooling/GameObjectPool.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvel::Framework::Components
{
    namespace
    {
        float PlanarDistance(Engine::Vector3 a, Engine::Vector3 b)
        {
            return std::hypot(a.x - b.x, a.y - b.y);
        }
    } // namespace

    void MoveFromCircle::Init(Engine::Vector3 start, Engine::Vector3 goal, float acceleration, float initScale)
    {
        Begin(start, goal, acceleration, initScale, false);
    }

    void MoveFromCircle::LocalMove(Engine::Vector3 start, Engine::Vector3 goal, float acceleration, float initScale)
    {
        // Scaled once here by the canvas; a world-space flight is scaled by the device pixel ratio
        // in Update instead.
        if (auto* scaler = Core::CanvasScaler::CanvasScalerCustom::Instance.Get())
            acceleration *= scaler->m_CanvasScaleY;
        Begin(start, goal, acceleration, initScale, true);
    }

    void MoveFromCircle::Begin(Engine::Vector3 start, Engine::Vector3 goal, float acceleration, float initScale,
                               bool local)
    {
        // Set first, because Place chooses its space by it.
        m_localMove = local;
        Owner()->GetTransform()->SetLocalScale({initScale, initScale, initScale});
        const float theta = Engine::Random::Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
        m_VectorPower = {std::sin(theta), std::cos(theta), 0};
        m_StartPosition = start + m_VectorPower * (Engine::Random::Value() * BurstDistance);
        m_GoalPosition = goal;
        Place(m_StartPosition);
        m_SecondPower = Engine::Random::Range(3.0f, 4.5f);
        m_CurrentSpeed = Engine::Random::Range(SpeedRange.x, SpeedRange.y);
        m_accelreation = acceleration;
        m_LastDistace = PlanarDistance(m_StartPosition, m_GoalPosition);
        m_Moving = true;
    }

    Engine::Vector3 MoveFromCircle::CurrentPosition() const
    {
        const Engine::Transform* transform = Owner()->GetTransform();
        return m_localMove ? transform->LocalPosition() : transform->Position();
    }

    void MoveFromCircle::Place(Engine::Vector3 position)
    {
        Engine::Transform* transform = Owner()->GetTransform();
        if (m_localMove)
            transform->SetLocalPosition(position);
        else
            transform->SetPosition(position);
    }

    void MoveFromCircle::Update()
    {
        if (!m_Moving)
            return;
        const float pixelRatio =
            m_localMove ? 1.0f : static_cast<float>(Core::Helpers::ScreenSizeHelper::GetDevicePixelRatio());
        // The push loses 0.15 a call, so from its start value of 3 to 4.5 it is gone after about
        // 20 to 30 calls.
        m_SecondPower = std::max(m_SecondPower - 0.15f, 0.0f);
        m_CurrentSpeed += m_accelreation * pixelRatio;
        const Engine::Vector3 position = CurrentPosition();
        m_Direction = Core::Helpers::MathHelper::VectorDirectionFromPosition(position, m_GoalPosition);
        const Engine::Vector3 next = position + m_VectorPower * m_SecondPower + m_Direction * m_CurrentSpeed;
        Place(next);

        const float distance = PlanarDistance(next, m_GoalPosition);
        if (distance < ShrinkDistance)
        {
            // An absolute scale between 0.7 and 1 that replaces the initial one: at half of
            // ShrinkDistance the ratio 0.5 is raised to 0.7.
            const float scale = std::max(distance / ShrinkDistance, 0.7f);
            Owner()->GetTransform()->SetLocalScale({scale, scale, scale});
            // Raised on every frame spent within ShrinkDistance, not once per flight.
            SIGNAL_BEFORE_FINISH.Invoke(this);
        }
        // A growing distance means the goal was overshot. While the push lasts it can also carry
        // the object away from the goal, so the flight may not end before the push has nearly
        // faded.
        if ((distance < 1.0f || distance > m_LastDistace) && m_SecondPower < 0.15f)
        {
            // A finished flight stays put until it is started again.
            m_Moving = false;
            // Raised before the object is pooled or destroyed, so handlers run while it is still
            // in place.
            SIGNAL_COMPLETED.Invoke(this);
            if (auto* poolable = GetComponent<Core::ObjectPooling::PoolableGameObject>())
                poolable->_destroy();
            else
                Engine::Destroy(Owner());
            return;
        }
        m_LastDistace = distance;
    }
} // namespace Korvel::Framework::Components
