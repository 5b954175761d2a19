/*
 * Animates a square grid of particles as a noise-shaped surface. Setup must succeed first: it
 * emits the particles, sizes the shared array and sets m_initialised, without which
 * CreateParticles and OnUpdate return at once. An update rewrites positions and colours in the
 * array, shifts the noise offsets and passes the whole array back to the particle system. DOPlay
 * brings the surface up or flattens it by tweening the two scale fields that the update reads.
 */
#include "framework/Visuals/ParticleSea.h"

#include "engine/anim/PerlinNoise.h"

namespace Korvel::Framework::Visuals
{
    void ParticleSea::Setup()
    {
        Engine::Render::ParticleSystem* system = m_ParticleSystem.Get();
        if (system == nullptr || seaResolution <= 0)
            return;
        const int count = seaResolution * seaResolution;
        particlesArray->assign(static_cast<size_t>(count), {});
        system->SetMaxParticles(count);
        system->Emit(count);
        system->GetParticles(*particlesArray);
        // Forces the length back to count, whatever GetParticles left, because Lay indexes up to
        // count - 1 without a check.
        particlesArray->resize(static_cast<size_t>(count));
        m_initialised = true;
    }

    // Places the particle of one grid cell and returns its noise value for the colour lookup. The
    // index runs row by row: with seaResolution 4, cell (2, 1) is entry 9. seaResolution has to
    // stay as it was in Setup, since the array is not resized here.
    float ParticleSea::Lay(int i, int j, float offsetX, float offsetY)
    {
        const float n = Engine::PerlinNoise::At(noiseScale * static_cast<float>(i) + offsetX,
                                                noiseScale * static_cast<float>(j) + offsetY);
        (*particlesArray)[static_cast<size_t>(i * seaResolution + j)].Position = {
            spacing * static_cast<float>(i), n * heightScale, spacing * static_cast<float>(j)};
        return n;
    }

    void ParticleSea::CreateParticles()
    {
        Engine::Render::ParticleSystem* system = m_ParticleSystem.Get();
        if (!m_initialised || system == nullptr)
            return;
        auto& particles = *particlesArray;
        for (int i = 0; i < seaResolution; ++i)
            for (int j = 0; j < seaResolution; ++j)
            {
                // Samples without the animation offsets and leaves colours alone, unlike OnUpdate.
                const float n =
                    Engine::PerlinNoise::At(noiseScale * static_cast<float>(i), noiseScale * static_cast<float>(j));
                particles[static_cast<size_t>(i * seaResolution + j)].Position = {
                    spacing * static_cast<float>(i), n * heightScale, spacing * static_cast<float>(j)};
            }
        system->SetParticles(particles, static_cast<int>(particles.size()));
    }

    void ParticleSea::OnUpdate()
    {
        Engine::Render::ParticleSystem* system = m_ParticleSystem.Get();
        if (!m_initialised || system == nullptr)
            return;
        for (int i = 0; i < seaResolution; ++i)
            for (int j = 0; j < seaResolution; ++j)
            {
                const float n = Lay(i, j, perlinNoiseAnimX, perlinNoiseAnimY);
                // A flat sea (height scale 0) looks its colour up by the noise value itself.
                const float at = heightScale != 0 ? n * heightScale / heightScale : n;
                (*particlesArray)[static_cast<size_t>(i * seaResolution + j)].StartColor =
                    Engine::Color32::From(colorGradient.Evaluate(at));
            }
        // The offsets move by a fixed amount per update, not per second, so the wave speed follows
        // the update rate.
        perlinNoiseAnimX += 0.01f;
        perlinNoiseAnimY += 0.01f;
        system->SetParticles(*particlesArray, static_cast<int>(particlesArray->size()));
    }

    Engine::Tween ParticleSea::DOPlay(bool start, float noise, float height, float seconds)
    {
        Engine::ObjectRef<ParticleSea> self(this);
        // The outer lambda may borrow seconds by reference because it runs at once; the inner ones
        // copy self and field, so they do not depend on locals of DOPlay.
        auto tween = [&](float ParticleSea::*field, float end)
        {
            return Engine::Tween::To([self, field] { return self.Get() != nullptr ? self.Get()->*field : 0.0f; },
                                     [self, field](float value)
                                     {
                                         if (ParticleSea* sea = self.Get())
                                             sea->*field = value;
                                     },
                                     end, seconds)
                .Target(this);
        };
        Engine::Tween noiseTween = tween(&ParticleSea::noiseScale, start ? noise : 0.0f);
        // The handle to this second tween is dropped, so the return value gives the caller a hold
        // on the noise tween only.
        tween(&ParticleSea::heightScale, start ? height : 0.0f);
        return noiseTween;
    }
} // namespace Korvel::Framework::Visuals
