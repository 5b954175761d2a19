/*
 * Renders one hexagon sprite headlessly through a series of changes and compares two pictures
 * after each: one with no shared material set, one with an explicit material. The steps run in
 * order on the same cell, camera and renderer, so each change adds to the state left by those
 * before it. Both pictures must match exactly, except in the labelled step, where a small
 * difference per channel is allowed.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/PictureDifference.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;
using namespace Engine::Render;

TEST(SpriteRendererTest, AHexagonDrawnFromItsCachedTextureMatchesOneDrawnAnew)
{
    Testing::HeadlessRuntime runtime;
    RenderPipeline pipeline(runtime.Get(), SdlRenderer::CreateHeadless({120, 90}));
    // Must be on before the first RunFrames, since both pictures of a step are read back through
    // LastFrame.
    pipeline.SetKeepLastFrame(true);
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0.13f, -0.07f, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(1.7f);
    camera->SetBackgroundColor(Color(0.2f, 0.3f, 0.4f, 1));

    PlaceholderLook look;
    look.Shape = PlaceholderShape::Hexagon;
    look.Fill = {255, 255, 255, 255};
    look.Outline = {40, 50, 40, 255};
    // Blank, as the battle's cells are; a label is tried below.
    look.Label = " ";
    SceneObject* cell = SceneObject::Create("Cell");
    auto* renderer = cell->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::CreatePlaceholder("cells/hexagon", 100, 100, look));
    look.Label = "Cell";
    const auto labelled = Sprite::CreatePlaceholder("cells/labelled", 100, 100, look);
    // A material the renderer draws through as it is, each frame anew.
    const auto plain = Material::Create("Sprites/Default");

    struct Step
    {
        const char* Name;
        // The lambdas capture the test's locals by reference, so they may only run while those
        // locals are alive.
        std::function<void()> Change;
    };
    // Each change is one a drawing made earlier must not survive.
    const Step steps[] = {
        {"first drawn", [] {}},
        {"drawn again", [] {}},
        {"tinted", [&] { renderer->SetColor(Color(0.45f, 0.72f, 0.38f, 1)); }},
        {"moved a fraction of a pixel",
         [&] {
             cell->GetTransform()->SetPosition({0.011f, 0.004f, 0});
         }},
        {"moved by pixels",
         [&] {
             cell->GetTransform()->SetPosition({-0.6f, 0.35f, 0});
         }},
        {"half off the screen",
         [&] {
             cell->GetTransform()->SetPosition({-1.9f, 1.2f, 0});
         }},
        {"scaled and flipped",
         [&]
         {
             // Positions are absolute: this brings the cell back from the half-off position, and
             // the scale and flip set here still hold in the zoomed and labelled steps.
             cell->GetTransform()->SetPosition({0.3f, -0.2f, 0});
             cell->GetTransform()->SetLocalScale({1.3f, 0.8f, 1});
             renderer->SetFlipX(true);
         }},
        {"zoomed", [&] { camera->SetOrthographicSize(1.3f); }},
        {"labelled", [&] { renderer->SetSprite(labelled); }},
    };
    for (const Step& step : steps)
    {
        step.Change();
        // Clearing the material comes after the change, so the first frame to show the new state
        // is the cached one.
        renderer->SetSharedMaterial(nullptr);
        runtime.RunFrames(1);
        // Held by value because the next RunFrames replaces the last frame.
        const PixelImage cached = pipeline.LastFrame();
        renderer->SetSharedMaterial(plain);
        runtime.RunFrames(1);
        const PixelImage drawn = pipeline.LastFrame();
        // Counts pixels unlike the top left corner. Without this check two blank frames would
        // compare equal and pass; a 120 by 90 frame has 10800 pixels, of which more than 200 must
        // differ.
        int covered = 0;
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x)
                covered += drawn.Pixel(x, y) == drawn.Pixel(0, 0) ? 0 : 1;
        EXPECT_GT(covered, 200) << step.Name << ": the hexagon shows";
        const auto [largest, differing] = Testing::ComparePictures(cached, drawn);
        // A label's glyphs blend over the fill by SDL's copy rounding, which leaves their pixels
        // at alpha 253; copied from the texture they blend once more and lose up to 2 levels.
        if (renderer->GetSprite() == labelled)
            EXPECT_LE(largest, 2) << step.Name;
        else
            EXPECT_EQ(differing, 0) << step.Name;
    }
    // Screen is reached statically, not through the local runtime, so it is reset here for tests
    // that follow in the same process.
    Screen::Reset();
}
