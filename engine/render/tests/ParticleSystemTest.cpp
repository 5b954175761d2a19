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
    pipeline.SetKeepLastFrame(true);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // 50 pixels a world unit, (0, 0) at the middle.
    camera->SetOrthographicSize(1);
    camera->SetBackgroundColor(Color::Black());

    Random::InitState(11);
    SceneObject* object = SceneObject::Create("Emitter");
    object->GetTransform()->SetPosition({0.5f, 0.0f, 0.0f});
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->SetShapeRadius(0.0f);
    particles->SetStartLifetime(0.09f);
    particles->SetStartSize(0.4f);
    particles->SetStartColor(Color::Green());
    particles->Emit(1);
    ASSERT_EQ(particles->ParticleCount(), 1);
    EXPECT_EQ(particles->Particles()[0].Position, Vector3(0.5f, 0.0f, 0.0f));

    runtime.RunFrames(1);
    EXPECT_EQ(pipeline.LastFrame().Pixel(75, 50), (Rgba32{0, 255, 0, 255}));
    EXPECT_EQ(pipeline.LastFrame().Pixel(25, 50), (Rgba32{0, 0, 0, 255}));
    // 0.09 s at 60 frames a second: gone by the sixth update.
    runtime.RunFrames(5);
    EXPECT_EQ(particles->ParticleCount(), 0);

    particles->SetShapeRadius(2.0f);
    particles->Emit(50);
    for (const auto& particle : particles->Particles())
        EXPECT_LE((particle.Position - Vector3(0.5f, 0.0f, 0.0f)).Magnitude(), 2.0f + 1e-5f);
    Random::Reset();
    Screen::Reset();
}
