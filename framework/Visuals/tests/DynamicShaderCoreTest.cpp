#include "VisualsFixture.h"

#include "framework/Visuals/ColorHash.h"
#include "framework/Visuals/DynamicShaderCore.h"

using namespace Korvel::Framework::Visuals::DynamicMaterial;
using namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core;
using BlendMode = DynamicShaderCore::BlendMode;

namespace
{
    class DynamicShaderCoreTest : public VisualsFixture
    {
    };
} // namespace

TEST_F(DynamicShaderCoreTest, WhiteHashesToTheKnownValue)
{
    EXPECT_EQ(ColorHash::Of(Engine::Color::White()), -778043392);
    EXPECT_EQ(DynamicShaderCore::DEFAULT_COLOR_HASH, -778043392.0f);
    EXPECT_EQ(ColorHash::Of(Engine::Color(0.0f, -0.0f, 0.0f, 0.0f)), 0);
    EXPECT_EQ(ColorHash::Of(Engine::Color(NAN, 0, 0, 0)), ColorHash::Of(Engine::Color(INFINITY, 0, 0, 0)));
}

TEST_F(DynamicShaderCoreTest, SelectsSharedMaterialsUntilAnOperationNeedsItsOwn)
{
    DynamicShaderCore core;
    EXPECT_EQ(core.GetMaterial(), Shared().ALPHA);
    EXPECT_FALSE(core.Redraw());

    core.SetBlendMode(BlendMode::Additive);
    core.SetColor(Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(core.Redraw());
    EXPECT_EQ(core.GetMaterial(), Shared().ADDITIVE_TINT);
    core.SetMask(true);
    core.Redraw();
    EXPECT_EQ(core.GetMaterial(), Shared().ADDITIVE_TINT_MASK);
    core.SetSaturation(-1);
    core.Redraw();
    const auto own = core.GetMaterial();
    EXPECT_EQ(own->ShaderName(), "DynamicMaterial/ColorOperation/MaskShiny/NoAlphaAdditive");
    EXPECT_TRUE(own->IsKeywordEnabled("MASK"));
    EXPECT_FALSE(own->IsKeywordEnabled("SHINY"));
    EXPECT_EQ(own->GetFloat("_Saturation"), 1.0f);
    EXPECT_EQ(own->GetInt("MyDstMode"), 1);

    // Back to a shared kind and out again: the same own material.
    core.SetSaturation(0);
    core.Redraw();
    EXPECT_EQ(core.GetMaterial(), Shared().ADDITIVE_TINT_MASK);
    core.SetSaturation(-0.5f);
    core.Redraw();
    EXPECT_EQ(core.GetMaterial(), own);

    // Shiny with neutral values still needs its own; the layer family ignores shiny.
    DynamicShaderCore shiny;
    shiny.SetShiny(true);
    shiny.Redraw();
    EXPECT_TRUE(shiny.GetMaterial()->IsKeywordEnabled("SHINY"));
    shiny.SetBlendMode(DynamicShaderCore::LayerBlendMode::Screen);
    shiny.Redraw();
    EXPECT_EQ(shiny.GetMaterial()->ShaderName(), "DynamicMaterial/PhotoshopBlendModes");
    EXPECT_TRUE(shiny.GetMaterial()->IsKeywordEnabled("BLENDMODES_MODE_SCREEN"));
    EXPECT_FALSE(shiny.GetMaterial()->IsKeywordEnabled("SHINY"));

    DynamicShaderCore multiply;
    multiply.SetBlendMode(BlendMode::Multiply);
    multiply.SetContrast(0.5f);
    multiply.Redraw();
    EXPECT_EQ(multiply.GetMaterial()->ShaderName(), "DynamicMaterial/ColorOperation/Multiply");
    EXPECT_TRUE(multiply.GetMaterial()->IsKeywordEnabled("CONTRAST"));
}

TEST_F(DynamicShaderCoreTest, WritesTheShaderValuesOfItsFormulas)
{
    struct Case
    {
        void (DynamicShaderCore::*set)(float);
        float value;
        std::string_view property;
        float written;
    };
    const Case cases[] = {
        {&DynamicShaderCore::SetSaturation, -1.0f, "_Saturation", 1.0f},
        {&DynamicShaderCore::SetSaturation, 1.0f, "_Saturation", -3.0f},
        {&DynamicShaderCore::SetContrast, 0.5f, "_Contrast", 6.0f},
        {&DynamicShaderCore::SetContrast, -0.5f, "_Contrast", 0.5f},
        {&DynamicShaderCore::SetBrightnessMultiply, 0.2f, "_BrightnessMultiply", 2.0f},
        {&DynamicShaderCore::SetBrightnessMultiply, -0.2f, "_BrightnessMultiply", 0.8f},
        {&DynamicShaderCore::SetHue, 1.0f, "_Hue", 3.14159f},
        {&DynamicShaderCore::SetBrightnessAdd, -0.3f, "_BrightnessAdditive", -0.3f},
    };
    for (const Case& c : cases)
    {
        DynamicShaderCore core;
        (core.*c.set)(c.value);
        core.Redraw();
        EXPECT_FLOAT_EQ(core.GetMaterial()->GetFloat(c.property), c.written) << c.property << " " << c.value;
        core.Dispose();
    }
}

TEST_F(DynamicShaderCoreTest, AColourCloserThanTheThresholdIsNotWrittenAgain)
{
    DynamicShaderCore core;
    core.SetSaturation(0.5f);
    core.SetColor(Engine::Color(0.5f, 0.5f, 0.5f, 1));
    core.Redraw();
    const auto material = core.GetMaterial();
    core.SetColor(Engine::Color(0.500001f, 0.5f, 0.5f, 1));
    core.Redraw();
    EXPECT_EQ(material->GetColor("_Color"), Engine::Color(0.5f, 0.5f, 0.5f, 1));
    core.SetColor(Engine::Color(0.6f, 0.5f, 0.5f, 1));
    core.Redraw();
    EXPECT_EQ(material->GetColor("_Color"), Engine::Color(0.6f, 0.5f, 0.5f, 1));
    core.Dispose();
    EXPECT_TRUE(material->IsDestroyed());
}
