/*
 * Checks the material wrappers by looking at what they leave in their materials: keywords, blend
 * factors, shader name and version. The tests cover keyword switching, the numeric factors of the
 * fast blend modes, and the layer modes that are expressed as keywords. Keyword sets are compared
 * whole, so a leftover keyword fails a test just as a missing one does.
 */
#include "VisualsFixture.h"

#include "framework/Visuals/ColorOperations.h"
#include "framework/Visuals/ShaderKeywords.h"

using namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers;

namespace
{
    using Keywords = std::set<std::string, std::less<>>;
}

TEST(ColorOperations, KeywordsSwitchOnlyWhenTheirStateChanges)
{
    MultiplyColorOperationShiny merged;
    merged.SetKeys(false, false, false, true, false, false);
    EXPECT_EQ(merged.GetMaterial()->Keywords(), Keywords{"ADVANCED"});
    // The next call differs in one flag but leads to the same keyword, so an unchanged version
    // shows that the material was not touched again.
    const uint64_t version = merged.GetMaterial()->Version();
    merged.SetKeys(false, false, false, true, true, false);
    EXPECT_EQ(merged.GetMaterial()->Version(), version);
    // Moving to the other group of flags must remove ADVANCED as well as add BASIC.
    merged.SetKeys(true, false, true, false, false, false);
    EXPECT_EQ(merged.GetMaterial()->Keywords(), Keywords{"BASIC"});

    NoAlphaAddColorOperation separate;
    separate.SetKeys(false, false, false, true, false, true);
    EXPECT_EQ(separate.GetMaterial()->Keywords(), (Keywords{"HUE", "SATURATION"}));
    // The exact complement of the previous flags, so the two calls together produce all six
    // keywords and show that the first two are cleared.
    separate.SetKeys(true, true, true, false, true, false);
    EXPECT_EQ(separate.GetMaterial()->Keywords(),
              (Keywords{"BRIGHTNESS_ADDITIVE", "BRIGHTNESS_MULTIPLY", "CONTRAST", "TINT"}));

    NoAlphaAddColorOperationShiny shiny;
    shiny.SetShiny(true);
    // Switching the mask on and off again must leave SHINY alone.
    shiny.SetMask(true);
    shiny.SetMask(false);
    EXPECT_EQ(shiny.GetMaterial()->Keywords(), Keywords{"SHINY"});
    EXPECT_EQ(shiny.GetMaterial()->ShaderName(), "DynamicMaterial/ColorOperation/MaskShiny/NoAlphaAdditive");

    // This extra pointer keeps the object alive after Dispose, so its destroyed state can still be
    // read.
    auto material = separate.GetMaterial();
    separate.Dispose();
    EXPECT_TRUE(material->IsDestroyed());
    EXPECT_EQ(separate.GetMaterial(), nullptr);
}

TEST(ColorOperations, FastModesWriteTheirBlendFactors)
{
    Engine::Testing::HeadlessRuntime runtime;
    struct Case
    {
        BlendModeFast::BlendMode mode;
        int source;
        int destination;
    };
    for (const Case& c :
         {Case{BlendModeFast::BlendMode::NoAlpha, 3, 0}, Case{BlendModeFast::BlendMode::Alpha, 5, 10},
          Case{BlendModeFast::BlendMode::Additive, 5, 1}, Case{BlendModeFast::BlendMode::Multiply, 2, 0}})
    {
        // A fresh material per case keeps factors from one mode from satisfying the check of the
        // next.
        auto material = Engine::Render::Material::Create("Sprites/Default");
        BlendModeFast::SetBlendMode(*material, c.mode);
        EXPECT_EQ(material->GetInt("MySrcMode"), c.source);
        EXPECT_EQ(material->GetInt("MyDstMode"), c.destination);
    }

    // Must exist before the call below, or its message would be missed. Overlay has no factors
    // here: the source factor stays unset and exactly one message is logged.
    Engine::Log::ScopedCapture capture;
    auto material = Engine::Render::Material::Create("Sprites/Default");
    BlendModeFast::SetBlendMode(*material, BlendModeFast::BlendMode::Overlay);
    EXPECT_FALSE(material->HasInt("MySrcMode"));
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"BLEND MODE NIEJE DEFINOVANY"});

    // Alpha and Additive share the source factor 5, so the destination changing from 10 to 1 is
    // what proves the second call took effect.
    NoAlphaAddColorOperation operation;
    operation.SetBlendMode(BlendModeFast::BlendMode::Alpha);
    operation.SetBlendMode(BlendModeFast::BlendMode::Additive);
    EXPECT_EQ(operation.GetMaterial()->GetInt("MySrcMode"), 5);
    EXPECT_EQ(operation.GetMaterial()->GetInt("MyDstMode"), 1);
}

TEST(ColorOperations, LayerModesAreKeywordsWithTheModePrefix)
{
    // The mode name is put in capitals without a separator, so LinearDodge becomes LINEARDODGE.
    EXPECT_EQ(PhotoshopBlendMode::ToShaderKeyword(BlendModeFast::m_BlendMode::Darken), "BLENDMODES_MODE_DARKEN");
    EXPECT_EQ(PhotoshopBlendMode::ToShaderKeyword(BlendModeFast::m_BlendMode::LinearDodge),
              "BLENDMODES_MODE_LINEARDODGE");
    EXPECT_EQ(PhotoshopBlendMode::ToShaderKeyword(BlendModeFast::m_BlendMode::Luminosity),
              "BLENDMODES_MODE_LUMINOSITY");

    PhotoshopBlendMode layer;
    layer.SetBlendMode(BlendModeFast::m_BlendMode::Screen);
    layer.SetMask(true);
    EXPECT_EQ(layer.GetMaterial()->Keywords(), (Keywords{"BLENDMODES_MODE_SCREEN", "MASK"}));
    // A layer has one mode at a time: the new keyword replaces SCREEN, while MASK, set separately,
    // remains.
    layer.SetBlendMode(BlendModeFast::m_BlendMode::Overlay);
    EXPECT_EQ(layer.GetMaterial()->Keywords(), (Keywords{"BLENDMODES_MODE_OVERLAY", "MASK"}));
    // Parsing ignores case. Screen is a layer mode but not a fast one, so the fast parser yields
    // no value for it.
    EXPECT_EQ(BlendModeFast::ParseLayer("screen"), BlendModeFast::m_BlendMode::Screen);
    EXPECT_EQ(BlendModeFast::ParseFast("ADDITIVE"), BlendModeFast::BlendMode::Additive);
    EXPECT_EQ(BlendModeFast::ParseFast("Screen"), std::nullopt);
}
