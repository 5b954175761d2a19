#include "VisualsFixture.h"

#include "framework/Visuals/FireSpriteSheet.h"
#include "framework/Visuals/MonoGraphic.h"
#include "framework/Visuals/OwnMaterialEffect.h"
#include "framework/Visuals/ParticleSea.h"
#include "framework/Visuals/ParticleSystemAdvanced.h"
#include "framework/Visuals/PointsMove.h"
#include "framework/Visuals/SpriteSheet.h"
#include "framework/Visuals/StarAnimation.h"

#include "engine/anim/PerlinNoise.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"

#include <set>

using namespace Engine;
using namespace Korvel::Framework::Visuals;

namespace
{
    class EffectsTest : public VisualsFixture
    {
    protected:
        ~EffectsTest() override { Particles::ParticleSystemAdvanced::Reset(); }

        SceneObject* SpriteObject(const char* name = "Effect")
        {
            SceneObject* object = SceneObject::Create(name);
            object->AddComponent<Render::SpriteRenderer>()->SetSprite(TexturedSprite());
            return object;
        }
    };
} // namespace

TEST_F(EffectsTest, AnAlphaMaskScrollsItsOffsetsAndLeavesTheSharedAlphaMaterialWhenDisabled)
{
    SceneObject* object = SpriteObject();
    object->SetActive(false);
    auto* mask = object->AddComponent<AlphaMaskBasic>();
    mask->m_OffsetXSpeed = 0.5f;
    mask->m_OffsetY = 0.25f;
    mask->m_BlendModeAdd = true;
    object->SetActive(true);
    auto* renderer = object->GetComponent<Render::SpriteRenderer>();
    const auto own = mask->GetOwnMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->ShaderName(), "kv/AlphaMaskRepeat");
    EXPECT_EQ(renderer->GetSharedMaterial(), own);
    EXPECT_EQ(own->GetInt("MyDstMode"), 1);

    runtime.RunFrames(60);
    EXPECT_NEAR(own->GetFloat("_OffestX"), 0.5f, 1e-4f);
    EXPECT_EQ(own->GetFloat("_OffestY"), 0.25f);

    mask->SetEnabled(false);
    EXPECT_EQ(renderer->GetSharedMaterial(), Shared().ALPHA);
    mask->SetEnabled(true);
    EXPECT_EQ(renderer->GetSharedMaterial(), own);
}

TEST_F(EffectsTest, InfiniteMoveWrapsOnlyWithAZoneOfTwoEnds)
{
    SceneObject* object = SpriteObject();
    auto* move = object->AddComponent<InfiniteMove>();
    move->m_OffsetXSpeed = 0.5f;
    move->ZoneX = {1, 0};
    move->m_OffsetYSpeed = 0.5f;
    float highestX = 0;
    for (int i = 0; i < 150; ++i)
    {
        runtime.RunFrames(1);
        highestX = std::max(highestX, move->m_OffsetX);
    }
    // Wrapped to 0 on the first frame past 1, so it never shows more.
    EXPECT_LE(highestX, 1.0f);
    EXPECT_LT(move->m_OffsetX, 0.3f);
    EXPECT_GT(move->m_OffsetY, 1.2f);
    EXPECT_EQ(move->GetOwnMaterial()->GetTextureOffset("_MainTex").y, move->m_OffsetY);
    EXPECT_FALSE(move->GetOwnMaterial()->IsKeywordEnabled("ALPHA_MASK"));

    auto* clip = SpriteObject("Clip")->AddComponent<ClipRotation>();
    clip->m_RotationSpeed = 90;
    runtime.RunFrames(60);
    EXPECT_NEAR(clip->GetOwnMaterial()->GetFloat("_Rotation"), 90.0f, 0.1f);
}

TEST_F(EffectsTest, MonoGraphicFadesTheRendererKeepingItsColour)
{
    SceneObject* object = SpriteObject();
    auto* renderer = object->GetComponent<Render::SpriteRenderer>();
    renderer->SetColor(Color(1, 0.5f, 0.25f, 1));
    auto* graphic = object->AddComponent<MonoGraphic>();
    graphic->DOFade(0, 1);
    runtime.RunFrames(61);
    EXPECT_EQ(renderer->GetColor(), Color(1, 0.5f, 0.25f, 0));
    EXPECT_EQ(graphic->color(), Color(1, 0.5f, 0.25f, 0));

    auto* bare = SceneObject::Create("Bare")->AddComponent<MonoGraphic>();
    EXPECT_EQ(bare->color(), Color::White());
    EXPECT_EQ(bare->GetSprite(), nullptr);
}

TEST_F(EffectsTest, TheParticleSeaLaysItsGridOutOnTheNoise)
{
    SceneObject* object = SceneObject::Create("Sea");
    auto* system = object->AddComponent<Render::ParticleSystem>();
    system->SetStartLifetime(1000);
    auto* sea = object->AddComponent<ParticleSea>();
    sea->m_ParticleSystem = ObjectRef<Render::ParticleSystem>(system);
    sea->colorGradient.SetKeys({{Color(0, 0, 0, 1), 0}, {Color(1, 1, 1, 1), 1}}, {{1, 0}, {1, 1}});
    runtime.RunFrames(1);
    ASSERT_TRUE(sea->IsInitialised());
    ASSERT_EQ(system->ParticleCount(), 625);
    EXPECT_EQ(system->MaxParticles(), 625);

    const auto& particle = system->Particles()[2 * 25 + 3];
    EXPECT_FLOAT_EQ(particle.Position.x, 0.5f);
    EXPECT_FLOAT_EQ(particle.Position.z, 0.75f);
    EXPECT_GE(particle.Position.y, 0.0f);
    EXPECT_LE(particle.Position.y, 3.0f);

    sea->DOPlay(false, 0, 0, 0.5f);
    runtime.RunFrames(40);
    EXPECT_EQ(sea->heightScale, 0.0f);
    EXPECT_EQ(sea->noiseScale, 0.0f);
    for (const auto& flat : system->Particles())
        EXPECT_EQ(flat.Position.y, 0.0f);
    // Flat, the colour follows the noise value (the same for every particle now).
    const float n = PerlinNoise::At(sea->perlinNoiseAnimX - 0.01f, sea->perlinNoiseAnimY - 0.01f);
    EXPECT_EQ(system->Particles()[0].StartColor, Color32::From(Color(n, n, n, 1)));
}

TEST_F(EffectsTest, ASpriteSheetPlaysItsFramesOnceOrInALoop)
{
    std::vector<std::shared_ptr<Render::Sprite>> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back(TexturedSprite(("frame" + std::to_string(i)).c_str()));
    auto frameShown = [&](SceneObject* object)
    {
        const auto sprite = object->GetComponent<Render::SpriteRenderer>()->GetSprite();
        return static_cast<int>(std::find(frames.begin(), frames.end(), sprite) - frames.begin());
    };

    SceneObject* once = SpriteObject("Once");
    auto* sheet = once->AddComponent<SpriteSheet>();
    sheet->m_Sprites = frames;
    sheet->m_Loop = false;
    runtime.RunFrames(1);
    EXPECT_EQ(frameShown(once), 0);
    runtime.RunFrames(17);
    EXPECT_FALSE(sheet->Completed());
    EXPECT_EQ(frameShown(once), 9);
    runtime.RunFrames(3);
    EXPECT_TRUE(sheet->Completed());
    EXPECT_EQ(frameShown(once), 9);
    // Frames below −1 are ignored.
    sheet->GotoAndPlay(-5);
    EXPECT_EQ(frameShown(once), 9);

    SceneObject* looped = SpriteObject("Loop");
    auto* loop = looped->AddComponent<SpriteSheet>();
    loop->m_Sprites = frames;
    // The frame after the last is frame 0, with the play position back at 0.
    bool sawLast = false;
    bool wrapped = false;
    for (int i = 0; i < 40 && !wrapped; ++i)
    {
        runtime.RunFrames(1);
        if (frameShown(looped) == 9)
            sawLast = true;
        else if (sawLast && frameShown(looped) == 0)
        {
            wrapped = true;
            EXPECT_EQ(loop->CurrentTime(), 0.0f);
        }
    }
    EXPECT_TRUE(wrapped);
    EXPECT_FALSE(loop->Completed());
}

TEST_F(EffectsTest, PointsMoveTakesTheNextTargetWithinOneUnit)
{
    SceneObject* walker = SceneObject::Create("Walker");
    auto* move = walker->AddComponent<PointsMove>();
    // Without points nothing happens.
    move->m_Loop = true;
    runtime.RunFrames(2);
    EXPECT_EQ(walker->GetTransform()->Position(), Vector3(0, 0, 0));

    walker->SetActive(false);
    for (Vector3 at : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 10, 0)})
    {
        SceneObject* point = SceneObject::Create("Point");
        point->GetTransform()->SetPosition(at);
        move->m_Positions.emplace_back(point);
    }
    move->m_Loop = false;
    move->m_Speed = 60;
    std::vector<Vector3> changes;
    move->DIRECTION_CHANGE.Add(Engine::Delegate<void(Engine::Object*, Vector3)>([&](Engine::Object*, Vector3 change)
                                                                                { changes.push_back(change); }));
    walker->SetActive(true);
    runtime.RunFrames(10);
    // The first arrival takes point 0 again (a zero change), then point 1, before reaching it.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[0], Vector3(0, 0, 0));
    EXPECT_EQ(changes[1], Vector3(10, 0, 0));
    EXPECT_LT(walker->GetTransform()->Position().x, 10.0f);
    runtime.RunFrames(30);
    EXPECT_TRUE(move->Finished());
}

TEST_F(EffectsTest, StarsAreRevealedEverySixthFrameWithAFadingFlash)
{
    SceneObject* row = SceneObject::Create("Stars");
    row->SetActive(false);
    auto* stars = row->AddComponent<StarAnimation>();
    std::vector<Render::SpriteRenderer*> renderers;
    for (int i = 0; i < 3; ++i)
    {
        auto* star = SceneObject::Create("Star", row)->AddComponent<Render::SpriteRenderer>();
        star->SetSharedMaterial(Render::Material::Create("Sprites/Default"));
        renderers.push_back(star);
        stars->sprites.emplace_back(star);
    }
    row->SetActive(true);
    auto alpha = [&](int i) { return renderers[static_cast<size_t>(i)]->GetMaterial()->GetColor("_Color").a; };

    runtime.RunFrames(5);
    EXPECT_FALSE(renderers[0]->Enabled());
    runtime.RunFrames(1);
    EXPECT_TRUE(renderers[0]->Enabled());
    EXPECT_FLOAT_EQ(alpha(0), 1.75f);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(alpha(0), 1.375f);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(alpha(0), 1.1875f);
    runtime.RunFrames(3);
    EXPECT_FALSE(renderers[1]->Enabled());
    runtime.RunFrames(1);
    EXPECT_TRUE(renderers[1]->Enabled());
    runtime.RunFrames(6);
    EXPECT_TRUE(renderers[2]->Enabled());

    stars->Hide();
    EXPECT_FALSE(renderers[0]->Enabled());
}

TEST_F(EffectsTest, ParticleMaterialsAreSharedPerTextureAndFlags)
{
    auto texture = std::make_shared<Render::Texture2D>(2, 2);
    auto make = [&](bool add)
    {
        SceneObject* object = SceneObject::Create("Particles");
        object->SetActive(false);
        auto* system = object->AddComponent<Render::ParticleSystem>();
        system->Play();
        auto* advanced = object->AddComponent<Particles::ParticleSystemAdvanced>();
        advanced->m_Texture = texture;
        advanced->m_BlendModeAdd = add;
        object->SetActive(true);
        return system;
    };
    auto* first = make(false);
    auto* second = make(false);
    auto* additive = make(true);
    EXPECT_EQ(first->GetSharedMaterial(), second->GetSharedMaterial());
    EXPECT_NE(first->GetSharedMaterial(), additive->GetSharedMaterial());
    EXPECT_EQ(first->GetSharedMaterial()->ShaderName(), "DynamicMaterial/Tint/Alpha");
    EXPECT_EQ(additive->GetSharedMaterial()->GetInt("MyDstMode"), 1);
    EXPECT_EQ(additive->GetSharedMaterial()->GetTexture("_MainTex"), texture);

    // Finished systems take their objects with them.
    ObjectRef<SceneObject> owner(first->Owner());
    first->Stop();
    runtime.RunFrames(2);
    EXPECT_EQ(owner.Get(), nullptr);
    EXPECT_FALSE(second->Owner()->IsDestroyed());
}

TEST_F(EffectsTest, TheFireSheetFollowsTheTimeScale)
{
    SceneObject* object = SpriteObject();
    auto* fire = object->AddComponent<FireSpriteSheet>();
    runtime.RunFrames(1);
    const auto material = fire->CurrentMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->ShaderName(), "kv/anim/FireSheet");
    EXPECT_NE(material->GetTexture("_MainTex2"), nullptr);
    EXPECT_EQ(material->GetFloat("_TimeS"), 1.0f);
    EXPECT_EQ(material->GetFloat("_Alpha"), 0.0f);
    Time::SetTimeScale(2);
    runtime.RunFrames(1);
    EXPECT_EQ(material->GetFloat("_TimeS"), 1.25f);
    Time::SetTimeScale(1);
}

TEST_F(EffectsTest, ANegativeStartFrameStartsFromARandomFrameOnEachEnable)
{
    std::vector<std::shared_ptr<Render::Sprite>> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back(TexturedSprite("frame"));
    SceneObject* object = SpriteObject();
    auto* sheet = object->AddComponent<SpriteSheet>();
    sheet->m_Sprites = frames;
    sheet->m_StartFrame = -1;
    sheet->m_Fps = 0;
    runtime.RunFrames(1);
    Random::InitState(5);
    std::set<float> starts;
    for (int i = 0; i < 8; ++i)
    {
        object->SetActive(false);
        object->SetActive(true);
        starts.insert(sheet->CurrentTime());
        EXPECT_GE(sheet->CurrentTime(), 0.0f);
        EXPECT_LT(sheet->CurrentTime(), 10.0f);
    }
    EXPECT_GT(starts.size(), 1u);
    Random::Reset();
}
