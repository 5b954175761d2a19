/*
 * Checks materials as stores of values and keywords, then how a material turns into a blend mode
 * and a colour adjustment for drawing, and last how sprite renderers share or copy one. Materials
 * are made by shader name, and an unknown name gives null. Values take effect in the look only
 * once their keyword is on, so the tests set both.
 */
#include "engine/render/Material.h"
#include "engine/log/Log.h"
#include "engine/render/MaterialDraw.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Render;

TEST(Material, ValuesAndKeywordsAreItsOwnAndCopiesAreIndependent)
{
    auto material = Material::Create("DynamicMaterial/ColorOperation/Multiply");
    ASSERT_NE(material, nullptr);
    material->SetFloat("_Saturation", 1.0f);
    material->SetInt("MySrcMode", 5);
    material->SetColor("_Color", Color::Red());
    material->SetTextureOffset("_MainTex", {0.25f, 0.5f});
    material->EnableKeyword("SATURATION");

    auto copy = Material::Copy(*material);
    copy->SetFloat("_Saturation", -3.0f);
    copy->DisableKeyword("SATURATION");

    EXPECT_EQ(material->GetFloat("_Saturation"), 1.0f);
    EXPECT_TRUE(material->IsKeywordEnabled("SATURATION"));
    EXPECT_FALSE(copy->IsKeywordEnabled("SATURATION"));
    EXPECT_EQ(copy->GetInt("MySrcMode"), 5);
    EXPECT_EQ(copy->GetColor("_Color"), Color::Red());
    EXPECT_EQ(copy->GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
    // The offset was set but the scale was not, so the scale still reads as its default.
    EXPECT_EQ(copy->GetTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_NE(copy->InstanceId(), material->InstanceId());
    EXPECT_EQ(copy->ShaderName(), "DynamicMaterial/ColorOperation/Multiply");

    // Unchanged writes leave the version alone (the variant cache keys on it).
    const uint64_t version = material->Version();
    material->SetFloat("_Saturation", 1.0f);
    material->EnableKeyword("SATURATION");
    EXPECT_EQ(material->Version(), version);

    material->Destroy();
    // The shared pointer still holds the object after Destroy, so `get()` can be passed on and the
    // check tells that it was destroyed.
    EXPECT_TRUE(IsNullOrDestroyed(material.get()));
    EXPECT_FALSE(IsNullOrDestroyed(copy.get()));
}

TEST(Material, AnUnknownShaderGivesNoneAndALogLine)
{
    // The capture has to exist before the failing calls, or their log line would be missed.
    Log::ScopedCapture capture;
    EXPECT_EQ(Material::Create("kv/NoSuchShader"), nullptr);
    EXPECT_EQ(Shader::Find("kv/NoSuchShader"), nullptr);
    EXPECT_TRUE(capture.Contains("kv/NoSuchShader"));
    EXPECT_NE(Shader::Find("Sprites/Default"), nullptr);
}

TEST(MaterialLook, BlendFactorsPickTheBlendAndSwitchedValuesTheAdjustment)
{
    struct Case
    {
        int source;
        int destination;
        BlendMode blend;
    };
    // Both factors count: with source 5, destination 10 gives Alpha and destination 1 gives
    // Additive.
    for (const Case& c :
         {Case{5, 10, BlendMode::Alpha}, Case{5, 1, BlendMode::Additive}, Case{2, 0, BlendMode::Multiply},
          Case{3, 0, BlendMode::None}, Case{7, 7, BlendMode::Multiply}})
    {
        auto material = Material::Create("DynamicMaterial/ColorOperation/Multiply");
        material->SetInt("MySrcMode", c.source);
        material->SetInt("MyDstMode", c.destination);
        EXPECT_EQ(MaterialLook::Of(material.get()).Blend, c.blend) << c.source << "/" << c.destination;
    }
    // No factors are set here; the blend comes with the shader. The temporary pointer lives until
    // the whole expression ends, so the raw pointer stays valid during the call.
    EXPECT_EQ(MaterialLook::Of(Material::Create("kv/fast/SpriteAdd").get()).Blend, BlendMode::Additive);
    // Without a material, the blend passed in is used.
    EXPECT_EQ(MaterialLook::Of(nullptr, BlendMode::Multiply).Blend, BlendMode::Multiply);

    auto material = Material::Create("kv/dynamic/DynamicShader");
    material->SetFloat("_Grey", 1.0f);
    material->SetFloat("_BrightnessM", 2.0f);
    // Both values are set but neither keyword is on, so nothing is adjusted yet.
    EXPECT_TRUE(MaterialLook::Of(material.get()).Adjust.IsNeutral());
    material->EnableKeyword("GREY");
    material->EnableKeyword("BRIGHTNESS_MULTUPLY");
    const ColorAdjust adjust = MaterialLook::Of(material.get()).Adjust;
    EXPECT_EQ(adjust.Desaturate, 1.0f);
    EXPECT_EQ(adjust.Multiply, 2.0f);
    const Rgba32 grey = adjust.Apply({100, 0, 0, 200});
    // Full desaturation makes the channels equal; alpha is left as it was.
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.a, 200);
}

TEST(MaterialLook, ColourAdjustmentsFollowTheirFormulas)
{
    // A factor of 3 spreads channels around 127.5: 100 becomes (100 - 127.5) * 3 + 127.5 = 45, 90
    // becomes 15, and 200 would pass 255 and is capped.
    EXPECT_EQ((ColorAdjust{0, 0, 3, 1, 0}.Apply({200, 100, 90, 255})), (Rgba32{255, 45, 15, 255}));
    EXPECT_EQ((ColorAdjust{0, 0, 1, 0.5f, 0}.Apply({200, 100, 0, 9})), (Rgba32{100, 50, 0, 9}));
    // The last value is added as a share of the full range: 0.2 * 255 = 51.
    EXPECT_EQ((ColorAdjust{0, 0, 1, 1, 0.2f}.Apply({0, 0, 0, 255})), (Rgba32{51, 51, 51, 255}));
    // A third of a turn moves red to green.
    const Rgba32 turned = ColorAdjust{2.0943951f, 0, 1, 1, 0}.Apply({255, 0, 0, 255});
    // One step of slack allows for rounding in the rotation.
    EXPECT_LE(turned.r, 1);
    EXPECT_GE(turned.g, 254);
    EXPECT_LE(turned.b, 1);
}

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

TEST(SpriteRendererMaterial, TheOwnInstanceIsACopyMadeOnce)
{
    Testing::HeadlessRuntime runtime;
    auto shared = Material::Create("Sprites/Default");
    auto* first = SceneObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* second = SceneObject::Create("B")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(first->GetMaterial(), nullptr);
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    // The first call copies the shared material and puts the copy in its place, so later calls,
    // and GetSharedMaterial too, return that same copy.
    auto own = first->GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(first->GetMaterial(), own);
    EXPECT_EQ(first->GetSharedMaterial(), own);
    own->SetFloat("_Saturation", 1.0f);
    EXPECT_FALSE(shared->HasFloat("_Saturation"));
    EXPECT_EQ(second->GetSharedMaterial(), shared);

    // A material given through SetMaterial already counts as the renderer's own, so GetMaterial
    // hands it back without copying.
    second->SetMaterial(shared);
    EXPECT_EQ(second->GetMaterial(), shared);
}

TEST(Material, TheMainTextureScaleIsThatOfTheMainTexSlot)
{
    auto material = Material::Create("DynamicMaterial/ColorOperation/Multiply");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->MainTextureScale(), Vector2(1, 1));
    material->SetMainTextureScale({3, 1});
    // Written through one pair of functions and read through the other, in both directions, to
    // show there is a single stored value.
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(3, 1));
    EXPECT_EQ(Material::Copy(*material)->MainTextureScale(), Vector2(3, 1));
    material->SetTextureScale("_MainTex", {2, 0.5f});
    EXPECT_EQ(material->MainTextureScale(), Vector2(2, 0.5f));
}
