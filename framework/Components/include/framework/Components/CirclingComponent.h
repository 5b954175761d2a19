#pragma once

#include "framework/Utilities/UpdateInEditorCore.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Korvel::Framework::Components
{
    // Orbits its object around a target: angle 0 is straight above the centre and a
    // growing angle turns clockwise.
    class CirclingComponent final : public Engine::Behaviour<CirclingComponent, Core::Utilities::UpdateInEditorCore>
    {
    public:
        float Radius = 0;
        Engine::ObjectRef<Engine::Transform> TargetToCircleAround;
        // Scale the radius by the canvas's vertical scale.
        bool ScaleRadius = false;
        bool Baskwards = false;
        // Radians per second.
        float RotationSpeed = 0;

        void SetAngleOffset(float angle) { m_angle = angle; }
        float Angle() const { return m_angle; }
        void SetTargert(Engine::Transform* target);
        float GetRadius() const;
        void Move(Engine::Vector3 position);

        void OnUpdate() override;

    private:
        Engine::Vector3 OrbitPoint(const Engine::Transform& centre) const;

        float m_angle = 0;
    };
} // namespace Korvel::Framework::Components
