/*
 * Keeps a particle system's shape radius in step with a camera's orthographic size: Awake looks
 * both up once, Update then writes the radius.
 */
#include "game/Map/AdjustParticleShapeByCameraSize.h"

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Map
{
    void AdjustParticleShapeByCameraSize::Awake()
    {
        m_System = GetComponent<Engine::Render::ParticleSystem>();
        const Engine::SceneObject* parent = Owner()->Parent();
        m_Camera = parent != nullptr ? parent->GetComponentInParent<Engine::Render::Camera>(true) : nullptr;
    }

    void AdjustParticleShapeByCameraSize::Update()
    {
        Engine::Render::Camera* camera = m_Camera.Get();
        Engine::Render::ParticleSystem* system = m_System.Get();
        // With a camera size of 5 and an adjustment of 1 the radius becomes 6.
        if (camera != nullptr && system != nullptr)
            system->SetShapeRadius(camera->OrthographicSize() + m_Adjustment);
    }
} // namespace Scripts::Runtime::Map
