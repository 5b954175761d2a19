#include "framework/Addressables/AddressableManager.h"
#include "framework/Addressables/CustomLifetimeScope.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

using Korvel::Framework::Addressables::AddressableManager;

namespace
{
    struct Fixture : ::testing::Test
    {
        Fixture()
        {
            AddressableManager::Reset();
            Engine::Catalog::Current().Add("texts/hello", std::make_shared<Engine::TextAsset>("hello", "Hello"));
        }
        ~Fixture() override { AddressableManager::Reset(); }
        Engine::Testing::HeadlessRuntime Runtime;
    };
} // namespace

TEST_F(Fixture, OneHandlePerKeyLoadedOnceAndGoneWithTheLastHolder)
{
    const Engine::AssetRef reference("texts/hello");
    auto first = AddressableManager::LoadAssetHandle<Engine::TextAsset>(reference);
    auto second = AddressableManager::LoadAssetHandle<Engine::TextAsset>(reference);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->Loaded());
    const std::shared_ptr<Engine::TextAsset> text = Runtime.Await(first->WaitAsync());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Hello");
    EXPECT_TRUE(first->Loaded());
    EXPECT_EQ(first->TypedAsset(), text);

    first->Dispose();
    EXPECT_TRUE(second->Loaded()) << "one holder is left";
    EXPECT_EQ(AddressableManager::CachedCount(), 1u);
    second->Dispose();
    EXPECT_FALSE(second->IsValid());
    EXPECT_EQ(AddressableManager::CachedCount(), 0u);
    // A new holder makes a new load.
    auto third = AddressableManager::LoadAssetHandle<Engine::TextAsset>(reference);
    EXPECT_NE(third, first);
    EXPECT_TRUE(Runtime.Await(third->WaitAsync()) != nullptr);
}

TEST_F(Fixture, ReferencesWithoutAKnownKeyAreRefused)
{
    for (const char* key : {"", "texts/missing"})
    {
        try
        {
            (void)AddressableManager::LoadAssetHandle<Engine::TextAsset>(Engine::AssetRef(key));
            ADD_FAILURE() << key;
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Invalid asset reference");
        }
    }
}

TEST_F(Fixture, AWaitForAnAssetOfAnotherTypeFails)
{
    struct Other : Engine::DataAssetOf<Other>
    {
    };
    auto handle = AddressableManager::LoadAssetHandle<Other>(Engine::AssetRef("texts/hello"));
    auto wait = handle->WaitAsync();
    Runtime.RunUntil([&] { return wait.IsCompleted(); });
    EXPECT_THROW(wait.Result(), std::runtime_error);
    EXPECT_FALSE(handle->Loaded());
}

TEST_F(Fixture, AWaitEndsWithItsLoadAtTheUpdatePhaseEvenWhenItsHandleWentOrItIsCancelled)
{
    Engine::Catalog::Current().SetSimulatedLatencyFrames(2);
    struct Case
    {
        const char* Name;
        bool DropTheHandle;
        bool Cancel;
    };
    for (const Case& c : {Case{"the last holder leaves", true, false}, Case{"cancelled while loading", false, true}})
    {
        SCOPED_TRACE(c.Name);
        auto handle = AddressableManager::LoadAssetHandle<Engine::TextAsset>(Engine::AssetRef("texts/hello"));
        Engine::CancellationTokenSource cancel;
        Engine::Task<std::shared_ptr<Engine::TextAsset>> wait = handle->WaitAsync(cancel.Token());
        std::optional<Engine::FramePhase> endedAt;
        const Engine::Task<> watch = [](Engine::Task<std::shared_ptr<Engine::TextAsset>> waited,
                                        std::optional<Engine::FramePhase>& at) -> Engine::Task<>
        {
            try
            {
                co_await waited;
            }
            catch (const std::exception&)
            {
            }
            at = Engine::Runtime::Current()->CurrentPhase();
        }(wait, endedAt);
        if (c.DropTheHandle)
        {
            handle->Dispose();
            handle.reset();
        }
        if (c.Cancel)
            cancel.Cancel();
        ASSERT_TRUE(Runtime.RunUntil([&wait] { return wait.IsCompleted(); }));
        EXPECT_EQ(endedAt, Engine::FramePhase::Update);
        if (c.Cancel)
        {
            EXPECT_TRUE(wait.IsCanceled());
        }
        else
        {
            ASSERT_TRUE(wait.IsCompletedSuccessfully());
            EXPECT_EQ(wait.Result()->Text(), "Hello");
        }
        if (handle != nullptr)
            handle->Dispose();
    }
}

TEST_F(Fixture, AScopeDisposesEachOfItsHandlesOnce)
{
    const Engine::AssetRef reference("texts/hello");
    auto kept = AddressableManager::LoadAssetHandle<Engine::TextAsset>(reference);
    Runtime.Await(kept->WaitAsync());
    {
        Korvel::Framework::Addressables::CustomLifetimeScope scope;
        auto held = Korvel::Framework::Addressables::LifetimeScopeExtensions::LifetimeFor(
            AddressableManager::LoadAssetHandle<Engine::TextAsset>(reference), scope);
        EXPECT_EQ(held, kept);
        scope.Dispose();
        scope.Dispose();
        EXPECT_TRUE(kept->Loaded()) << "the scope gave back its own holder only";
    }
    EXPECT_TRUE(kept->Loaded());
    kept->Dispose();
    EXPECT_FALSE(kept->IsValid());
}
