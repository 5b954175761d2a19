/*
 * Checks how AddressableImage handles loads that take several frames: a repeated reference, a
 * newer request overtaking an older one, and a release with a load still running. Sprites come
 * from a catalog with simulated latency, and the test steps the frames by hand.
 */
#include "game/Screens/AddressableImage.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using Scripts::Runtime::Screens::AddressableImage;

TEST(AddressableImage, ShowsTheReferencedSpriteOnceLoadedAndReleasesTheOneItShowed)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto& catalog = Engine::Catalog::Current();
    auto melee = Engine::Render::Sprite::CreatePlaceholder("melee", 8, 8);
    auto ranged = Engine::Render::Sprite::CreatePlaceholder("ranged", 8, 8);
    catalog.Add("icons/melee", std::make_shared<Engine::SpriteAsset>(melee));
    catalog.Add("icons/ranged", std::make_shared<Engine::SpriteAsset>(ranged));
    // Two frames of latency make the order of requests matter; the four frames run after them
    // leave room for a load to finish.
    catalog.SetSimulatedLatencyFrames(2);
    auto* image = Engine::SceneObject::Create("TypeIcon")->AddComponent<Engine::UI::Image>();

    {
        AddressableImage icon(image);
        icon.Set(Engine::AssetRef("icons/melee"));
        // The key already names the requested sprite before its load has finished.
        EXPECT_EQ(icon.ShownKey(), "icons/melee");
        runtime.RunFrames(4);
        EXPECT_EQ(image->GetSprite(), melee);

        // Cleared behind the helper's back, so a second load of the same key would show up as a
        // sprite.
        image->SetSprite(nullptr);
        icon.Set(Engine::AssetRef("icons/melee"));
        runtime.RunFrames(4);
        EXPECT_EQ(image->GetSprite(), nullptr) << "the same reference is not loaded again";

        // A newer reference asked for before the first one has loaded wins.
        icon.Set(Engine::AssetRef("icons/ranged"));
        icon.Set(Engine::AssetRef("icons/melee"));
        runtime.RunFrames(4);
        EXPECT_EQ(image->GetSprite(), melee);

        icon.Set(Engine::AssetRef(""));
        EXPECT_EQ(icon.ShownKey(), "");
        // The scope ends before a frame runs, so icon is destroyed with this load still pending.
        icon.Set(Engine::AssetRef("icons/ranged"));
    }
    runtime.RunFrames(4);
    EXPECT_EQ(image->GetSprite(), melee) << "a load finishing after the release is dropped";
}
