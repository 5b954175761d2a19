/*
 * Checks which material the migrated components put on a sprite renderer, and which keywords and
 * values that material carries. The tests change a component through its setters or fields, then
 * read the result back from the renderer. Where a stock material is enough, the renderer must hold
 * the very one kept by SharedMSTOld, so those checks compare material identity. That store is
 * shared between tests, so the fixture resets it around each one.
 */
#include "framework/Migration/DynamicMaterialMultiOld.h"
#include "framework/Migration/DynamicMaterialOld.h"
#include "framework/Migration/SharedMSTOld.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvel::Framework::Migration;
using Assets::External_Assets::KVFX::core::SharedMSTOld;

namespace
{
    class LegacyMaterialsTest : public ::testing::Test
    {
    protected:
        // Members are built before this body and destroyed after the destructor's body, so both
        // resets run while the runtime exists.
        LegacyMaterialsTest() { SharedMSTOld::Reset(); }
        ~LegacyMaterialsTest() override { SharedMSTOld::Reset(); }

        // The renderer and its sprite go on first, so the component under test finds them on its
        // own object when it is added. The fixture's renderer then points at the object made last.
        template <typename T> T* Make()
        {
            SceneObject* object = SceneObject::Create("Unit");
            renderer = object->AddComponent<Render::SpriteRenderer>();
            renderer->SetSprite(Render::Sprite::Create(std::make_shared<Render::Texture2D>(4, 4)));
            return object->AddComponent<T>();
        }

        static SharedMSTOld& Store() { return SharedMSTOld::Instance(); }

        Testing::HeadlessRuntime runtime;
        Render::SpriteRenderer* renderer = nullptr;
    };
} // namespace

TEST_F(LegacyMaterialsTest, TheCoreChoosesFastColouriseOrDynamicMaterials)
{
    auto* material = Make<DynamicMaterialOld>();
    EXPECT_EQ(renderer->GetSharedMaterial(), Store().MATERIAL_DEFAULT_NORMAL);

    // One non-neutral value is enough to leave the stock material. The pointer taken next is kept
    // for the following checks, so later setters must write to that same material and not replace
    // it.
    material->SetGrey(0.5f);
    auto dynamic = renderer->GetSharedMaterial();
    EXPECT_EQ(dynamic->ShaderName(), "kv/dynamic/DynamicShader");
    EXPECT_TRUE(dynamic->IsKeywordEnabled("GREY"));
    EXPECT_EQ(dynamic->GetFloat("_Grey"), 0.5f);
    // Setters take scaled values: a hue of 1 arrives in the shader as 3.1415, and a brightness of
    // 0.25 as 1.5.
    material->SetHue(1.0f);
    EXPECT_FLOAT_EQ(dynamic->GetFloat("_Hue"), 3.1415f);
    material->SetBrightnessMultiply(0.25f, true);
    EXPECT_FLOAT_EQ(dynamic->GetFloat("_BrightnessM"), 1.5f);

    // Masking needs another shader, so the material is replaced and has to be fetched from the
    // renderer again.
    material->SetMaskGui(true);
    auto vertex = renderer->GetSharedMaterial();
    EXPECT_EQ(vertex->ShaderName(), "kv/dynamic/DynamicShaderVertex");
    EXPECT_TRUE(vertex->IsKeywordEnabled("MASK"));
    // Everything was applied anew on the new material.
    EXPECT_TRUE(vertex->IsKeywordEnabled("GREY"));
    EXPECT_FALSE(vertex->IsKeywordEnabled("MASK_ADV"));
    // MASK_ADV depends on the blend mode as well as the mask: it is off under NORMAL and comes on
    // with NONE, on the same material.
    material->SetBlendMode(BLEND_MODE::NONE);
    EXPECT_TRUE(vertex->IsKeywordEnabled("MASK_ADV"));
    EXPECT_EQ(vertex->GetInt("MySrcMode"), 3);
    material->SetBlendMode(BLEND_MODE::NORMAL);
    EXPECT_EQ(vertex->GetInt("MyDstMode"), 10);

    // Back to neutral values: the store's fast masked material.
    material->SetGrey(0);
    // The mask is still on, so neutral values lead to the masked stock material and not to the
    // default one from the start of the test.
    material->SetHue(0);
    material->SetBrightnessMultiply(0, true);
    EXPECT_EQ(renderer->GetSharedMaterial(), Store().MATERIAL_BASIC_MASK_NORMAL);
}

TEST_F(LegacyMaterialsTest, ATintAloneTakesTheColouriseMaterialAndMaskedOnesTheirOwnCopy)
{
    auto* material = Make<DynamicMaterialOld>();
    material->SetBlendMode(BLEND_MODE::ADD);
    material->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(renderer->GetSharedMaterial(), Store().MATERIAL_DEFAULT_COLORIZE_ADD);
    // The tint travels in the renderer's own colour. The shared material must stay without a
    // colour, or one object's tint would show on the others using it.
    EXPECT_FALSE(Store().MATERIAL_DEFAULT_COLORIZE_ADD->HasColor("_Color"));
    EXPECT_EQ(renderer->GetColor(), Color(1, 0, 0, 1));

    // The mask keyword would reach every object on the shared material: a copy takes it.
    material->SetMaskGui(true);
    auto own = renderer->GetSharedMaterial();
    EXPECT_NE(own, Store().MATERIAL_DEFAULT_COLORIZE_ADD);
    EXPECT_EQ(own->ShaderName(), "kv/dynamic/Colorize");
    EXPECT_TRUE(own->IsKeywordEnabled("MASK"));
    EXPECT_FALSE(Store().MATERIAL_DEFAULT_COLORIZE_ADD->IsKeywordEnabled("MASK"));
    // The copy must keep the ADD blending of the material it came from.
    EXPECT_EQ(own->GetInt("MyDstMode"), 1);

    // Disabling gives back the plain default material, even though the blend mode, tint and mask
    // are still set.
    material->SetEnabled(false);
    EXPECT_EQ(renderer->GetSharedMaterial(), Store().MATERIAL_DEFAULT_NORMAL);
}

TEST_F(LegacyMaterialsTest, ColourCodesOfTheSecondForm)
{
    auto* material = Make<DynamicMaterial2Old>();
    // A code has nine fields split by '#'. The first three are blend mode, grey and colour as
    // RRGGBBAA, and the eighth is the mask.
    EXPECT_EQ(material->GetColorCode(), "NORMAL#0#FFFFFFFF#0#0#0#1#False#False");

    // Names are read in any case here but written back in one form: "add" becomes "ADD" and "true"
    // becomes "True". The alpha 80 is hexadecimal, so it reads as 128 / 255.
    material->SetColorCode("add#0.5#FF000080#0#0.25#0#2#true#False");
    EXPECT_EQ(material->BlendMode, BLEND_MODE::ADD);
    EXPECT_EQ(material->Grey, 0.5f);
    EXPECT_EQ(material->Color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_TRUE(material->MaskEnabled);
    EXPECT_EQ(material->ColorCode, "ADD#0.5#FF000080#0#0.25#0#2#True#False");
    EXPECT_EQ(renderer->GetSharedMaterial()->ShaderName(), "kv/dynamic/DynamicShaderVertex");

    Log::ScopedCapture capture;
    // A code with too few fields is dropped whole and without a message: NONE is not taken over
    // and ADD stays.
    material->SetColorCode("NONE#1");
    EXPECT_EQ(material->BlendMode, BLEND_MODE::ADD);
    EXPECT_TRUE(capture.Messages().empty());
    // With nine fields, values are applied in order up to the first one that cannot be read. NONE
    // is taken, "x" stops the reading, and the old grey 0.5, 0.25, 2 and True survive in the code
    // written back.
    material->SetColorCode("NONE#x#FF000080#0#0#0#1#False#False");
    EXPECT_EQ(material->BlendMode, BLEND_MODE::NONE);
    EXPECT_EQ(material->Grey, 0.5f);
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"DYNAMIC MATERIAL INVALID COLOR CODE"});
    EXPECT_EQ(material->ColorCode, "NONE#0.5#FF000080#0#0.25#0#2#True#False");
}

TEST_F(LegacyMaterialsTest, AMultiMaterialTintsChildrenOfOtherColoursWithTheirOwnMaterial)
{
    SceneObject* root = SceneObject::Create("Root");
    // The root stays inactive while it is put together, so the colour and the ignore list are in
    // place before activation applies the materials.
    root->SetActive(false);
    auto* own = root->AddComponent<Render::SpriteRenderer>();
    auto* green = SceneObject::Create("Green", root)->AddComponent<Render::SpriteRenderer>();
    green->SetColor(Color(0, 1, 0, 1));
    auto* red = SceneObject::Create("Red", root)->AddComponent<Render::SpriteRenderer>();
    red->SetColor(Color(1, 0, 0, 1));
    SceneObject* skipped = SceneObject::Create("Skipped", root);
    auto* ignored = skipped->AddComponent<Render::SpriteRenderer>();
    ignored->SetColor(Color(0, 0, 1, 1));
    auto* multi = root->AddComponent<DynamicMaterialMultiOld>();
    multi->m_Color = Color(1, 0, 0, 1);
    multi->m_IngonreList.emplace_back(skipped);
    root->SetActive(true);

    const auto main = multi->GetMainMaterial();
    EXPECT_EQ(own->GetSharedMaterial(), main);
    EXPECT_EQ(red->GetSharedMaterial(), main);
    const auto child = green->GetSharedMaterial();
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child, main);
    // The child material's colour matches the product of both colours, channel by channel: (0, 1,
    // 0, 1) times (1, 0, 0, 1) gives (0, 0, 0, 1). The renderer's own green is left as it was.
    EXPECT_EQ(child->GetColor("_Color"), Color(0, 0, 0, 1));
    EXPECT_EQ(green->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(ignored->GetSharedMaterial(), Store().MATERIAL_DEFAULT_SPRITE);

    root->SetActive(false);
    EXPECT_EQ(green->GetSharedMaterial(), Store().MATERIAL_DEFAULT_NORMAL);
}

TEST_F(LegacyMaterialsTest, TheStoreFillsAgainWhenAKeyMaterialIsGone)
{
    // Each check below goes through Store() again, because that call is where a destroyed material
    // gets noticed and replaced.
    const auto before = Store().MATERIAL_DEFAULT_NORMAL;
    EXPECT_EQ(Store().MATERIAL_DEFAULT_NORMAL, before);
    EXPECT_NE(Store().SHINY_GRADIENT, nullptr);
    EXPECT_TRUE(Store().MATERIAL_BASIC_MASK_NONE->IsKeywordEnabled("MASK_ADV"));
    before->Destroy();
    EXPECT_NE(Store().MATERIAL_DEFAULT_NORMAL, before);
    EXPECT_FALSE(Render::IsNullOrDestroyed(Store().MATERIAL_DEFAULT_NORMAL.get()));
}
