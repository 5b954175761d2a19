/*
 * Draws images, particles and text through materials on a canvas and checks the pixels that come
 * out. The helpers place small single-colour images in a row along one edge, so a test can sample
 * the middle of each one and work out the expected colour by hand. Materials are set up with blend
 * factors, keywords and float values, then a frame is run before anything is read, because pixels
 * and cached variants come from drawing. One test counts the colour-adjusted variants instead, to
 * show that they are reused.
 */
#include "UiFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialDraw.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>

using namespace Engine;
using namespace Engine::Render;

namespace
{
    class MaterialDrawTest : public UiFixture
    {
    protected:
        // One colour throughout, so the sampled pixel does not depend on where in the texture it
        // falls.
        static std::shared_ptr<Sprite> Solid(Rgba32 color)
        {
            return Sprite::Create(std::make_shared<Texture2D>(8, 8, color, "solid"));
        }

        // Covers 40 × 40 from x along the top row of the canvas, so its middle is read at (x + 20,
        // 20).
        UI::Image* MakeImage(SceneObject* canvas, float x, std::shared_ptr<Sprite> sprite,
                             std::shared_ptr<Material> material)
        {
            auto* image = MakeRect(canvas, "Image", x, 0, 40, 40)->AddComponent<UI::Image>();
            image->SetSprite(std::move(sprite));
            image->SetMaterial(std::move(material));
            return image;
        }

        // The two numbers are passed on to the material as its blend factors. In these tests (5,
        // 1) adds the image to what lies below and (2, 0) multiplies the two.
        static std::shared_ptr<Material> WithFactors(int source, int destination)
        {
            auto material = Material::Create("DynamicMaterial/ColorOperation/NoAlphaAdditive");
            material->SetInt("MySrcMode", source);
            material->SetInt("MyDstMode", destination);
            return material;
        }

        // Allows one step a channel for rounding in the blend; alpha is not compared. The casts
        // make a failure print numbers instead of characters.
        static void ExpectNear(Rgba32 actual, Rgba32 expected)
        {
            EXPECT_LE(std::abs(actual.r - expected.r), 1) << int(actual.r) << " vs " << int(expected.r);
            EXPECT_LE(std::abs(actual.g - expected.g), 1) << int(actual.g) << " vs " << int(expected.g);
            EXPECT_LE(std::abs(actual.b - expected.b), 1) << int(actual.b) << " vs " << int(expected.b);
        }
    };
} // namespace

TEST_F(MaterialDrawTest, DesaturatedAdditiveAndMultipliedImagesGiveTheirPixels)
{
    SceneObject* canvas = MakeCanvas();
    // A background the blends work against.
    MakeRect(canvas, "Back", 0, 0, 540, 960)
        ->AddComponent<UI::Image>()
        ->SetColor(Color(100 / 255.0f, 50 / 255.0f, 0.0f, 1.0f));

    auto grey = WithFactors(5, 10);
    // Keyword and value are both needed: the value alone changes nothing, as the image at 300
    // shows.
    grey->EnableKeyword("SATURATION");
    grey->SetFloat("_Saturation", 1.0f);
    MakeImage(canvas, 0, Solid({200, 40, 40, 255}), grey);
    MakeImage(canvas, 100, Solid({0, 100, 0, 255}), WithFactors(5, 1));
    MakeImage(canvas, 200, Solid({128, 255, 255, 255}), WithFactors(2, 0));
    // The same desaturating material off its switch leaves the colour alone.
    auto off = WithFactors(5, 10);
    off->SetFloat("_Saturation", 1.0f);
    MakeImage(canvas, 300, Solid({200, 40, 40, 255}), off);

    runtime.RunFrames(1);

    const Rgba32 desaturated = Pixel(20, 20);
    // The channels must match exactly, because a grey that differs by a step would be tinted; only
    // its level gets a tolerance.
    EXPECT_EQ(desaturated.r, desaturated.g);
    EXPECT_EQ(desaturated.g, desaturated.b);
    // 0.299 × 200 + 0.587 × 40 + 0.114 × 40
    ExpectNear(desaturated, {88, 88, 88, 255});
    // Added to the background: 100 + 0, 50 + 100, 0 + 0.
    ExpectNear(Pixel(120, 20), {100, 150, 0, 255});
    // Multiplied with the background: 128 × 100 / 255 ≈ 50, 255 × 50 / 255 = 50, and 0 stays 0.
    ExpectNear(Pixel(220, 20), {50, 50, 0, 255});
    EXPECT_EQ(Pixel(320, 20), (Rgba32{200, 40, 40, 255}));
    // Outside every image: the background.
    EXPECT_EQ(Pixel(420, 20), (Rgba32{100, 50, 0, 255}));
}

TEST_F(MaterialDrawTest, VariantsAreMadeOncePerTextureAndRoundedValues)
{
    SceneObject* canvas = MakeCanvas();
    auto material = WithFactors(5, 10);
    material->EnableKeyword("SATURATION");
    material->SetFloat("_Saturation", 0.5f);
    UI::Image* image = MakeImage(canvas, 0, Solid({200, 40, 40, 255}), material);
    // Only differences from this count are checked, so variants made earlier do not matter.
    const int before = AdjustedVariantCount();
    runtime.RunFrames(1);
    const int after = AdjustedVariantCount();
    // One texture and the sprite over it.
    EXPECT_EQ(after, before + 2);
    // Values within a rounding step reuse the variant.
    material->SetFloat("_Saturation", 0.501f);
    // The second frame shows that drawing on with an unchanged look makes nothing new either.
    runtime.RunFrames(2);
    EXPECT_EQ(AdjustedVariantCount(), after);
    material->SetFloat("_Saturation", 0.8f);
    runtime.RunFrames(1);
    // 0.8 is beyond the rounding step from 0.5, so a texture and a sprite are made again.
    EXPECT_EQ(AdjustedVariantCount(), after + 2);
    // A shader that draws nothing leaves the canvas clear.
    image->SetMaterial(Material::Create("kv/fast/NonRender"));
    runtime.RunFrames(1);
    // Compares the image's middle with a point outside it, so the test does not depend on the
    // clear colour.
    EXPECT_EQ(Pixel(20, 20), Pixel(500, 500));
}

TEST_F(MaterialDrawTest, AParticleGraphicDrawsItsSystemsParticlesInTheCanvas)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* emitter = MakeRect(canvas, "Sparks", 100, 100, 10, 10);
    auto* system = emitter->AddComponent<ParticleSystem>();
    // With no radius the particle starts exactly at the emitter, which makes its pixels
    // predictable.
    system->SetShapeRadius(0);
    system->SetStartSize(20);
    system->SetStartColor(Color::Red());
    auto* graphic = emitter->AddComponent<UI::ParticleGraphic>();
    graphic->SetColor(Color(1, 1, 1, 1));
    runtime.RunFrames(1);
    system->Emit(1);
    runtime.RunFrames(1);
    EXPECT_EQ(Pixel(100, 100), (Rgba32{255, 0, 0, 255}));
    // The square of 20 reaches 10 each way from (100, 100): 8 off is inside it, 25 off is outside.
    EXPECT_EQ(Pixel(108, 92), (Rgba32{255, 0, 0, 255}));
    EXPECT_NE(Pixel(125, 125), (Rgba32{255, 0, 0, 255}));

    // Through an additive material the square adds to what lies below.
    graphic->SetMaterial(WithFactors(5, 1));
    system->SetStartColor(Color(0, 0, 1, 1));
    // Removes the red particle first, so the sample holds the blue one alone over the canvas.
    system->Clear();
    system->Emit(1);
    runtime.RunFrames(1);
    const Rgba32 added = Pixel(100, 100);
    // Full blue stays at 255 whatever it is added to, so this holds over any clear colour.
    EXPECT_EQ(added.b, 255);
    EXPECT_FALSE(graphic->RaycastTarget());
}

// A text drawn through a material takes its colour adjustment: the same white letters at half
// brightness, and none at all through a shader that draws nothing.
TEST_F(MaterialDrawTest, ATextsLettersTakeItsMaterialsBrightness)
{
    SceneObject* canvas = MakeCanvas();
    // Over black, a letter's pixel value is its brightness, and a text that draws nothing reads 0.
    MakeRect(canvas, "Back", 0, 0, 540, 960)->AddComponent<UI::Image>()->SetColor(Color::Black());
    // Labels are 80 wide and stand 100 apart, so each can be scanned without touching its
    // neighbour. A null material gives the plain text for comparison.
    const auto text = [&](float x, std::shared_ptr<Material> material)
    {
        auto* label = MakeRect(canvas, "Text", x, 0, 80, 40)->AddComponent<UI::Text>();
        label->SetText("MM");
        label->SetFontSize(30);
        label->SetColor(Color::White());
        label->SetMaterial(std::move(material));
        return label;
    };
    auto dim = Material::Create("kv/dynamic/DynamicShader");
    dim->EnableKeyword("BRIGHTNESS_MULTUPLY");
    dim->SetFloat("_BrightnessM", 0.5f);
    text(0, nullptr);
    text(100, dim);
    text(200, Material::Create("kv/fast/NonRender"));
    runtime.RunFrames(1);

    // Takes the highest red value in the label's box, since letter edges are softened and the
    // place of a full stroke depends on the font. Red is enough for white letters on black.
    const auto brightest = [&](int left)
    {
        int most = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = left; x < left + 80; ++x)
                most = std::max(most, static_cast<int>(Pixel(x, y).r));
        return most;
    };
    EXPECT_GT(brightest(0), 240);
    // Half of 255 is 127.5; the margin of 3 covers rounding.
    EXPECT_NEAR(brightest(100), 128, 3);
    EXPECT_EQ(brightest(200), 0);
}
