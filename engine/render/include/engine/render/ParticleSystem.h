#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/render/SceneRenderer.h"

#include <vector>

namespace Engine::Render
{
    // The small emitter of the battle effects: particles are emitted on request at a point
    // of the circle of the shape's radius around the object, live their start lifetime in
    // scaled time, and are drawn as squares of their size in world units.
    class ParticleSystem : public Behaviour<ParticleSystem>, public IWorldRenderer
    {
    public:
        struct Particle
        {
            // World position where it was emitted.
            Vector3 Position;
            float Age = 0.0f;
            float Lifetime = 0.0f;
        };

        float ShapeRadius() const { return m_ShapeRadius; }
        void SetShapeRadius(float radius) { m_ShapeRadius = radius; }
        float StartLifetime() const { return m_StartLifetime; }
        void SetStartLifetime(float seconds) { m_StartLifetime = seconds; }
        float StartSize() const { return m_StartSize; }
        void SetStartSize(float size) { m_StartSize = size; }
        Color StartColor() const { return m_StartColor; }
        void SetStartColor(Color color) { m_StartColor = color; }
        int SortingOrder() const { return m_SortingOrder; }
        void SetSortingOrder(int order) { m_SortingOrder = order; }

        void Emit(int count);
        void Clear() { m_Particles->clear(); }
        int ParticleCount() const { return static_cast<int>(m_Particles->size()); }
        const std::vector<Particle>& Particles() const { return *m_Particles; }

        const SceneObject* RendererObject() const override { return Owner(); }
        void Collect(const Camera& camera, std::vector<CameraDrawable>& out) override;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void Update() override;

    private:
        void Draw(Painter& painter, const CameraView& view) const;

        float m_ShapeRadius = 1.0f;
        float m_StartLifetime = 5.0f;
        float m_StartSize = 0.1f;
        Color m_StartColor = Color::White();
        int m_SortingOrder = 0;
        Transient<std::vector<Particle>> m_Particles;
    };
} // namespace Engine::Render
