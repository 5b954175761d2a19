#pragma once

#include "framework/Migration/UpdateInEditor.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace Korvel::Framework::Migration
{
    // Pulses the scale of a transform on a sine and spins it about z, optionally snapping
    // the rotation once it passes an angle.
    class ScaleComponentOld : public Engine::Behaviour<ScaleComponentOld, UpdateInEditor>
    {
    public:
        // 0: full sine; 1: half sine.
        int m_MoveType = 1;
        bool animateRotation = false;
        // Seconds per full turn; the sign gives the direction.
        float _rotationSpeed = 0.0f;
        bool animateScale = false;
        bool scaleX = true;
        bool scaleY = true;
        float _scaleSpeed = 0.5f;
        Engine::Vector2 scaleSize{1.0f, 1.25f};
        bool m_EnableInAngle = false;
        Engine::Vector2 m_DotationInAngle{0.0f, 0.0f};
        // The own transform when none is set on the first frame.
        Engine::ObjectRef<Engine::Transform> target;

        void Update2() override;

    private:
        float m_interator = 0.0f;
    };
} // namespace Korvel::Framework::Migration
