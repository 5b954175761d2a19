/*
 * Checks how particles are emitted, aged, drawn and handed in and out as an array. Each test runs
 * in its own headless runtime, whose frames drive ageing and emission; Emit adds particles at
 * once, without a frame. Only the first test draws, through a pipeline that keeps its last frame
 * for reading.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Render;

TEST(ParticleSystem, EmittedParticlesLiveTheirLifetimeInsideTheShapeAndAreDrawn)
{
    Testing::HeadlessRuntime runtime;
    RenderPipeline pipeline(runtime.Get(), SdlRenderer::CreateHeadless({100, 100}));
    // Without this there would be no frame to read the pixels from.
    pipeline.SetKeepLastFrame(true);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // 50 pixels a world unit, (0, 0) at the middle.
    camera->SetOrthographicSize(1);
    camera->SetBackgroundColor(Color::Black());

    Random::InitState(11);
    SceneObject* object = SceneObject::Create("Emitter");
    object->GetTransform()->SetPosition({0.5f, 0.0f, 0.0f});
    auto* particles = object->AddComponent<ParticleSystem>();
    // A radius of zero puts the particle exactly on the emitter, whatever the random numbers are.
    particles->SetShapeRadius(0.0f);
    particles->SetStartLifetime(0.09f);
    particles->SetStartSize(0.4f);
    particles->SetStartColor(Color::Green());
    particles->Emit(1);
    ASSERT_EQ(particles->ParticleCount(), 1);
    EXPECT_EQ(particles->Particles()[0].Position, Vector3(0.5f, 0.0f, 0.0f));

    runtime.RunFrames(1);
    // Half a unit right of the middle is 50 + 0.5 * 50 = 75; the size of 0.4 covers 20 pixels
    // around it.
    EXPECT_EQ(pipeline.LastFrame().Pixel(75, 50), (Rgba32{0, 255, 0, 255}));
    EXPECT_EQ(pipeline.LastFrame().Pixel(25, 50), (Rgba32{0, 0, 0, 255}));
    // 0.09 s at 60 frames a second: gone by the sixth update.
    runtime.RunFrames(5);
    EXPECT_EQ(particles->ParticleCount(), 0);

    particles->SetShapeRadius(2.0f);
    particles->Emit(50);
    // The small extra allows for rounding in the distance.
    for (const auto& particle : particles->Particles())
        EXPECT_LE((particle.Position - Vector3(0.5f, 0.0f, 0.0f)).Magnitude(), 2.0f + 1e-5f);
    // The random state and the screen are static and outlive the runtime, so they are reset for
    // later tests.
    Random::Reset();
    Screen::Reset();
}

TEST(ParticleSystem, PlayStopAndAliveReachChildSystemsWhenAsked)
{
    Testing::HeadlessRuntime runtime;
    SceneObject* parent = SceneObject::Create("Parent");
    auto* outer = parent->AddComponent<ParticleSystem>();
    auto* inner = SceneObject::Create("Child", parent)->AddComponent<ParticleSystem>();

    // False leaves the children out.
    outer->Play(false);
    EXPECT_TRUE(outer->IsPlaying());
    EXPECT_FALSE(inner->IsPlaying());
    outer->Stop(false);
    inner->Emit(3);
    // The outer system is stopped and empty; only the child's three particles make the second
    // check true.
    EXPECT_FALSE(outer->IsAlive(false));
    EXPECT_TRUE(outer->IsAlive(true));

    // Without an argument the call reaches the children too.
    outer->Play();
    EXPECT_TRUE(inner->IsPlaying());
    // Stopping the emission keeps the live particles; stopping and clearing drops them.
    outer->Stop(true, ParticleSystem::StopBehavior::StopEmitting);
    EXPECT_EQ(inner->ParticleCount(), 3);
    EXPECT_TRUE(outer->IsAlive());
    outer->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(outer->IsAlive());
}

TEST(ParticleSystem, EmissionIsCappedAndTheArrayIsWrittenBack)
{
    Testing::HeadlessRuntime runtime;
    auto* system = SceneObject::Create("Sea")->AddComponent<ParticleSystem>();
    system->SetMaxParticles(4);
    system->SetStartColor(Color(1, 0, 0, 1));
    system->Emit(10);
    // Ten were asked for, but the limit of 4 holds.
    ASSERT_EQ(system->ParticleCount(), 4);

    // Deliberately too small: GetParticles grows it to hold all four.
    std::vector<ParticleSystem::Particle> particles(2);
    ASSERT_EQ(system->GetParticles(particles), 4);
    ASSERT_EQ(particles.size(), 4u);
    EXPECT_EQ(particles[0].StartColor, (Color32{255, 0, 0, 255}));
    particles[1].Position = {1, 2, 3};
    particles[1].StartColor = {1, 2, 3, 4};
    // Only the first three elements are taken, and they replace what the system held.
    system->SetParticles(particles, 3);
    ASSERT_EQ(system->ParticleCount(), 3);
    EXPECT_EQ(system->Particles()[1].Position, Vector3(1, 2, 3));
    EXPECT_EQ(system->Particles()[1].StartColor, (Color32{1, 2, 3, 4}));

    // At the emission rate while playing: 30 a second over 6 frames of 1/60 s.
    system->Clear();
    system->SetMaxParticles(100);
    system->SetEmissionRate(30);
    system->Play();
    runtime.RunFrames(6);
    // 30 * 6 / 60 = 3.
    EXPECT_EQ(system->ParticleCount(), 3);
}
