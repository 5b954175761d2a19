/*
 * Simulates particles on the CPU and offers them to the scene renderer as one drawable. Play and
 * Stop switch emission; Update ages and moves the particles, drops expired ones and turns the
 * emission rate into calls to Emit; Collect queues a callback that later runs Draw. Emit adds the
 * owner's world position once, so moving the owner shifts where new particles start and leaves
 * existing ones on their own course.
 */
#include "engine/render/ParticleSystem.h"

#include "TransformAccess.h"
#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialDraw.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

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

    // Without children, or without an owner to search from, the list holds this system alone. The
    // const_cast lets the const IsAlive share this helper with callers that change state.
    std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) const
    {
        if (!withChildren || Owner() == nullptr)
            return {const_cast<ParticleSystem*>(this)};
        return Owner()->GetComponentsInChildren<ParticleSystem>(true);
    }

    void ParticleSystem::Play(bool withChildren)
    {
        for (ParticleSystem* system : Systems(withChildren))
            system->m_Playing = true;
    }

    void ParticleSystem::Stop(bool withChildren, StopBehavior behavior)
    {
        for (ParticleSystem* system : Systems(withChildren))
        {
            // Particles already out live on, because Update keeps ageing them while m_Playing is
            // false. Zeroing the debt keeps a leftover fraction from counting towards the next
            // Play.
            system->m_Playing = false;
            *system->m_EmitDebt = 0.0f;
            if (behavior == StopBehavior::StopEmittingAndClear)
                system->m_Particles->clear();
        }
    }

    bool ParticleSystem::IsAlive(bool withChildren) const
    {
        const auto systems = Systems(withChildren);
        return std::any_of(systems.begin(), systems.end(),
                           [](const ParticleSystem* system)
                           { return system->m_Playing || !system->m_Particles->empty(); });
    }

    void ParticleSystem::Clear(bool withChildren)
    {
        for (ParticleSystem* system : Systems(withChildren))
            system->m_Particles->clear();
    }

    // Whatever does not fit under m_MaxParticles is dropped, not queued: with 98 alive and a limit
    // of 100, Emit(5) adds 2. A zero or negative count adds none.
    void ParticleSystem::Emit(int count)
    {
        if (Owner() == nullptr)
            return;
        const Vector3 centre = TransformAccess::WorldPosition(*Owner());
        const Color32 color = ToRgba32(m_StartColor.r, m_StartColor.g, m_StartColor.b, m_StartColor.a);
        auto& particles = *m_Particles;
        for (int i = 0; i < count && static_cast<int>(particles.size()) < m_MaxParticles; ++i)
        {
            const Vector2 offset = Random::InsideUnitCircle() * m_ShapeRadius;
            Vector3 velocity;
            if (m_StartSpeed != 0.0f)
            {
                const float length = offset.Magnitude();
                // An offset at the exact centre has no direction, and dividing by its zero length
                // would give NaN, so that particle heads straight up.
                const Vector2 direction = length > 0.0f ? offset / length : Vector2(0.0f, 1.0f);
                velocity = Vector3(direction.x, direction.y, 0.0f) * m_StartSpeed;
            }
            particles.push_back(
                {centre + Vector3(offset.x, offset.y, 0.0f), 0.0f, m_StartLifetime, velocity, color, m_StartSize});
        }
    }

    // The buffer grows when too small but is never shrunk, so entries past the returned count are
    // leftovers the caller must ignore.
    int ParticleSystem::GetParticles(std::vector<Particle>& out) const
    {
        const auto& particles = *m_Particles;
        if (out.size() < particles.size())
            out.resize(particles.size());
        std::copy(particles.begin(), particles.end(), out.begin());
        return static_cast<int>(particles.size());
    }

    void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count)
    {
        // A count of 50 with 30 particles given and a limit of 20 takes the first 20; a negative
        // count empties the system.
        const int taken = std::clamp(count, 0, std::min(static_cast<int>(particles.size()), m_MaxParticles));
        m_Particles->assign(particles.begin(), particles.begin() + taken);
    }

    void ParticleSystem::Update()
    {
        const float delta = Time::DeltaTime();
        auto& particles = *m_Particles;
        for (auto& particle : particles)
        {
            particle.Age += delta;
            particle.Position = particle.Position + particle.Velocity * delta;
        }
        // Removal comes before emission, so places freed here can be refilled in the same update,
        // and new particles start at age 0 without being moved by this delta.
        std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
        if (m_Playing && m_EmissionRate > 0.0f)
        {
            *m_EmitDebt += m_EmissionRate * delta;
            // Whole particles are emitted and the fraction is carried over. At a rate of 10 and a
            // delta of 0.25 the debt is 2.5, so 2 are due and 0.5 stays; the next update reaches
            // 3.0 and emits 3.
            const int due = MathCs::FloorToInt(*m_EmitDebt);
            *m_EmitDebt -= static_cast<float>(due);
            Emit(due);
        }
    }

    void ParticleSystem::Collect(const Camera& camera, std::vector<CameraDrawable>& out)
    {
        if (m_Particles->empty() || !IsActiveAndEnabled())
            return;
        const float distance = TransformAccess::WorldPosition(*Owner()).z -
                               (camera.Owner() != nullptr ? TransformAccess::WorldPosition(*camera.Owner()).z : 0.0f);
        // The callback holds a bare this, so the system must outlive the collected list.
        out.push_back(
            {0, m_SortingOrder, distance, [this](Painter& painter, const CameraView& view) { Draw(painter, view); }});
    }

    void ParticleSystem::Draw(Painter& painter, const CameraView& view) const
    {
        const MaterialDraw material(painter, m_Material.get());
        if (material.Skips())
            return;
        for (const auto& particle : *m_Particles)
        {
            // Position is the centre of the square: size 2 at x = 5 spans 4 to 6.
            const float half = particle.StartSize / 2;
            painter.FillRect(
                {particle.Position.x - half, particle.Position.y - half, particle.StartSize, particle.StartSize},
                material.Adjusted(particle.StartColor), view.worldToScreen);
        }
    }
} // namespace Engine::Render
