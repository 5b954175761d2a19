/*
 * Checks that the shared materials and textures can be loaded by name through the resources, with
 * the expected shader, blend settings and wrap mode. It also fixes that a repeated load shares one
 * object and that a wrong type or an unknown name gives null.
 */
#include "engine/assets/MaterialAsset.h"
#include "engine/assets/Resources.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

TEST(BuiltInVisuals, SharedMaterialsAndNamedTexturesAreInTheResources)
{
    Testing::HeadlessRuntime runtime;
    struct Case
    {
        const char* path;
        const char* shader;
        int source;
        int destination;
    };
    // The shader name is listed in full because it does not follow from the path:
    // "Materials/Tint/AdditiveTint" uses "DynamicMaterial/Tint/Additive", without the ending.
    for (const Case& c : {Case{"Materials/Default/Fill", "DynamicMaterial/Default/Fill", 5, 10},
                          Case{"Materials/Default/NoAlpha", "DynamicMaterial/Default/NoAlpha", 3, 0},
                          Case{"Materials/Tint/AdditiveTint", "DynamicMaterial/Tint/Additive", 5, 1},
                          Case{"Materials/Tint/Mask/MultiplyMask", "DynamicMaterial/Tint/Mask/Multiply", 2, 0},
                          Case{"Materials/Tint/OverlayTint", "DynamicMaterial/Tint/Overlay", 5, 10}})
    {
        // Asserted before use, since the checks below go through the pointer.
        auto material = Resources::LoadMaterial(c.path);
        ASSERT_NE(material, nullptr) << c.path;
        EXPECT_EQ(material->ShaderName(), c.shader);
        EXPECT_EQ(material->GetInt("MySrcMode"), c.source);
        EXPECT_EQ(material->GetInt("MyDstMode"), c.destination);
    }
    // Loaded twice, the same object.
    EXPECT_EQ(Resources::LoadMaterial("Materials/Default/Alpha"), Resources::LoadMaterial("Materials/Default/Alpha"));

    for (const char* name : {"ShinyClassic", "ShinyLeft", "ShinyTop", "ShinyCenter", "FireSheet", "KVGradient",
                             "DissolveSchema", "DissolveGradient"})
    {
        // These names have no folder part, unlike the material paths above.
        auto texture = Resources::LoadTexture(name);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->GetWrapMode(), Render::TextureWrapMode::Repeat);
        EXPECT_GT(texture->Width(), 0);
    }
    // The address is that of a real material, so this tests the type and the next line tests the
    // missing name.
    EXPECT_EQ(Resources::LoadTexture("Materials/Default/Alpha"), nullptr);
    EXPECT_EQ(Resources::LoadMaterial("Materials/Default/Missing"), nullptr);
}
