/*
 * Moves its owner along a circle around a target, one step a frame. OnUpdate advances m_angle,
 * OrbitPoint turns it into a position, and Move writes that position; without a live target the
 * owner stays put.
 */
#include "framework/Components/CirclingComponent.h"

#include "framework/Helpers/ScreenSizeHelper.h"

#include "engine/core/SceneObject.h"

#include <cmath>

namespace Korvel::Framework::Components
{
    float CirclingComponent::GetRadius() const
    {
        return ScaleRadius ? Radius * Core::Helpers::ScreenSizeHelper::GetCanvasScale().y : Radius;
    }

    Engine::Vector3 CirclingComponent::OrbitPoint(const Engine::Transform& centre) const
    {
        // sin drives x and cos drives y, so angle 0 is straight above the centre and growing
        // angles run clockwise: with radius 10, an angle of pi/2 lands at x + 10.
        const float r = GetRadius();
        const Engine::Vector3 at = centre.LocalPosition();
        return {at.x + std::sin(m_angle) * r, at.y + std::cos(m_angle) * r, Owner()->GetTransform()->LocalPosition().z};
    }

    void CirclingComponent::SetTargert(Engine::Transform* target)
    {
        if (target != nullptr)
            Move(OrbitPoint(*target));
        TargetToCircleAround = target;
    }

    void CirclingComponent::Move(Engine::Vector3 position)
    {
        Owner()->GetTransform()->SetLocalPosition(position);
    }

    void CirclingComponent::OnUpdate()
    {
        const Engine::Transform* centre = TargetToCircleAround.Get();
        if (centre == nullptr)
            return;
        const float step = GetDeltaTime() * RotationSpeed;
        m_angle += Baskwards ? -step : step;
        if (std::isinf(m_angle))
            m_angle = 0;
        Move(OrbitPoint(*centre));
    }
} // namespace Korvel::Framework::Components
