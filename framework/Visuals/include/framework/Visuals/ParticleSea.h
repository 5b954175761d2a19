#pragma once

#include "framework/Utilities/UpdateInEditorCore.h"

#include "engine/anim/Gradient.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Korvel::Framework::Visuals
{
    // A square grid of particles laid out as a rolling surface of Perlin noise, coloured by height.
    class ParticleSea : public Engine::Behaviour<ParticleSea, Core::Utilities::UpdateInEditorCore>
    {
    public:
        Engine::ObjectRef<Engine::Render::ParticleSystem> m_ParticleSystem;
        int seaResolution = 25;
        float spacing = 0.25f;
        float noiseScale = 0.2f;
        float heightScale = 3;
        Engine::Gradient colorGradient;
        float perlinNoiseAnimX = 0.01f;
        float perlinNoiseAnimY = 0.01f;

        void Setup();
        void CreateParticles();
        Engine::Tween DOPlay(bool start, float noise, float height, float seconds);
        void OnUpdate() override;

        const std::vector<Engine::Render::ParticleSystem::Particle>& Particles() const { return *particlesArray; }
        bool IsInitialised() const { return m_initialised; }

    protected:
        void Start() override { Setup(); }

    private:
        // Places particle (i, j) on the noise at that offset; returns the noise value.
        float Lay(int i, int j, float offsetX, float offsetY);

        Engine::Transient<std::vector<Engine::Render::ParticleSystem::Particle>> particlesArray;
        bool m_initialised = false;
    };
} // namespace Korvel::Framework::Visuals
