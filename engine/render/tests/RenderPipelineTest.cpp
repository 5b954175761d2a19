/*
 * Drives a RenderPipeline through a headless runtime and checks the order of its passes, the frame
 * it hands out and the screenshot it leaves behind. RunFrames is what makes the pipeline draw:
 * passes added beforehand are called by stage, then by order number. A NullRenderer is enough
 * where only the calls matter, while the screenshot test needs real pixels from SDL. Building a
 * pipeline or a renderer also sets the static Screen values, which the fixture puts back.
 */
#include "engine/render/RenderPipeline.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Render;

class RenderPipelineTest : public ::testing::Test
{
protected:
    void TearDown() override { Screen::Reset(); }
    // Held by the fixture, so it outlives the pipelines that the tests build on it as locals.
    Testing::HeadlessRuntime runtime;
};

TEST_F(RenderPipelineTest, PassesRunByStageThenOrderAtTheRenderPhase)
{
    std::vector<std::string> order;
    RenderPipeline pipeline(runtime.Get(), std::make_unique<NullRenderer>(SizeI{100, 200}));
    EXPECT_EQ(RenderPipeline::Current(), &pipeline);
    EXPECT_EQ(Screen::Width(), 100);
    pipeline.AddPass(RenderStage::Overlay, [&](RenderPipeline&) { order.push_back("overlay"); });
    pipeline.AddPass(
        RenderStage::Cameras, [&](RenderPipeline&) { order.push_back("camera 5"); }, 5);
    const auto late = pipeline.AddPass(
        RenderStage::Layout, [&](RenderPipeline&) { order.push_back("layout 1"); }, 1);
    pipeline.AddPass(RenderStage::Cameras, [&](RenderPipeline&) { order.push_back("camera 0"); });
    pipeline.AddPass(RenderStage::Layout, [&](RenderPipeline&) { order.push_back("layout 0"); });

    runtime.RunFrames(1);
    // The passes were added out of order on purpose. Layout comes before Cameras and Cameras
    // before Overlay, and a pass added without a number goes ahead of 1 and 5.
    EXPECT_EQ(order, (std::vector<std::string>{"layout 0", "layout 1", "camera 0", "camera 5", "overlay"}));
    EXPECT_TRUE(pipeline.RemovePass(late));
    EXPECT_FALSE(pipeline.RemovePass(late));
    order.clear();
    runtime.RunFrames(1);
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(pipeline.FramesDrawn(), 2u);
}

TEST_F(RenderPipelineTest, TheLastFrameIsWrittenAsAScreenshot)
{
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path =
        (std::filesystem::temp_directory_path() / ("zelvan_pipeline_" + std::to_string(::getpid()) + ".png")).string();
    {
        RenderPipeline pipeline(runtime.Get(), SdlRenderer::CreateHeadless({40, 30}));
        pipeline.SetClearColor({0, 0, 255, 255});
        int frame = 0;
        pipeline.AddPass(
            RenderStage::Overlay,
            [&](RenderPipeline& p)
            {
                ++frame;
                // Red in the first frames, green in the last one.
                p.GetPainter().FillRect({0, 0, 10, 10}, frame < 3 ? Rgba32{255, 0, 0, 255} : Rgba32{0, 255, 0, 255});
            });
        pipeline.SetScreenshotPath(path);
        runtime.RunFrames(3);
        EXPECT_EQ(pipeline.LastFrame().Pixel(5, 5), (Rgba32{0, 255, 0, 255}));
    }
    // The pipeline's scope has ended by now, so the file is loaded after its destructor has run.
    const PixelImage shot = Screenshot::LoadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(shot.Width(), 40);
    EXPECT_EQ(shot.Pixel(5, 5), (Rgba32{0, 255, 0, 255}));
    EXPECT_EQ(shot.Pixel(30, 20), (Rgba32{0, 0, 255, 255}));
}

TEST_F(RenderPipelineTest, CreateRendererFallsBackToOffScreenAndSetsTheScreen)
{
    auto renderer = CreateRenderer(false, {320, 480}, nullptr);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->OutputSize(), (SizeI{320, 480}));
    EXPECT_EQ(Screen::Width(), 320);
    EXPECT_EQ(Screen::Dpi(), 160);
}
