/*
 * Renders a small battle without a window and checks single pixels to see that pooled effects
 * appear in the right place and order. The fixture sets up a headless pipeline and a camera with a
 * simple scale from units to pixels. The test puts a hit effect on one unit, shoots an arrow at
 * the other, stops half way and reads the last frame.
 */
#include "EffectTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace EffectsTests
{
    namespace
    {
        using Engine::Render::Rgba32;

        // Each object has its own flat, opaque colour, so one pixel is enough to tell which object
        // is on top.
        constexpr Rgba32 Knight{40, 80, 200, 255};
        constexpr Rgba32 Orc{200, 40, 40, 255};
        constexpr Rgba32 Spark{40, 220, 40, 255};
        constexpr Rgba32 Arrow{240, 220, 40, 255};

        // A placeholder picture of the size in world units (100 pixels a unit), drawn at `order`.
        Engine::Render::SpriteRenderer* Picture(Engine::SceneObject* object, const std::string& name, Rgba32 fill,
                                                float size, int order)
        {
            Engine::Render::PlaceholderLook look;
            look.Fill = fill;
            // A fully transparent outline keeps a border colour out of the pixels under test.
            look.Outline = {0, 0, 0, 0};
            look.Label = name;
            auto* renderer = object->AddComponent<Engine::Render::SpriteRenderer>();
            renderer->SetSprite(Engine::Render::Sprite::CreatePlaceholder(name, size * 100, size * 100, look));
            renderer->SetSortingOrder(order);
            return renderer;
        }

        class BattleEffectsPictureTest : public EffectsFixture
        {
        protected:
            // The runtime belongs to the base fixture, so it is already built when the pipeline
            // asks for it.
            BattleEffectsPictureTest()
                : pipeline(runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({200, 100}))
            {
                // The picture of 200 by 100 pixels covers 4 by 2 units, so x = -1 falls on pixel
                // 50, x = 0 on 100 and x = 1 on 150.
                auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
                // 50 pixels a world unit, (0, 0) at the middle of the picture.
                camera->SetOrthographicSize(1);
                camera->SetBackgroundColor(Engine::Color::Black());
                // At reads from the last frame, which has to be kept for that.
                pipeline.SetKeepLastFrame(true);
            }
            // The screen state is global and would otherwise carry over into later tests.
            ~BattleEffectsPictureTest() override { Engine::Screen::Reset(); }

            Rgba32 At(int x, int y) const { return pipeline.LastFrame().Pixel(x, y); }

            Engine::Render::RenderPipeline pipeline;
        };

        TEST_F(BattleEffectsPictureTest, AHitOverOneUnitAndAShotOnItsWayToTheOther)
        {
            Engine::SceneObject* knight = Engine::SceneObject::Create("Knight");
            knight->GetTransform()->SetPosition({-1, 0, 0});
            Engine::SceneObject* graphic = Engine::SceneObject::Create("Graphic", knight);
            Picture(graphic, "KN", Knight, 0.6f, 0);
            Engine::SceneObject* orc = Engine::SceneObject::Create("Orc");
            orc->GetTransform()->SetPosition({1, 0, 0});
            Picture(orc, "OR", Orc, 0.6f, 0);

            auto* hit = Template<UnitEffectPrefab>("HitSpark");
            // Far longer than the 0.1 s that is played, so the hit is still showing when the
            // pixels are read.
            hit->Lenght = 2.0f;
            // Order 1 draws the hit over the knight's 0, and the arrow's 2 goes above both.
            Picture(hit->Owner(), "hit", Spark, 0.3f, 1);
            auto* shot = Template<ProjectilePrefab>("ArrowShot");
            // Two units in 0.2 s.
            shot->Speed = 0.1f;
            Picture(shot->Owner(), "arrow", Arrow, 0.2f, 2);

            ASSERT_NE(effects->GetEffect(hit, graphic->GetTransform()), nullptr);
            ProjectilePrefab* arrow = projectiles->GetEffect(shot, nullptr);
            ASSERT_NE(arrow, nullptr);
            // Shoot starts from the projectile's current position, so the arrow has to be put on
            // the knight first.
            arrow->Owner()->GetTransform()->SetPosition(knight->GetTransform()->Position());
            arrow->Shoot(orc->GetTransform(), {}, {});

            // Half way: 0.1 s.
            runtime.RunFrames(6);
            // The knight's centre; the hit is 0.3 units or 15 pixels wide, so it covers about 43
            // to 57.
            EXPECT_EQ(At(50, 50), Spark) << "the hit over the knight";
            // After 0.1 of 0.2 s at an even pace, the arrow has gone from x = -1 to 0, which is
            // pixel 100.
            EXPECT_EQ(At(100, 50), Arrow) << "the arrow half way";
            // 12 pixels from the centre each way: outside the hit's half width of 7.5 but inside
            // the knight's 15.
            EXPECT_EQ(At(38, 38), Knight) << "the knight around the hit";
            // The orc covers 135 to 165 across, so this pixel is near its edge.
            EXPECT_EQ(At(162, 38), Orc);
            // The knight ends at pixel 65 and the arrow begins at 95, so 75 must show the black
            // background.
            EXPECT_EQ(At(75, 50), (Rgba32{0, 0, 0, 255})) << "nothing between the knight and the arrow";
        }
    } // namespace
} // namespace EffectsTests
