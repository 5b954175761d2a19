/*
 * Tests the alpha group and the three material animators on real sprite objects in a headless
 * runtime. The fixture supplies inactive objects, which a test configures and then activates. Some
 * checks run frames, others call UpdateProgress directly to fix the progress value. The shared
 * singletons are reset around each test so that no texture or material state carries over.
 */
#include "framework/Animator/AlphaGroup.h"
#include "framework/Animator/ColorBasicAnimator.h"
#include "framework/Animator/DynamicMaterialAnimator.h"
#include "framework/Animator/ShinyAnimator.h"
#include "framework/Utilities/FastUpdate.h"
#include "framework/Visuals/DynamicShaderCore.h"
#include "framework/Visuals/SharedMaterial.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvel::Framework::Visuals::DynamicMaterial;
using namespace Korvel::Framework::Visuals::DynamicMaterial::Animator;
using namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny;

namespace
{
    class MaterialAnimatorsTest : public ::testing::Test
    {
    protected:
        // The runtime member is already built when this body runs, and still exists while the
        // destructor body resets the statics.
        MaterialAnimatorsTest() { ResetStatics(); }
        ~MaterialAnimatorsTest() override { ResetStatics(); }

        static void ResetStatics()
        {
            Korvel::Framework::Core::Utilities::FastUpdate::Reset();
            Material::Core::SharedMaterial::Reset();
            ShinyShared::Reset();
        }

        static std::shared_ptr<Render::Texture2D> Texture()
        {
            // Each call makes a separate texture, so pointer comparisons tell textures apart
            // although their pixels are equal.
            return std::make_shared<Render::Texture2D>(4, 4, Render::Rgba32{255, 255, 255, 255});
        }
        static std::shared_ptr<Render::Sprite> MakeSprite(const char* name)
        {
            return Render::Sprite::Create(Texture(), name);
        }

        // An inactive object with a sprite renderer (and a dynamic material when asked).
        SceneObject* Sprite(bool withMaterial, const char* name = "Sprite", SceneObject* parent = nullptr)
        {
            SceneObject* object = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
            // Inactive from here on, so a test can add components and set their fields before it
            // calls SetActive(true).
            object->SetActive(false);
            object->AddComponent<Render::SpriteRenderer>()->SetSprite(MakeSprite(name));
            if (withMaterial)
                object->AddComponent<DynamicMaterial>();
            return object;
        }

        Testing::HeadlessRuntime runtime{0.25};
    };
} // namespace

TEST_F(MaterialAnimatorsTest, AlphaGroupAppliesOnItsFirstFrameAndThenOnlyOnChange)
{
    SceneObject* root = Sprite(false, "Root");
    SceneObject* child = Sprite(false, "Child", root);
    // The child carries its own inactive flag, which activating the root would not clear.
    child->SetActive(true);
    auto* rootRenderer = root->GetComponent<Render::SpriteRenderer>();
    auto* childRenderer = child->GetComponent<Render::SpriteRenderer>();
    // Both start at 0.5, so the group's default alpha of 1 shows up as a write.
    rootRenderer->SetColor(Color(1, 1, 1, 0.5f));
    childRenderer->SetColor(Color(1, 1, 1, 0.5f));
    auto* group = root->AddComponent<AlphaGroup>();
    root->SetActive(true);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(rootRenderer->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(childRenderer->GetColor().a, 1.0f);

    // The group compares its own alpha with the last one it wrote, not with the renderers, so a
    // colour set from outside stays while the group's alpha is unchanged.
    childRenderer->SetColor(Color(1, 1, 1, 0.3f));
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(childRenderer->GetColor().a, 0.3f);

    group->SetAlpha(0.25f);
    // SetAlpha just stores the number; the renderers keep their alpha until the next frame.
    EXPECT_FLOAT_EQ(childRenderer->GetColor().a, 0.3f);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(rootRenderer->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(childRenderer->GetColor().a, 0.25f);
}

TEST_F(MaterialAnimatorsTest, ColorAnimatorClampsItsAlphaAndIsTransparentWhenOff)
{
    SceneObject* object = Sprite(false);
    auto* animator = object->AddComponent<ColorBasicAnimator>();
    object->SetActive(true);
    auto* renderer = object->GetComponent<Render::SpriteRenderer>();
    // The green value 0.4 serves as a marker that alpha changes leave the other channels alone.
    renderer->SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));

    struct Case
    {
        float progress;
        bool turnOff;
        float alpha;
    };
    // With the default range 0 to 1, progress 1.5 is clamped to 1 and -0.2 to 0. The last two
    // cases share progress 0.5, so their difference comes from turnOff alone.
    for (const Case c :
         {Case{1.5f, false, 1.0f}, Case{-0.2f, false, 0.0f}, Case{0.5f, false, 0.5f}, Case{0.5f, true, 0.0f}})
    {
        animator->UpdateProgress(c.progress, c.turnOff);
        EXPECT_FLOAT_EQ(renderer->GetColor().a, c.alpha) << c.progress << (c.turnOff ? " off" : "");
        EXPECT_FLOAT_EQ(renderer->GetColor().g, 0.4f);
    }

    animator->m_Transition = ColorBasicAnimator::Transition::Color;
    animator->Color.SetKeys({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 0, 1, 1), 1.0f}}, {{1.0f, 0.0f}});
    // Passes turnOff on purpose: colour mode takes no notice of it and gives the opaque blue of
    // the last key.
    animator->UpdateProgress(1.0f, true);
    EXPECT_EQ(renderer->GetColor(), Color(0, 0, 1, 1));
}

TEST_F(MaterialAnimatorsTest, DynamicMaterialAnimatorWritesOffsetsOverTheBaseValues)
{
    SceneObject* object = Sprite(true);
    auto* material = object->GetComponent<DynamicMaterial>();
    material->Saturation = 0.2f;
    auto* animator = object->AddComponent<DynamicMaterialAnimator>();
    animator->m_Transition = DynamicMaterialAnimator::Transition::Saturation;
    // Progress 0.5 on this range gives an offset of -0.5; with the base saturation of 0.2 the sum
    // is -0.3.
    animator->FromTo = {0.0f, -1.0f};
    object->SetActive(true);
    runtime.RunFrames(1);

    animator->UpdateProgress(0.5f, false);
    EXPECT_FLOAT_EQ(material->OffsetSaturation(), -0.5f);
    // The base value must be untouched, because the animator writes to the offset.
    EXPECT_FLOAT_EQ(material->Saturation, 0.2f);

    // The core receives the sum, as a material whose own saturation is -0.3 does.
    SceneObject* reference = Sprite(true, "Reference");
    // Comparing with a second material avoids repeating in the test how the core turns saturation
    // into its property.
    reference->GetComponent<DynamicMaterial>()->Saturation = -0.3f;
    reference->SetActive(true);
    runtime.RunFrames(1);
    animator->UpdateProgress(0.5f, false);
    runtime.RunFrames(1);
    // Frames let the animator's own clock write another progress, so 0.5 is set again right before
    // the comparison.
    animator->UpdateProgress(0.5f, false);
    EXPECT_FLOAT_EQ(material->GetMaterial()->GetFloat("_Saturation"),
                    reference->GetComponent<DynamicMaterial>()->GetMaterial()->GetFloat("_Saturation"));

    animator->UpdateProgress(0.5f, true);
    EXPECT_EQ(material->OffsetSaturation(), 0.0f);
}

TEST_F(MaterialAnimatorsTest, DisablingAnAlphaAnimatorLeavesTheLastAlpha)
{
    SceneObject* object = Sprite(true);
    auto* animator = object->AddComponent<DynamicMaterialAnimator>();
    animator->m_Transition = DynamicMaterialAnimator::Transition::Alpha;
    animator->FromTo = {0.0f, 1.0f};
    object->SetActive(true);
    auto* material = object->GetComponent<DynamicMaterial>();
    animator->UpdateProgress(0.4f, false);
    // Switching off clears the offsets, but the alpha was written into the material's colour and
    // so stays at 0.4.
    animator->SetEnabled(false);
    EXPECT_FLOAT_EQ(material->Color.a, 0.4f);
}

TEST_F(MaterialAnimatorsTest, AnOwnShinyTextureSwitchesTheTypeToCustomAndBack)
{
    auto left = Texture();
    // Plants a known texture in the shared set, so the check for LEFT does not depend on a
    // resource file.
    ShinyShared::Instance().LEFT = left;
    SceneObject* object = Sprite(true);
    auto* shiny = object->AddComponent<ShinyAnimator>();
    object->SetActive(true);
    // No texture was set, so activation picks the one for the default type.
    EXPECT_EQ(shiny->ShinyTexture, ShinyShared::Instance().CLASSIC);

    auto own = Texture();
    shiny->ShinyTexture = own;
    shiny->m_ShinyType = ShinyType::LEFT;
    // The own texture is neither built in nor stored as custom yet, so it wins over the requested
    // LEFT.
    shiny->SetAllValues();
    EXPECT_EQ(shiny->m_ShinyType, ShinyType::CUSTOM);
    EXPECT_EQ(shiny->CustomTexture, own);

    shiny->m_ShinyType = ShinyType::LEFT;
    // The texture shown now equals the stored custom one, so this time the requested type wins and
    // the built-in texture replaces it.
    shiny->SetAllValues();
    EXPECT_EQ(shiny->ShinyTexture, left);
    EXPECT_EQ(shiny->m_ShinyType, ShinyType::LEFT);

    shiny->m_ShinyType = ShinyType::CUSTOM;
    // A built-in texture is showing, so it does not overwrite the stored custom one, which comes
    // back.
    shiny->SetAllValues();
    EXPECT_EQ(shiny->ShinyTexture, own);
}

TEST_F(MaterialAnimatorsTest, ShinySweepsAndIsSwitchedOffWithTheAnimator)
{
    SceneObject* object = Sprite(true);
    auto* shiny = object->AddComponent<ShinyAnimator>();
    shiny->GlobalTimeSettings->EaseFunction = Korvel::Framework::Animation::TimeControler::EaseFunctions::Linear;
    // From 1 to -1 the distortion is 1 + p * (-1 - 1) = 1 - 2p, the formula checked below; at p =
    // 0.5 it is 0.
    shiny->ShinyMove = {1.0f, -1.0f};
    object->SetActive(true);
    auto* material = object->GetComponent<DynamicMaterial>();
    runtime.RunFrames(2);
    ASSERT_NE(material->ShaderCore(), nullptr);
    EXPECT_TRUE(material->ShaderCore()->GetShiny());
    // Read through the wrapper, because that is the material the sweep is written to.
    auto written = shiny->GetShinyWrapper()->GetMaterial();
    ASSERT_NE(written, nullptr);
    EXPECT_FLOAT_EQ(written->GetFloat("_Distortion"), 1.0f - 2.0f * shiny->ProgressValue());

    // A new sprite changes the renderer's signature: the settings go in again.
    shiny->Settings.LightSize = 0.6f;
    object->GetComponent<Render::SpriteRenderer>()->SetSprite(MakeSprite("Other"));
    runtime.RunFrames(1);
    // LightSize is written by SetAllValues and not by the plain progress step, so finding 0.6
    // shows that the full write ran again. The material is fetched anew because the wrapper may
    // hold another one by now.
    EXPECT_FLOAT_EQ(shiny->GetShinyWrapper()->GetMaterial()->GetFloat("_LightSize"), 0.6f);

    // Disabling has to reach the turnOff branch, which clears the flag on the shader core.
    shiny->SetEnabled(false);
    EXPECT_FALSE(material->ShaderCore()->GetShiny());
}
