#include "VisualsFixture.h"

#include "framework/Visuals/DynamicMaterial.h"
#include "framework/Visuals/RendererWrapperGroup.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Korvel::Framework::Visuals::DynamicMaterial;
using BlendModeFast = DynamicMaterial::BlendModeFast;

namespace
{
    class DynamicMaterialTest : public VisualsFixture
    {
    protected:
        // An object with a sprite renderer and a dynamic material, enabled or not yet.
        DynamicMaterial* Make(bool enabled = true)
        {
            SceneObject* object = SceneObject::Create("Unit");
            renderer = object->AddComponent<Render::SpriteRenderer>();
            renderer->SetSprite(TexturedSprite());
            if (!enabled)
                object->SetActive(false);
            return object->AddComponent<DynamicMaterial>();
        }

        Render::SpriteRenderer* renderer = nullptr;
    };
} // namespace

TEST_F(DynamicMaterialTest, ColourCodesAndTheChangeDetectorOfANewComponent)
{
    DynamicMaterial* material = Make();
    EXPECT_EQ(material->GetColorCode(), "On|Alpha|0|FFFFFFFF|0|0|0|0|Off");
    EXPECT_FLOAT_EQ(material->GetColorCodeFast(), 14.01f);
    EXPECT_EQ(DynamicMaterial::ToHtmlStringRGBAFast(Color(1, 0.5f, 0, 0.5f)), "FF800080");
    EXPECT_EQ(DynamicMaterial::ToHtmlStringRGBAFast(Color(2, -1, 0.001f, NAN)), "FF000000");

    material->SetColorCode("Off|screen|0|FF000080|0|0|0|0|On");
    EXPECT_FALSE(material->FastBlendModes);
    EXPECT_EQ(material->m_BlendMode, BlendModeFast::m_BlendMode::Screen);
    EXPECT_EQ(material->Color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_TRUE(material->MaskEnabled);
    EXPECT_EQ(material->GetColorCode(), "Off|Screen|0|FF000080|0|0|0|0|On");
    // Applied to the core at once: the layer material, masked.
    runtime.RunFrames(1);
    EXPECT_EQ(material->GetMaterial()->ShaderName(), "DynamicMaterial/PhotoshopBlendModes");
    EXPECT_TRUE(material->GetMaterial()->IsKeywordEnabled("MASK"));

    material->SetSaturation(-0.5f);
    material->SetContrast(0.25f);
    EXPECT_EQ(material->GetColorCode(), "Off|Screen|-0.5|FF000080|0|0|0|0.25|On");
}

TEST_F(DynamicMaterialTest, MalformedColourCodesWarnAndFallBackToTheCurrentValues)
{
    DynamicMaterial* material = Make();
    Log::ScopedCapture capture;
    material->SetColorCode("On|Additive|0|FFFFFFFF|0|0|0|0");
    EXPECT_EQ(material->BlendMode, BlendModeFast::BlendMode::Alpha);
    EXPECT_EQ(material->ColorCode, "On|Alpha|0|FFFFFFFF|0|0|0|0|Off");
    ASSERT_FALSE(capture.Messages().empty());
    EXPECT_EQ(capture.Messages().front(), "DYNAMIC MATERIAL INVALID COLOR CODE");

    capture.Clear();
    material->SetColorCode("On|Additive|grey|00FF00FF|0|0|0|0|Off");
    // The blend settings read before the bad number stay.
    EXPECT_EQ(material->BlendMode, BlendModeFast::BlendMode::Additive);
    EXPECT_EQ(material->Color, Color::White());
    EXPECT_EQ(material->ColorCode, "On|Additive|0|FFFFFFFF|0|0|0|0|Off");
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0].rfind("DYNAMIC MATERIAL INVALID COLOR CODE: On|Alpha|0|FFFFFFFF|0|0|0|0|Off ", 0),
              0u);

    // Values whose own code does not read back end after one fall-back round.
    capture.Clear();
    material->FastBlendModes = false;
    material->m_BlendMode = static_cast<BlendModeFast::m_BlendMode>(99);
    material->SetColorCode("broken");
    EXPECT_EQ(capture.Messages().size(), 2u);
}

TEST_F(DynamicMaterialTest, DesignerValuesAndOffsetsAddUp)
{
    DynamicMaterial* material = Make();
    material->SetSaturation(-1);
    material->SetSaturation(0.5f, true);
    runtime.RunFrames(1);
    EXPECT_EQ(material->Saturation, -1.0f);
    EXPECT_EQ(material->OffsetSaturation(), 0.5f);
    // -0.5 reaches the shader as 0.5.
    EXPECT_FLOAT_EQ(material->GetMaterial()->GetFloat("_Saturation"), 0.5f);
    EXPECT_EQ(renderer->GetSharedMaterial(), material->GetMaterial());

    // A field written directly reaches the shader through the change detector.
    material->Saturation = 1;
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(material->GetMaterial()->GetFloat("_Saturation"), -4.5f);
}

TEST_F(DynamicMaterialTest, BeforeItsFirstStepItStoresOnlyAndShinyIsNotRemembered)
{
    DynamicMaterial* material = Make(false);
    material->SetShiny(true);
    material->SetBrightnessAddictive(-0.3f);
    EXPECT_EQ(material->ShaderCore(), nullptr);
    material->Owner()->SetActive(true);
    runtime.RunFrames(1);
    ASSERT_NE(material->ShaderCore(), nullptr);
    EXPECT_FALSE(material->ShaderCore()->GetShiny());
    EXPECT_FLOAT_EQ(material->GetMaterial()->GetFloat("_BrightnessAdditive"), -0.3f);

    // Disabling puts the shared alpha material back.
    material->SetEnabled(false);
    EXPECT_EQ(renderer->GetSharedMaterial(), Shared().ALPHA);

    DynamicMaterial* fresh = Make(false);
    EXPECT_EQ(fresh->GetMaterial(), Shared().ALPHA);
}

TEST_F(DynamicMaterialTest, TheRendererColourAndTheComponentColourStayInStep)
{
    DynamicMaterial* material = Make();
    material->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(renderer->GetColor(), Color(1, 0, 0, 1));
    // Over a second of quiet frames the check slows to once a second.
    runtime.RunFrames(130);
    renderer->SetColor(Color(0, 1, 0, 1));
    runtime.RunFrames(61);
    EXPECT_EQ(material->Color, Color(0, 1, 0, 1));
    // Within the second after a change it is checked every frame.
    renderer->SetColor(Color(0, 0, 1, 1));
    runtime.RunFrames(1);
    EXPECT_EQ(material->Color, Color(0, 0, 1, 1));
}

TEST_F(DynamicMaterialTest, DoColorKillsARunningColourTween)
{
    DynamicMaterial* material = Make();
    material->DoColor(Color(1, 0, 0, 1), 1.0f);
    runtime.RunFrames(6);
    EXPECT_TRUE(material->TweenerInProgress());
    material->DoAlpha(0.0f, 0.1f);
    // The first tween no longer pulls towards red.
    runtime.RunFrames(12);
    EXPECT_FALSE(material->TweenerInProgress());
    EXPECT_EQ(material->Color.a, 0.0f);
    const Color settled = material->Color;
    runtime.RunFrames(60);
    EXPECT_EQ(material->Color, settled);
    EXPECT_LT(settled.g, 1.0f);
}

TEST_F(DynamicMaterialTest, AGroupDrivesEveryRendererExceptTheIgnoredOnes)
{
    SceneObject* panel = SceneObject::Create("Panel");
    panel->AddComponent<UI::LayoutRect>();
    auto* image = panel->AddComponent<UI::Image>();
    SceneObject* label = SceneObject::Create("Label", panel);
    label->AddComponent<UI::LayoutRect>();
    auto* text = label->AddComponent<UI::Text>();
    SceneObject* skipped = SceneObject::Create("Skipped", panel);
    skipped->AddComponent<UI::LayoutRect>();
    auto* other = skipped->AddComponent<UI::Image>();
    panel->SetActive(false);
    auto* group = panel->AddComponent<DynamicMaterialGroup>();
    group->IgnoreGameObjects.emplace_back(skipped);
    group->Saturation = -1;
    group->Color = Color(1, 0, 0, 1);
    panel->SetActive(true);
    runtime.RunFrames(1);

    EXPECT_EQ(image->GetMaterial(), group->GetMaterial());
    EXPECT_EQ(text->GetMaterial(), nullptr);
    EXPECT_EQ(text->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(other->GetMaterial(), nullptr);
    EXPECT_EQ(other->GetColor(), Color::White());
    EXPECT_NE(dynamic_cast<Korvel::Framework::Visuals::DynamicMaterial::Material::Core::RendererWrapperGroup*>(
                  group->GetRendererWrapper()),
              nullptr);
}

TEST_F(DynamicMaterialTest, ValidationPrefersChangedValuesOverAnEditedText)
{
    DynamicMaterial* material = Make();
    material->SetColorCode(material->GetColorCode());
    // An edited text is applied.
    material->ColorCode = "On|Additive|0|FFFFFFFF|0|0|0|0|Off";
    material->ColorCodeValidate();
    EXPECT_EQ(material->BlendMode, DynamicMaterial::BlendModeFast::BlendMode::Additive);
    // Values changed since the last code win over the text.
    material->Saturation = -1;
    material->ColorCode = "On|Multiply|0|FFFFFFFF|0|0|0|0|Off";
    material->ColorCodeValidate();
    EXPECT_EQ(material->BlendMode, DynamicMaterial::BlendModeFast::BlendMode::Additive);
    EXPECT_EQ(material->ColorCode, "On|Additive|-1|FFFFFFFF|0|0|0|0|Off");
}
