/*
 * Tests a render feature driven by a headless runtime, and a blur step worked out on plain pixel
 * images. The first test runs frames with the feature switched off, switched on and destroyed.
 * CountingFeature stores the camera image it reads at each call, so the number of calls and the
 * picture they saw can both be checked.
 */
#include "engine/render/RenderFeature.h"
#include "engine/render/KawaseStep.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using namespace Engine::Render;

namespace
{
    class CountingFeature : public RenderFeature
    {
    public:
        using RenderFeature::RenderFeature;
        std::vector<PixelImage> Seen;

    protected:
        void Execute(RenderPipeline& pipeline) override { Seen.push_back(ReadCameraImage(pipeline)); }
    };
} // namespace

TEST(RenderFeature, RunsAfterTheFrameIsDrawnOnlyWhileSwitchedOn)
{
    Testing::HeadlessRuntime runtime;
    RenderPipeline pipeline(runtime.Get(), CreateRenderer(true, {40, 20}));
    pipeline.SetClearColor({10, 200, 30, 255});
    bool overlayDrawn = false;
    pipeline.AddPass(
        RenderStage::Overlay, [&](RenderPipeline&) { overlayDrawn = true; }, 1000);
    {
        CountingFeature feature(pipeline);
        runtime.RunFrames(2);
        // Built but not yet switched on, so the two frames just run must leave nothing here.
        EXPECT_TRUE(feature.Seen.empty());
        feature.SetActive(true);
        overlayDrawn = false;
        runtime.RunFrames(1);
        ASSERT_EQ(feature.Seen.size(), 1u);
        EXPECT_TRUE(overlayDrawn);
        EXPECT_EQ(feature.Seen[0].Width(), 40);
        EXPECT_EQ(feature.Seen[0].Pixel(5, 5).g, 200);
    }
    // The pass goes with the feature.
    runtime.RunFrames(1);
    // Screen is static state that outlives the pipeline, so it is put back for the next test.
    Screen::Reset();
}

TEST(KawaseStep, KeepsAnEvenImageAndSpreadsASinglePixel)
{
    PixelImage even(8, 8, {90, 90, 90, 255});
    const PixelImage half = KawaseStep(even, 4, 4, 1.5f);
    ASSERT_EQ(half.Width(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(half.Pixel(x, y).r, 90);

    PixelImage dot(9, 9, {0, 0, 0, 255});
    dot.SetPixel(4, 4, {255, 255, 255, 255});
    const PixelImage spread = KawaseStep(dot, 9, 9, 1.0f);
    // The dot reaches the four pixels diagonal to it and leaves its own place dark.
    EXPECT_GT(spread.Pixel(3, 3).r, 0);
    EXPECT_GT(spread.Pixel(5, 5).r, 0);
    EXPECT_EQ(spread.Pixel(4, 4).r, 0);
    // The corner is four pixels from the dot, out of reach of an offset of 1.
    EXPECT_EQ(spread.Pixel(0, 0).r, 0);
}
