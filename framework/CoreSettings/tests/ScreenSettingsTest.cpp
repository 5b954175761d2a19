/*
 * Loads the asset from JSON text and checks that both sizes and the asset's name arrive.
 */
#include "framework/CoreSettings/ScreenSettings.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

using Korvel::Framework::Core::Settings::ScreenSettings;

TEST(ScreenSettingsTest, ReadsFromADesignerFile)
{
    // Registration comes first, because FromJson has to find the class by the "$type" name.
    Engine::DataAssetTypes::Register<ScreenSettings>("ScreenSettings");
    auto asset = Engine::DataAssetTypes::FromJson(
        R"({"$type": "ScreenSettings", "ScreenHeight": 960, "ScreenWidth": 540})", "Phone");
    // Checked with ASSERT_NE, since the lines after it dereference the pointer.
    auto* settings = dynamic_cast<ScreenSettings*>(asset.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ScreenHeight, 960);
    EXPECT_EQ(settings->ScreenWidth, 540);
    EXPECT_EQ(settings->Name(), "Phone");
    Engine::Reflect::TypeRegistry::Reset();
}
