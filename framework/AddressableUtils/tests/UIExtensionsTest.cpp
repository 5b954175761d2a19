/*
 * Loads sprites from a temporary content folder onto images and follows who still uses them.
 * SetSpriteReference returns its handle at once, the sprite appears after frames have run, and the
 * handle then lives as long as the image or until another sprite replaces it. The catalogue's user
 * count is the main measure: it must fall to zero once the last holder has gone, whether the load
 * had finished or not. The handle cache is shared by all tests, so the fixture clears it on both
 * sides of each one.
 */
#include "framework/AddressableUtils/UIExtensions.h"
#include "framework/AddressableUtils/AssetHandle.h"
#include "framework/AddressableUtils/ComponentHandleTracker.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Addressables/EmptyAddressableHandle.h"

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
                                       // The file's content is not read. The placeholder is named
                                       // after the address, the path without its extension, which
                                       // lets the tests tell sprites apart by Name().
                                       return std::make_shared<Engine::SpriteAsset>(
                                           Engine::Render::Sprite::CreatePlaceholder(address, 4, 4));
                                   });
            catalog.SetContentRoot(m_Folder.Path());
            Korvel::Framework::Addressables::AddressableManager::Reset();
        }
        // The destructor body runs before the members are destroyed, so cached handles are dropped
        // while the runtime and the folder still exist.
        ~UIExtensionsTest() override { Korvel::Framework::Addressables::AddressableManager::Reset(); }

        // Each call creates a separate owner, so destroying one image's owner leaves the other
        // images alone.
        Engine::UI::Image* MakeImage()
        {
            return Engine::SceneObject::Create("Icon")->AddComponent<Engine::UI::Image>();
        }

        // Declaration order matters: the catalogue is looked up only once the runtime has been
        // constructed, and the folder, made first, is removed last.
        Engine::Testing::TemporaryFolder m_Folder;
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
    };
} // namespace

TEST_F(UIExtensionsTest, TheSpriteIsPutOnTheImageOnceLoadedAndReleasedWhenTheImageGoes)
{
    Engine::UI::Image* image = MakeImage();
    {
        auto handle = Utils::UIExtensions::SetSpriteReference(image, "icons/bow");
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(image->GetSprite(), nullptr) << "the load has not completed yet";
    }
    runtime.RunFrames(2);
    ASSERT_NE(image->GetSprite(), nullptr) << "the handle lives with the image, not with the caller's copy";
    EXPECT_EQ(image->GetSprite()->Name(), "icons/bow");
    EXPECT_EQ(catalog.UserCount("icons/bow"), 1);

    // Destroy takes effect when a frame runs, unlike DestroyNow, hence the frame before the count
    // is read.
    Engine::Destroy(image->Owner());
    runtime.RunFrames(1);
    EXPECT_EQ(catalog.UserCount("icons/bow"), 0);
    EXPECT_FALSE(catalog.IsLoaded("icons/bow"));
}

TEST_F(UIExtensionsTest, AnImageDestroyedBeforeTheLoadEndsGetsNothingAndKeepsNoUser)
{
    Engine::UI::Image* image = MakeImage();
    Utils::UIExtensions::SetSpriteReference(image, "icons/bow");
    Engine::DestroyNow(image->Owner());
    // An AddressableHandle disposed during its load gives the operation back only when that load
    // ends, so frames must run before the count can be trusted to show a leftover user.
    runtime.RunFrames(3);
    EXPECT_EQ(catalog.UserCount("icons/bow"), 0);
    EXPECT_FALSE(catalog.IsLoaded("icons/bow"));
}

TEST_F(UIExtensionsTest, AFailedLoadIsLoggedAndLeavesTheImageAsItWas)
{
    Engine::UI::Image* image = MakeImage();
    const auto before = Engine::Render::Sprite::CreatePlaceholder("before", 2, 2);
    image->SetSprite(before);
    // Opened before the call so that the error line is caught whenever it is written.
    Engine::Log::ScopedCapture capture;
    const auto empty = Korvel::Framework::Addressables::EmptyAddressableHandle<Engine::SpriteAsset>::Create();
    // The bad key does not throw at the caller. Comparing shared pointers checks identity, so this
    // must be the very instance Create returned above.
    EXPECT_EQ(Utils::UIExtensions::SetSpriteReference(image, "icons/nowhere"), empty);
    runtime.RunFrames(2);
    EXPECT_EQ(image->GetSprite(), before);
    bool logged = false;
    // The whole line is compared, level prefix included, so rewording the message breaks this
    // test.
    for (const auto& line : capture.Lines())
        logged = logged || line == "error: Failed to load sprite: Invalid asset reference";
    EXPECT_TRUE(logged);
    EXPECT_EQ(Utils::UIExtensions::SetSpriteReference(nullptr, "icons/bow"), empty);
}

TEST_F(UIExtensionsTest, AHandleTiedToNoComponentIsDisposedAtOnceAndDisposingTwiceReleasesOnce)
{
    // Two separate loads of one address count as two users, one for each AssetHandle.
    auto first = std::make_shared<Utils::AssetHandle>(catalog.LoadAsync<Engine::SpriteAsset>("icons/bow"));
    auto second = std::make_shared<Utils::AssetHandle>(catalog.LoadAsync<Engine::SpriteAsset>("icons/bow"));
    runtime.RunFrames(1);
    EXPECT_EQ(catalog.UserCount("icons/bow"), 2);

    EXPECT_EQ(Utils::LifetimeFor(first, nullptr), first);
    EXPECT_TRUE(first->IsDisposed());
    // The repeated Dispose must change nothing: the count goes from 2 to 1 and stays there, where
    // a second release would make it 0.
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

TEST_F(UIExtensionsTest, ASecondSpriteDisposesTheFirstHandleOnceTracked)
{
    std::ofstream(m_Folder.Path() / "icons" / "axe.sprite") << "axe";
    // The root is set again now that axe.sprite exists; the fixture set it when only bow.sprite
    // was there.
    catalog.SetContentRoot(m_Folder.Path());
    Engine::UI::Image* image = MakeImage();
    auto bow = Utils::UIExtensions::SetSpriteReference(image, "icons/bow");
    runtime.RunFrames(2);
    ASSERT_TRUE(bow->Loaded());
    EXPECT_EQ(Utils::ComponentHandleTracker::Tracked(image->InstanceId())->InnerHandle(), bow);

    auto axe = Utils::UIExtensions::SetSpriteReference(image, Engine::AssetRef("icons/axe"));
    EXPECT_TRUE(bow->Loaded()) << "kept until the new sprite is tracked";
    runtime.RunFrames(2);
    EXPECT_EQ(image->GetSprite()->Name(), "icons/axe");
    // The test's own copy of bow still points to the handle, but a shared pointer alone does not
    // keep the asset: the image's holder was the one that counted.
    EXPECT_FALSE(bow->IsValid());
    EXPECT_EQ(catalog.UserCount("icons/bow"), 0);

    // Loaded already: shown at once, sharing the handle.
    Engine::UI::Image* second = MakeImage();
    // Read before the image is destroyed, because the tracker is asked for this id afterwards.
    const uint64_t secondId = second->InstanceId();
    EXPECT_EQ(Utils::UIExtensions::SetSpriteReference(second, "icons/axe"), axe);
    EXPECT_EQ(second->GetSprite()->Name(), "icons/axe");
    Engine::DestroyNow(second->Owner());
    EXPECT_EQ(Utils::ComponentHandleTracker::Tracked(secondId), nullptr);
    EXPECT_TRUE(axe->Loaded()) << "the first image keeps its holder";
    // The last holder goes here. The load is long done, so the release happens within the call and
    // no frame is needed before the count is read.
    Engine::DestroyNow(image->Owner());
    EXPECT_EQ(catalog.UserCount("icons/axe"), 0);
}
