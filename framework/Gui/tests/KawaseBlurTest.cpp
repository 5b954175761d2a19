/*
 * Checks the blur at three levels: the order of blits the pass issues, the size of its captures,
 * and the life of captures and requests in a running pipeline. The schedule tests need no
 * pipeline, because a recording command list turns each blit into text. The other tests run on a
 * null renderer with a headless runtime, and step frames by hand where the moment of switching on
 * and off matters.
 */
#include "framework/Gui/KawaseBlur.h"
#include "framework/Gui/CustomRenderPass.h"
#include "framework/Gui/KawaseBackgroundBlur.h"

#include "engine/core/SceneObject.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace Korvel::Core::Gui;
using ::testing::ElementsAre;

namespace
{
    // Only the type identity is used: the two empty types stand for two screen types with separate
    // captures.
    struct KeyA
    {
    };
    struct KeyB
    {
    };

    std::string NameOf(BlitImage image)
    {
        switch (image)
        {
        case BlitImage::Camera:
            return "S";
        case BlitImage::Capture:
            return "D";
        case BlitImage::Temporary1:
            return "T1";
        case BlitImage::Temporary2:
            return "T2";
        }
        // Reached only by a value outside the four names, which would then show up in the recorded
        // text.
        return "?";
    }

    // Writes each blit as "source->destination@offset".
    class RecordingCommands final : public IBlitCommandList
    {
    public:
        std::vector<std::string> Blits;
        void SetGlobalFloat(const std::string& name, float value) override
        {
            if (name == "_offsetKawaseBlur")
                m_Offset = value;
        }
        void Blit(BlitImage source, BlitImage destination, const Engine::Render::Material* material) override
        {
            std::ostringstream text;
            text << NameOf(source) << "->" << NameOf(destination) << "@" << m_Offset
                 << (material != nullptr ? "" : " without material");
            Blits.push_back(text.str());
        }

    private:
        // Holds the value set last, so a blit issued before any offset was set would be recorded
        // with 0.
        float m_Offset = 0;
    };

    // Neither SetTarget nor Setup is needed, since the steps depend on the settings alone. The
    // material is made here because the pass itself creates no default.
    std::vector<std::string> Schedule(int passes, bool copyToFramebuffer)
    {
        KawaseBlurSettings settings;
        settings.blurMaterial = Engine::Render::Material::Create("Hidden/KawaseBlur");
        settings.blurPasses = passes;
        settings.copyToFramebuffer = copyToFramebuffer;
        CustomRenderPass pass(settings);
        RecordingCommands commands;
        pass.Execute(commands);
        return commands.Blits;
    }

    class KawaseBlurTest : public ::testing::Test
    {
    protected:
        // The screen state is global and would otherwise carry over into the next test. The
        // runtime member still exists while this body runs.
        ~KawaseBlurTest() override { Engine::Screen::Reset(); }
        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST(KawaseBlurSchedule, TheCaptureGoesThroughTheStepsOfItsCountAndTheCameraImageIsLeftAlone)
{
    EXPECT_THAT(Schedule(1, false), ElementsAre("S->D@0.5"));
    EXPECT_THAT(Schedule(2, false), ElementsAre("S->D@1.5"));
    // Up to three passes there is a single step, and only its offset grows: 0.5, 1.5, 2.5.
    EXPECT_THAT(Schedule(3, false), ElementsAre("S->D@2.5"));
    EXPECT_THAT(Schedule(4, false), ElementsAre("S->T1@1.5", "T1->T2@2.5", "T2->D@3.5"));
    // Five passes take as many steps as four; only the last offset differs, 4.5 instead of 3.5.
    EXPECT_THAT(Schedule(5, false), ElementsAre("S->T1@1.5", "T1->T2@2.5", "T2->D@4.5"));
    // With more steps the two temporaries take turns, so no step reads the image it writes.
    EXPECT_THAT(Schedule(6, false), ElementsAre("S->T1@1.5", "T1->T2@2.5", "T2->T1@3.5", "T1->T2@4.5", "T2->D@5.5"));
    // Only with copyToFramebuffer does the last step reach the camera image.
    EXPECT_THAT(Schedule(4, true), ElementsAre("S->T1@1.5", "T1->T2@2.5", "T2->S@3.5"));
    // A single step is also the last one, so here it reads and writes the camera image.
    EXPECT_THAT(Schedule(1, true), ElementsAre("S->S@0.5"));
}

TEST_F(KawaseBlurTest, TheCaptureIsTheCameraSizeByTheDownsampleFactor)
{
    struct Case
    {
        int downsample;
        int width;
        int height;
    };
    // A factor of 3 gives 1080 / 3 = 360 and 2340 / 3 = 780. The factor 0 counts as 1 and keeps
    // the full size.
    for (const Case& c : {Case{1, 1080, 2340}, Case{2, 540, 1170}, Case{3, 360, 780}, Case{0, 1080, 2340}})
    {
        KawaseBlurSettings settings;
        settings.downsample = c.downsample;
        CustomRenderPass pass(settings);
        // False because nothing is stored yet, but the call also selects the key for which Setup
        // creates the entry.
        EXPECT_FALSE(pass.SetTarget(&Engine::TypeInfo::Of<KeyA>()));
        pass.Setup(1080, 2340);
        EXPECT_EQ(pass.Width(), c.width) << "downsample " << c.downsample;
        EXPECT_EQ(pass.Height(), c.height);
        // True now, because Setup has added the entry even though nothing was drawn.
        ASSERT_TRUE(pass.SetTarget(&Engine::TypeInfo::Of<KeyA>()));
        EXPECT_EQ(pass.Find(&Engine::TypeInfo::Of<KeyA>())->RenderTexture->Width(), c.width);
        EXPECT_EQ(pass.Find(&Engine::TypeInfo::Of<KeyA>())->RenderTexture->Height(), c.height);
    }
}

TEST_F(KawaseBlurTest, EachScreenTypeKeepsItsCaptureUntilItIsReleased)
{
    Engine::Render::RenderPipeline pipeline(
        runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{60, 40}));
    // The default settings do not reduce the size, so captures are as wide as the output, 60.
    KawaseBlur blur(pipeline, {});
    EXPECT_EQ(KawaseBlur::Instance, &blur);
    EXPECT_FALSE(blur.IsActive());

    Engine::SceneObject* root = Engine::SceneObject::Create("Popup");
    root->AddComponent<Engine::UI::LayoutRect>();
    auto* background = root->AddComponent<KawaseBackgroundBlur>();
    background->Init();
    ASSERT_NE(background->m_ImageBg.Get(), nullptr);
    EXPECT_EQ(background->m_ImageBg->Owner()->Name(), "~DynamicBackground");
    // The image must use the feature's own material object, not a copy of it.
    EXPECT_EQ(background->m_ImageBg->GetMaterial(), blur.GetUIMaterial());
    // Being the first child puts the image behind the rest of the popup.
    EXPECT_EQ(root->GetTransform()->GetChild(0), background->m_ImageBg->Owner()->GetTransform());

    const auto& a = Engine::TypeInfo::Of<KeyA>();
    const auto& b = Engine::TypeInfo::Of<KeyB>();
    // Showing without animation before any capture publishes nothing.
    background->RenderBackgroundInstant(a);
    EXPECT_EQ(pipeline.GetGlobalTexture("_blurTexture"), nullptr);

    // The instant call above selected the key but stored nothing for it, so this one still has to
    // request a frame.
    runtime.Await(background->RenderBackground(a));
    // The request ends only after the switch-off, so the feature is already inactive when the wait
    // returns.
    EXPECT_FALSE(blur.IsActive());
    const auto captureA = pipeline.GetGlobalTexture("_blurTexture");
    ASSERT_NE(captureA, nullptr);
    EXPECT_EQ(captureA->Width(), 60);
    runtime.Await(background->RenderBackground(b));
    const auto captureB = pipeline.GetGlobalTexture("_blurTexture");
    ASSERT_NE(captureB, nullptr);
    // Each key has its own texture; capturing for the second must not reuse the first.
    EXPECT_NE(captureB, captureA);

    // A second showing reuses the capture without rendering.
    const uint64_t frames = pipeline.FramesDrawn();
    // The entry for this key exists, so the task runs to its end without waiting for a frame.
    auto again = background->RenderBackground(a);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(pipeline.FramesDrawn(), frames);
    EXPECT_EQ(pipeline.GetGlobalTexture("_blurTexture"), captureA);

    background->RenderBackgroundInstant(b);
    EXPECT_EQ(pipeline.GetGlobalTexture("_blurTexture"), captureB);
    // The other key's capture is published at this point, so releasing this one must leave the
    // global texture alone.
    background->CleanUp(a);
    EXPECT_FALSE(blur.Pass().HasTarget(&a));
    EXPECT_EQ(pipeline.GetGlobalTexture("_blurTexture"), captureB);
    // A capture copied to another key; none from a key without one.
    EXPECT_TRUE(blur.CopyTarget(&b, &a));
    // The copy is a separate texture of the same size, so either key can be released without
    // taking the picture from the other.
    EXPECT_NE(blur.Pass().Find(&a)->RenderTexture, captureB);
    EXPECT_EQ(blur.Pass().Find(&a)->RenderTexture->Width(), captureB->Width());
    background->CleanUp(a);
    // The source has just been released, so the copy is refused before anything is done to the
    // destination.
    EXPECT_FALSE(blur.CopyTarget(&a, &b));
    blur.Deinit();
    EXPECT_FALSE(blur.Pass().HasTarget(&b));
}

TEST_F(KawaseBlurTest, ARequestKeepsTheFeatureOnForOneDrawingAndAFeatureGoneFirstStillEndsIt)
{
    Engine::Render::RenderPipeline pipeline(
        runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{60, 40}));
    KawaseBlur blur(pipeline, {});
    Engine::Task<> request = blur.RenderBlur(Engine::Color::White());
    EXPECT_TRUE(blur.IsActive());
    // The drawing in this frame completes the first wait of the request, which then waits for the
    // next update.
    runtime.RunFrames(1);
    EXPECT_EQ(blur.Executions(), 1u);
    EXPECT_TRUE(blur.IsActive()) << "switched off at the update after the drawing";
    EXPECT_FALSE(request.IsCompleted());
    // The switch-off comes in this frame's update, before its drawing, so the count of executions
    // stays at 1.
    runtime.RunFrames(1);
    EXPECT_FALSE(blur.IsActive());
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_EQ(blur.Executions(), 1u);

    auto gone = std::make_unique<KawaseBlur>(pipeline, KawaseBlurSettings{});
    Engine::Task<> orphan = gone->RenderBlur(Engine::Color::White());
    // Destroyed before any frame was drawn: the destructor cancels the token and completes the
    // wait for the drawing.
    gone.reset();
    // One frame is enough, since only the wait for the next update is left. The cancelled token
    // keeps the request from touching the destroyed feature.
    runtime.RunFrames(1);
    EXPECT_TRUE(orphan.IsCompleted()) << "the wait ends without the feature";
}
