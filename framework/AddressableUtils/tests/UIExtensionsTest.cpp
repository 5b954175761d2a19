#include "framework/AddressableUtils/UIExtensions.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{
    // A content folder with one sprite file, loaded through a loader of its own so that the
    // catalogue counts the sprite's users (sprites added in code stay for the run).
    class UIExtensionsTest : public ::testing::Test
    {
    protected:
        UIExtensionsTest()
        {
            std::filesystem::create_directories(m_Folder.Path() / "icons");
            std::ofstream(m_Folder.Path() / "icons" / "bow.sprite") << "bow";
            catalog.RegisterLoader(".sprite",
                                   [](const std::filesystem::path&, const std::string& address) {
                                       return std::make_shared<Engine::SpriteAsset>(
                                           Engine::Render::Sprite::CreatePlaceholder(address, 4, 4));
                                   });
            catalog.SetContentRoot(m_Folder.Path());
        }

        Engine::UI::Image* MakeImage()
        {
            return Engine::SceneObject::Create("Icon")->AddComponent<Engine::UI::Image>();
        }

        Engine::Testing::TemporaryFolder m_Folder;
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
    };
} // namespace

TEST_F(UIExtensionsTest, TheSpriteIsPutOnTheImageOnceLoadedAndReleasedWhenTheImageGoes)
{
    Engine::UI::Image* image = MakeImage();
    int loaded = 0;
    {
        auto handle = Utils::UIExtensions::SetSpriteReference(image, "icons/bow",
                                                              [&loaded](const auto& sprite)
                                                              {
                                                                  EXPECT_EQ(sprite->Name(), "icons/bow");
                                                                  ++loaded;
                                                              });
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(image->GetSprite(), nullptr) << "the load has not completed yet";
    }
    runtime.RunFrames(2);
    ASSERT_NE(image->GetSprite(), nullptr) << "the handle lives with the image, not with the caller's copy";
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(catalog.UserCount("icons/bow"), 1);

    Engine::Destroy(image->Owner());
    runtime.RunFrames(1);
    EXPECT_EQ(catalog.UserCount("icons/bow"), 0);
    EXPECT_FALSE(catalog.IsLoaded("icons/bow"));
}

TEST_F(UIExtensionsTest, AnImageDestroyedBeforeTheLoadEndsGetsNothingAndKeepsNoUser)
{
    Engine::UI::Image* image = MakeImage();
    bool called = false;
    Utils::UIExtensions::SetSpriteReference(image, "icons/bow", [&called](const auto&) { called = true; });
    Engine::DestroyNow(image->Owner());
    runtime.RunFrames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(catalog.UserCount("icons/bow"), 0);
}

TEST_F(UIExtensionsTest, AFailedLoadIsLoggedAndLeavesTheImageAsItWas)
{
    Engine::UI::Image* image = MakeImage();
    const auto before = Engine::Render::Sprite::CreatePlaceholder("before", 2, 2);
    image->SetSprite(before);
    Engine::Log::ScopedCapture capture;
    Utils::UIExtensions::SetSpriteReference(image, "icons/nowhere");
    runtime.RunFrames(2);
    EXPECT_EQ(image->GetSprite(), before);
    bool logged = false;
    for (const auto& line : capture.Lines())
        logged = logged || (line.starts_with("error: ") && line.find("icons/nowhere") != std::string::npos);
    EXPECT_TRUE(logged);
    EXPECT_EQ(Utils::UIExtensions::SetSpriteReference(nullptr, "icons/bow"), nullptr);
}

TEST_F(UIExtensionsTest, AHandleTiedToNoComponentIsDisposedAtOnceAndDisposingTwiceReleasesOnce)
{
    auto first = std::make_shared<Utils::AssetHandle>(catalog.LoadAsync<Engine::SpriteAsset>("icons/bow"));
    auto second = std::make_shared<Utils::AssetHandle>(catalog.LoadAsync<Engine::SpriteAsset>("icons/bow"));
    runtime.RunFrames(1);
    EXPECT_EQ(catalog.UserCount("icons/bow"), 2);

    EXPECT_EQ(Utils::LifetimeFor(first, nullptr), first);
    EXPECT_TRUE(first->IsDisposed());
    first->Dispose();
    EXPECT_EQ(catalog.UserCount("icons/bow"), 1);

    auto* holder = MakeImage();
    Utils::LifetimeFor(second, holder);
    second.reset();
    EXPECT_EQ(catalog.UserCount("icons/bow"), 1) << "the component keeps the handle";
    Engine::Destroy(holder->Owner());
    runtime.RunFrames(1);
    EXPECT_EQ(catalog.UserCount("icons/bow"), 0);
}
