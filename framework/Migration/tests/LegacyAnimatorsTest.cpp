/*
 * Runs the legacy animators frame by frame in a headless runtime and checks the values that reach
 * the material or the transform. A frame lasts 0.25 seconds, so four of them make one second and
 * the expected numbers can be worked out by hand. Sprites start inactive, which lets a test set
 * the fields before it activates the object.
 */
#include "framework/Migration/DynamicMaterialAnimatorOld.h"
#include "framework/Migration/DynamicMaterialOld.h"
#include "framework/Migration/DynamicMaterialShinyExtensionOld.h"
#include "framework/Migration/ScaleComponentOld.h"
#include "framework/Migration/SharedMSTOld.h"
#include "framework/Migration/TransformAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;
using namespace Korvel::Framework::Migration;
using Assets::External_Assets::KVFX::core::SharedMSTOld;

namespace
{
    class LegacyAnimatorsTest : public ::testing::Test
    {
    protected:
        // The shared store outlives a single test, so it is dropped before and after each one. The
        // destructor body runs before the runtime member is destroyed, so the shared materials are
        // released while the runtime still exists.
        LegacyAnimatorsTest() { SharedMSTOld::Reset(); }
        ~LegacyAnimatorsTest() override { SharedMSTOld::Reset(); }

        // An inactive sprite with a legacy dynamic material.
        SceneObject* Sprite(const char* name = "Unit")
        {
            SceneObject* object = SceneObject::Create(name);
            object->SetActive(false);
            object->AddComponent<Render::SpriteRenderer>()->SetSprite(
                Render::Sprite::Create(std::make_shared<Render::Texture2D>(4, 4)));
            object->AddComponent<DynamicMaterialOld>();
            return object;
        }

        DynamicMaterialAnimatorOld* Brightness(SceneObject* object)
        {
            auto* animator = object->AddComponent<DynamicMaterialAnimatorOld>();
            animator->m_AutoAnimationBrightness = true;
            return animator;
        }

        // Four frames a second.
        Testing::HeadlessRuntime runtime{0.25};
    };
} // namespace

// The run lasts one second, so the four frames fall on phases 0.25, 0.5, 0.75 and the end, with
// the peak on the second.
TEST_F(LegacyAnimatorsTest, HalfSineBrightnessPeaksHalfWayAndRestsInDelays)
{
    SceneObject* object = Sprite();
    auto* animator = Brightness(object);
    object->SetActive(true);
    EXPECT_EQ(animator->AddedBrightness(), 0.0f);
    std::vector<float> added;
    for (int i = 0; i < 4; ++i)
    {
        runtime.RunFrames(1);
        added.push_back(animator->AddedBrightness());
    }
    EXPECT_NEAR(added[0], std::sin(3.1415f * 0.25f), 1e-5f);
    EXPECT_NEAR(added[1], 1.0f, 1e-5f);
    // sin(3.1415) is about 0.00009 and not 0, so the tolerance is wider here than for the peak.
    EXPECT_NEAR(added[3], 0.0f, 1e-3f);

    animator->m_DelayBrightness = 1.0f;
    animator->Refresh();
    // Five frames are 1.25 seconds: the whole run and a quarter of the one-second delay.
    for (int i = 0; i < 5; ++i)
        runtime.RunFrames(1);
    // The run is over and the delay runs: nothing is added meanwhile.
    EXPECT_EQ(animator->AddedBrightness(), 0.0f);
}

// Checks that animating the multiplied brightness suspends the plain one in the shader only, and
// that switching the animator off brings both back.
TEST_F(LegacyAnimatorsTest, MultiplicativeModeHoldsTheAdditiveAtZeroAndDisablingRestoresBoth)
{
    SceneObject* object = Sprite();
    auto* material = object->GetComponent<DynamicMaterialOld>();
    material->m_Brightness = 0.3f;
    material->m_BrightnessM = 0.2f;
    auto* animator = Brightness(object);
    animator->m_BrightnessM = true;
    object->SetActive(true);
    // Two frames reach half a second, the peak of the half sine, where the animated value differs
    // clearly from the resting one.
    runtime.RunFrames(2);
    // The additive brightness is off in the shader; the component keeps its own value.
    EXPECT_FALSE(material->GetMaterial()->IsKeywordEnabled("BRIGHTNESS"));
    EXPECT_EQ(material->m_Brightness, 0.3f);

    // A second object with the same two values and no animator supplies the expected numbers, so
    // the test does not repeat the shader's scaling.
    SceneObject* reference = Sprite("Reference");
    auto* referenceMaterial = reference->GetComponent<DynamicMaterialOld>();
    referenceMaterial->m_Brightness = 0.3f;
    referenceMaterial->m_BrightnessM = 0.2f;
    reference->SetActive(true);
    referenceMaterial->Refresh();
    // Shows that the animation really has changed the value; without this the equality after
    // disabling would prove little.
    EXPECT_NE(material->GetMaterial()->GetFloat("_BrightnessM"),
              referenceMaterial->GetMaterial()->GetFloat("_BrightnessM"));

    // No frame runs after this call, so the values must be restored by the disabling itself.
    animator->SetEnabled(false);
    EXPECT_TRUE(material->GetMaterial()->IsKeywordEnabled("BRIGHTNESS"));
    for (const char* property : {"_Brightness", "_BrightnessM"})
        EXPECT_FLOAT_EQ(material->GetMaterial()->GetFloat(property),
                        referenceMaterial->GetMaterial()->GetFloat(property))
            << property;
}

// The signal belongs to the animator as a whole: it must wait for the longer animation and then
// fire once, not once per animation.
TEST_F(LegacyAnimatorsTest, TwoFiniteAnimationsReportTheirCompletionOnce)
{
    SceneObject* object = Sprite();
    auto* animator = Brightness(object);
    animator->m_RepeatsBrightness = 1;
    animator->m_AutoAnimationShiny = true;
    animator->m_RepeatsShiny = 2;
    int reports = 0;
    animator->SIGNAL_COMPLTED.Add([&] { ++reports; });
    object->SetActive(true);
    // Six frames are 1.5 seconds, enough for the single brightness run but not for two shiny runs.
    runtime.RunFrames(6);
    EXPECT_TRUE(animator->IsBrightnessCompleted());
    EXPECT_FALSE(animator->IsShinyCompleted());
    EXPECT_EQ(reports, 0);
    // Five more seconds leave plenty of time after the second shiny run, so a repeated report
    // would show up in the count.
    runtime.RunFrames(20);
    EXPECT_TRUE(animator->IsShinyCompleted());
    EXPECT_EQ(reports, 1);

    // Refresh starts both animations over, so one further report is due and the total becomes 2.
    animator->Refresh();
    runtime.RunFrames(20);
    EXPECT_EQ(reports, 2);
}

// The extension works through the material component: m_Shiny and the distortion must arrive there
// after one frame, and m_Shiny must drop on disabling without another frame.
TEST_F(LegacyAnimatorsTest, ShinyExtensionWritesItsHighlightAndSwitchesItOffWhenDisabled)
{
    SceneObject* object = Sprite();
    auto* shiny = object->AddComponent<DynamicMaterialShinyExtensionOld>();
    shiny->m_ShinyEnabled = true;
    shiny->m_Distortion = 0.4f;
    object->SetActive(true);
    runtime.RunFrames(1);
    auto* material = object->GetComponent<DynamicMaterialOld>();
    EXPECT_TRUE(material->m_Shiny);
    EXPECT_FLOAT_EQ(material->GetMaterial()->GetFloat("_Distortion"), 0.4f);
    shiny->SetEnabled(false);
    EXPECT_FALSE(material->m_Shiny);
}

// Neither case sets scaleSize, so the expected values rest on its defaults giving a range from 1
// to 1.25.
TEST_F(LegacyAnimatorsTest, ScaleComponentPulsesOnHalfOrFullSines)
{
    struct Case
    {
        int moveType;
        std::vector<float> expected;
    };
    // A quarter of 3.14 iterator units per frame.
    const float speed = 0.25f / (3.14f / 4.0f);
    // The frames stop at 0.785, 1.57, 2.355 and 3.14. At the last one the half sine is back at its
    // low end, while the full sine is at its middle, 1 + 0.25 * 0.5 = 1.125.
    const Case cases[] = {
        {1, {1.0f + 0.25f * std::sin(0.785f), 1.25f, 1.0f + 0.25f * std::sin(2.355f), 1.0f}},
        {0,
         {1.0f + 0.25f * (std::sin(0.785f) + 1.0f) * 0.5f, 1.25f, 1.0f + 0.25f * (std::sin(2.355f) + 1.0f) * 0.5f,
          1.125f}},
    };
    for (const auto& c : cases)
    {
        SceneObject* object = SceneObject::Create("Pulse");
        auto* pulse = object->AddComponent<ScaleComponentOld>();
        pulse->animateScale = true;
        pulse->m_MoveType = c.moveType;
        pulse->_scaleSpeed = speed;
        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            runtime.RunFrames(1);
            // Rounding may leave the fourth step just below 3.14 instead of wrapping to 0. The
            // sine is then about 0.0016 and the scale off by 0.0004, well within the tolerance.
            EXPECT_NEAR(object->GetTransform()->LocalScale().x, c.expected[i], 2e-3f)
                << "type " << c.moveType << " frame " << i + 1;
        }
        EXPECT_EQ(object->GetTransform()->LocalScale().z, 1.0f);
    }
}

// Checks the jump of the DIGITAL shape, the start of QUATER_SIN and the reset to a plain
// transform.
TEST_F(LegacyAnimatorsTest, OlderTransformAnimatorJumpsOnTheDigitalShape)
{
    SceneObject* object = SceneObject::Create("Jump");
    auto* animator = object->AddComponent<TransformAnimator>();
    animator->m_AnimationType = TransformAnimator::ANIMATION_TYPE::DIGITAL;
    animator->animateScale = true;
    animator->_scaleSpeed = 1.0f;
    animator->scaleSize = {1.0f, 2.0f};
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i)
    {
        runtime.RunFrames(1);
        seen.push_back(object->GetTransform()->LocalScale().x);
    }
    // The phases are 0.25, 0.5, 0.75 and 0. The second frame stays low because the threshold must
    // be exceeded, and the fourth has wrapped round. Quarters are exact in binary, so plain
    // equality works.
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 1.0f, 2.0f, 1.0f}));
    EXPECT_EQ(object->GetTransform()->LocalScale().z, 0.0f);

    animator->m_AnimationType = TransformAnimator::ANIMATION_TYPE::QUATER_SIN;
    EXPECT_FLOAT_EQ(animator->GetOverrideT(0.0f), 1.0f);
    animator->SaveDefaultPosition();
    animator->ResetToDefault();
    // The animation left z at 0, so this also shows that the reset restores all three axes.
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1, 1, 1));
}
