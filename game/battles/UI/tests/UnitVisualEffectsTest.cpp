/*
 * Runs visual effects frame by frame and checks the values they leave on materials, images, texts
 * and particle systems. The tests move time with runtime.RunFrames, where a frame is a tenth of a
 * second, so a frame count stands for a position within an effect. Most effects are checked the
 * same way: set a starting look, let the effect change it, then check where it ends or that it
 * comes back. The color flash has its own fixture, while the other tests build their few objects
 * themselves.
 */
#include "game/BattleTesting/UiTestSupport.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Presentation/ColoredObject.h"
#include "game/UI/AnimationUnitDead.h"
#include "game/UI/ChestParticleFX.h"
#include "game/UI/ColorFlash.h"

using namespace Scripts::UI;

namespace UiTests
{
    namespace
    {
        const Engine::Color Red{1, 0, 0, 1};
        // Half alpha makes a kept or restored alpha easy to tell from a gradient's alpha of 1.
        const Engine::Color Green{0, 1, 0, 0.5f};

        // A flash from white to red over a second, on a sprite and an image.
        class ColorFlashTest : public UiTest
        {
        protected:
            ColorFlashTest()
            {
                auto* object = Engine::SceneObject::Create("Unit");
                // The object stays inactive while the flash gets its sprites, images and gradient,
                // and is switched on once they are all in place.
                object->SetActive(false);
                sprite = Engine::SceneObject::Create("Body", object)->AddComponent<Engine::Render::SpriteRenderer>();
                sprite->SetSharedMaterial(Engine::Render::Material::Create("kv/fast/SpriteAlpha"));
                sprite->GetMaterial()->SetColor("_Color", Green);
                image = Engine::SceneObject::Create("Bar", object)->AddComponent<Engine::UI::Image>();
                image->SetColor(Green);
                flash = object->AddComponent<ColorFlash>();
                flash->spriteRenderers = {sprite};
                flash->uiImages = {image};
                flash->flashGradient.SetKeys({{Engine::Color::White(), 0}, {Red, 1}}, {{1, 0}, {1, 1}});
                object->SetActive(true);
                runtime.RunFrames(1);
            }

            Engine::Render::SpriteRenderer* sprite = nullptr;
            Engine::UI::Image* image = nullptr;
            ColorFlash* flash = nullptr;
        };

        TEST_F(ColorFlashTest, TintsForItsDurationThenRestoresSpritesAndImages)
        {
            flash->StartFlash();
            runtime.RunFrames(5);
            // Five frames are half a second, the middle of the flash. White and red both have full
            // red, so red stays at 1 while green lies between 1 and 0.
            const Engine::Color midway = sprite->GetMaterial()->GetColor("_Color");
            EXPECT_FLOAT_EQ(midway.r, 1.0f);
            EXPECT_LT(midway.g, 1.0f);
            EXPECT_GT(midway.g, 0.0f);
            EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f) << "no alpha property: images keep their alpha";
            EXPECT_FALSE(sprite->GetMaterial()->HasFloat("_Alpha"));
            // Eleven frames in all make 1.1 seconds, past the end of the flash, so the sprite and
            // the image must have Green back.
            runtime.RunFrames(6);
            const Engine::Color after = sprite->GetMaterial()->GetColor("_Color");
            EXPECT_FLOAT_EQ(after.g, 1.0f) << "the sprite is restored, not left red";
            EXPECT_FLOAT_EQ(after.a, 0.5f);
            EXPECT_FLOAT_EQ(image->GetColor().g, 1.0f);
            EXPECT_FLOAT_EQ(image->GetColor().r, 0.0f);
        }

        TEST_F(ColorFlashTest, AnAlphaPropertyTakesTheGradientsAlphaAndComesBackToo)
        {
            flash->alphaShaderProperty = "_Alpha";
            sprite->GetMaterial()->SetFloat("_Alpha", 0.25f);
            // Both ends of the gradient are equal, so the alpha reads 0.8 at any moment of the
            // flash.
            flash->flashGradient.SetKeys({{Red, 0}, {Red, 1}}, {{0.8f, 0}, {0.8f, 1}});
            // The fixture's flash has already run a frame without an alpha property. This one gets
            // all its fields before its first frame and shares the same sprite.
            auto* second = Engine::SceneObject::Create("Later")->AddComponent<ColorFlash>();
            second->spriteRenderers = {sprite};
            second->alphaShaderProperty = "_Alpha";
            second->flashGradient = flash->flashGradient;
            runtime.RunFrames(1);
            second->StartFlash();
            runtime.RunFrames(3);
            EXPECT_FLOAT_EQ(sprite->GetMaterial()->GetFloat("_Alpha"), 0.8f);
            // Thirteen frames go past the end of the flash, so the 0.25 set beforehand must be
            // back.
            runtime.RunFrames(10);
            EXPECT_FLOAT_EQ(sprite->GetMaterial()->GetFloat("_Alpha"), 0.25f);
        }

        TEST_F(UiTest, DissolveWaitsItsDelayThenFallsLinearly)
        {
            auto* object = Engine::SceneObject::Create("Dead");
            // The renderer comes first: the dissolve has its material as soon as it is added and
            // puts it on this renderer, with no frame needed.
            object->AddComponent<Engine::Render::SpriteRenderer>();
            auto* dissolve = object->AddComponent<AnimationUnitDead>();
            ASSERT_NE(dissolve->Material(), nullptr);
            EXPECT_EQ(dissolve->Material()->ShaderName(), AnimationUnitDead::ShaderName);
            EXPECT_EQ(object->GetComponent<Engine::Render::SpriteRenderer>()->GetSharedMaterial(),
                      dissolve->Material());
            EXPECT_EQ(dissolve->Material()->GetInt("MyDstMode"), AnimationUnitDead::AlphaDestination);
            dissolve->SetAddBlendMode(true);
            EXPECT_EQ(dissolve->Material()->GetInt("MyDstMode"), AnimationUnitDead::AdditiveDestination);
            runtime.RunFrames(3);
            EXPECT_FLOAT_EQ(dissolve->Material()->GetFloat("_Progress"), 1.0f) << "nothing moves before it is asked";

            // Goes from 1 to 0 over 2 seconds after a delay of 0.5. Five frames use up only the
            // delay, and ten more cover half the span, giving 0.5. Eleven more bring the time to
            // 2.6 seconds, past the end at 2.5, so the value rests at 0.
            dissolve->AnimateProgress(1, 0, 2, 0.5f);
            runtime.RunFrames(5);
            EXPECT_FLOAT_EQ(dissolve->Material()->GetFloat("_Progress"), 1.0f);
            runtime.RunFrames(10);
            EXPECT_NEAR(dissolve->Material()->GetFloat("_Progress"), 0.5f, 1e-4f);
            runtime.RunFrames(11);
            EXPECT_FLOAT_EQ(dissolve->Material()->GetFloat("_Progress"), 0.0f);
            EXPECT_TRUE(dissolve->ProgressAnimateCompleted());

            dissolve->AnimateProgress(0, 1, 0, 0);
            runtime.RunFrames(1);
            EXPECT_FLOAT_EQ(dissolve->Material()->GetFloat("_Progress"), 1.0f) << "a span of no time ends at once";
            EXPECT_TRUE(dissolve->ProgressAnimateCompleted());

            // In this mode the value comes from the Progress field, not from a timed run, so 0.3
            // holds across frames. The completed flag of the run before is cleared.
            dissolve->AnimationMode = true;
            dissolve->Progress = 0.3f;
            dissolve->Animate();
            runtime.RunFrames(3);
            EXPECT_FLOAT_EQ(dissolve->Material()->GetFloat("_Progress"), 0.3f);
            EXPECT_FALSE(dissolve->ProgressAnimateCompleted());
        }

        TEST_F(UiTest, ColoredObjectTintsEveryComponentAndRemembersTheFirstColour)
        {
            auto* object = Engine::SceneObject::Create("Label");
            auto* image = object->AddComponent<Engine::UI::Image>();
            auto* text = object->AddComponent<Engine::UI::Text>();
            image->SetColor(Green);
            ColoredObject colored(object);
            // No colour has been set yet, so this call itself has to pick up the colour to
            // remember, here the image's Green.
            colored.RestoreColor();
            EXPECT_FLOAT_EQ(text->GetColor().g, 1.0f) << "restoring first remembers and re-applies";
            // The image's red channel goes from Green's 0 to 1, and its later return to 0 shows
            // that SetColor left the remembered colour alone.
            colored.SetColor(Red);
            EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
            EXPECT_FLOAT_EQ(text->GetColor().r, 1.0f);
            colored.RestoreColor();
            EXPECT_FLOAT_EQ(image->GetColor().r, 0.0f);

            // An object without colour components gives SetColor and RestoreColor nothing to act
            // on, and they must not fail. GetColor still answers with a default, even for a
            // wrapper without an object.
            ColoredObject bare(Engine::SceneObject::Create("Bare"));
            EXPECT_FLOAT_EQ(bare.GetColor().a, 1.0f);
            bare.SetColor(Red);
            bare.RestoreColor();
            ColoredObject none;
            EXPECT_FLOAT_EQ(none.GetColor().r, 1.0f);
        }

        TEST_F(UiTest, ChestEffectsFollowTheChestsLook)
        {
            auto* object = Engine::SceneObject::Create("Chest");
            auto* chest = object->AddComponent<ChestParticleFX>();
            chest->ClosedFX =
                Engine::SceneObject::Create("Closed", object)->AddComponent<Engine::Render::ParticleSystem>();
            chest->OpenFX = Engine::SceneObject::Create("Open", object)->AddComponent<Engine::Render::ParticleSystem>();
            chest->RewardFX =
                Engine::SceneObject::Create("Reward", object)->AddComponent<Engine::Render::ParticleSystem>();
            // Values 1 and 3 both leave the closed effect playing, 2 replaces it with the open
            // one, and 0 leaves none playing. The order matters: the closed and open effects are
            // checked as stopped only after they were seen playing.
            chest->PlayParticles(1);
            EXPECT_TRUE(chest->ClosedFX.Get()->IsPlaying());
            chest->PlayParticles(3);
            EXPECT_TRUE(chest->ClosedFX.Get()->IsPlaying());
            chest->PlayParticles(2);
            EXPECT_FALSE(chest->ClosedFX.Get()->IsPlaying());
            EXPECT_TRUE(chest->OpenFX.Get()->IsPlaying());
            chest->PlayParticles(0);
            EXPECT_FALSE(chest->OpenFX.Get()->IsPlaying());
            EXPECT_FALSE(chest->RewardFX.Get()->IsPlaying());
        }
    } // namespace
} // namespace UiTests
