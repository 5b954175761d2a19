#include "engine/render/ParticleSystem.h"

#include "TransformAccess.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace Engine::Render
{
    void ParticleSystem::OnEnable()
    {
        SceneRenderer::Current().AddRenderer(this);
    }

    void ParticleSystem::OnDisable()
    {
        if (auto* scene = SceneRenderer::Find())
            scene->RemoveRenderer(this);
    }

    void ParticleSystem::Emit(int count)
    {
        if (Owner() == nullptr)
            return;
        const Vector3 centre = TransformAccess::WorldPosition(*Owner());
        for (int i = 0; i < count; ++i)
        {
            const Vector2 offset = Random::InsideUnitCircle() * m_ShapeRadius;
            m_Particles->push_back({centre + Vector3(offset.x, offset.y, 0.0f), 0.0f, m_StartLifetime});
        }
    }

    void ParticleSystem::Update()
    {
        const float delta = Time::DeltaTime();
        auto& particles = *m_Particles;
        for (auto& particle : particles)
            particle.Age += delta;
        std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    }

    void ParticleSystem::Collect(const Camera& camera, std::vector<CameraDrawable>& out)
    {
        if (m_Particles->empty() || !IsActiveAndEnabled())
            return;
        const float distance = TransformAccess::WorldPosition(*Owner()).z -
                               (camera.Owner() != nullptr ? TransformAccess::WorldPosition(*camera.Owner()).z : 0.0f);
        out.push_back(
            {0, m_SortingOrder, distance, [this](Painter& painter, const CameraView& view) { Draw(painter, view); }});
    }

    void ParticleSystem::Draw(Painter& painter, const CameraView& view) const
    {
        const Rgba32 color = ToRgba32(m_StartColor.r, m_StartColor.g, m_StartColor.b, m_StartColor.a);
        const float half = m_StartSize / 2;
        for (const auto& particle : *m_Particles)
            painter.FillRect({particle.Position.x - half, particle.Position.y - half, m_StartSize, m_StartSize}, color,
                             view.worldToScreen);
    }
} // namespace Engine::Render
