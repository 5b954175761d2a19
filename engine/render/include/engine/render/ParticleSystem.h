#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/SceneRenderer.h"

#include <memory>
#include <vector>

namespace Engine::Render
{
    // The small emitter of the battle effects: particles are emitted on request (Emit) or,
    // while playing, at the emission rate, at a point of the circle of the shape's radius
    // around the object; they fly outward at the start speed, live their start lifetime in
    // scaled time, and are drawn as squares of their size in world units, tinted by their
    // start colour, through the renderer's material when it has one. At most MaxParticles
    // are alive. The particle array can be read and written back (GetParticles/SetParticles).
    class ParticleSystem : public Behaviour<ParticleSystem>, public IWorldRenderer
    {
    public:
        struct Particle
        {
            // World position.
            Vector3 Position;
            float Age = 0.0f;
            float Lifetime = 0.0f;
            Vector3 Velocity;
            Color32 StartColor{255, 255, 255, 255};
            float StartSize = 0.1f;
        };

        enum class StopBehavior
        {
            StopEmittingAndClear,
            StopEmitting,
        };

        float ShapeRadius() const { return m_ShapeRadius; }
        void SetShapeRadius(float radius) { m_ShapeRadius = radius; }
        float StartLifetime() const { return m_StartLifetime; }
        void SetStartLifetime(float seconds) { m_StartLifetime = seconds; }
        float StartSize() const { return m_StartSize; }
        void SetStartSize(float size) { m_StartSize = size; }
        float StartSpeed() const { return m_StartSpeed; }
        void SetStartSpeed(float speed) { m_StartSpeed = speed; }
        Color StartColor() const { return m_StartColor; }
        void SetStartColor(Color color) { m_StartColor = color; }
        int SortingOrder() const { return m_SortingOrder; }
        void SetSortingOrder(int order) { m_SortingOrder = order; }
        // Particles a second while playing.
        float EmissionRate() const { return m_EmissionRate; }
        void SetEmissionRate(float rate) { m_EmissionRate = rate; }
        int MaxParticles() const { return m_MaxParticles; }
        // Negative counts as 0; particles beyond a lower maximum stay until they die.
        void SetMaxParticles(int count) { m_MaxParticles = count < 0 ? 0 : count; }

        // The renderer's material; null draws plain alpha-blended squares.
        const std::shared_ptr<Material>& GetSharedMaterial() const { return m_Material; }
        void SetSharedMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

        // Playing and stopping reach the systems of the child objects too when asked.
        void Play(bool withChildren = true);
        void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
        bool IsPlaying() const { return m_Playing; }
        // Playing or with live particles (in a child system as well, when asked).
        bool IsAlive(bool withChildren = true) const;

        // Up to MaxParticles in all.
        void Emit(int count);
        void Clear(bool withChildren = true);
        int ParticleCount() const { return static_cast<int>(m_Particles->size()); }
        const std::vector<Particle>& Particles() const { return *m_Particles; }
        // Copies the live particles into out (resized when smaller) and returns their number.
        int GetParticles(std::vector<Particle>& out) const;
        // The first `count` particles of `particles` become the live ones (at most MaxParticles).
        void SetParticles(const std::vector<Particle>& particles, int count);

        const SceneObject* RendererObject() const override { return Owner(); }
        void Collect(const Camera& camera, std::vector<CameraDrawable>& out) override;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void Update() override;

    private:
        std::vector<ParticleSystem*> Systems(bool withChildren) const;
        void Draw(Painter& painter, const CameraView& view) const;

        float m_ShapeRadius = 1.0f;
        float m_StartLifetime = 5.0f;
        float m_StartSize = 0.1f;
        float m_StartSpeed = 0.0f;
        Color m_StartColor = Color::White();
        int m_SortingOrder = 0;
        float m_EmissionRate = 0.0f;
        int m_MaxParticles = 1000;
        bool m_Playing = false;
        std::shared_ptr<Material> m_Material;
        Transient<float> m_EmitDebt;
        Transient<std::vector<Particle>> m_Particles;
    };
} // namespace Engine::Render
