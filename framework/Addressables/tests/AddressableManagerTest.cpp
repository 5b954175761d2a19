/*
 * Exercises the handle cache, holder counting, waits, lifetime scopes and the loader by path,
 * mostly on a headless runtime whose catalogue has one text asset. Loads move on only as the tests
 * run frames, so the state before, during and after a load can be checked step by step. The cache
 * is shared by the whole process and is therefore emptied around each fixture test. A counting
 * loader shows when a load is really started or released.
 */
#include "framework/Addressables/AddressableManager.h"
#include "framework/Addressables/AssetLoaderAddressables.h"
#include "framework/Addressables/CustomLifetimeScope.h"
#include "framework/Addressables/EmptyAddressableHandle.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Korvel::Framework::Addressables::AddressableManager;

namespace
{
    struct Fixture : ::testing::Test
    {
        // The Runtime member is built before this body runs, so the current catalogue already
        // exists when the asset is added.
        Fixture()
        {
            AddressableManager::Reset();
            Engine::Catalog::Current().Add("texts/hello", std::make_shared<Engine::TextAsset>("hello", "Hello"));
        }
        // Runs before the Runtime member is destroyed, so handles that only the cache still owns
        // go while their catalogue is there.
        ~Fixture() override { AddressableManager::Reset(); }
        Engine::Testing::HeadlessRuntime Runtime;
    };
} // namespace

// Each LoadAssetHandle call counts as one holder even when it returns the same handle, so two
// requests need two Dispose calls.
TEST_F(Fixture, OneHandlePerKeyLoadedOnceAndGoneWithTheLastHolder)
{
    const Engine::AssetRef reference("texts/hello");
    auto first = AddressableManager::LoadAssetHandle<Engine::TextAsset>(reference);
    auto second = AddressableManager::LoadAssetHandle<Engine::TextAsset>(reference);
    EXPECT_EQ(first, second);
    // No frame has run since the request, so the load cannot have ended yet.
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
    // The variable first still owns the old handle, so its address cannot be reused and a
    // different pointer proves a new handle.
    EXPECT_NE(third, first);
    EXPECT_TRUE(Runtime.Await(third->WaitAsync()) != nullptr);
}

// The error comes from the request itself, not from a later wait, for an empty key as well as for
// one that the catalogue lacks.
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

// The key is known, so the request succeeds; the wrong type shows up only when the load is waited
// for.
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

// Covers the two ways a wait can lose its reason to go on. Losing the last holder still yields the
// asset, while cancelling ends the wait as cancelled; both continue in the Update phase.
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
        // The lambda captures nothing because its closure is gone after this statement while the
        // coroutine is still suspended. The task is copied into the coroutine's frame, and the
        // reference points to endedAt, which outlives the wait.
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
            // Reached after success and after an error alike, so both cases record the phase in
            // which the waiter resumed.
            at = Engine::Runtime::Current()->CurrentPhase();
        }(wait, endedAt);
        if (c.DropTheHandle)
        {
            // Gives up the holder and then the test's own pointer, so the wait has to finish
            // without help from either.
            handle->Dispose();
            handle.reset();
        }
        if (c.Cancel)
            cancel.Cancel();
        ASSERT_TRUE(Runtime.RunUntil([&wait] { return wait.IsCompleted(); }));
        // An empty endedAt fails here too, which catches a watcher that never resumed.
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
        // The first case has already disposed and cleared its handle; a second Dispose is needed
        // only where the holder was kept.
        if (handle != nullptr)
            handle->Dispose();
    }
}

// The handle has two holders, kept and the scope. The scope's first Dispose takes the count from 2
// to 1; if the second one reached the handle again, the count would be 0 and kept would no longer
// be loaded.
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

namespace
{
    using Korvel::Framework::Addressables::AddressableHandle;
    using Korvel::Framework::Addressables::IAddressableLoader;

    // Loads and releases through the catalogue, counting both.
    struct CountingLoader final : IAddressableLoader
    {
        int Loads = 0;
        int Releases = 0;
        // Makes Release throw after it has counted the call and before it reaches the catalogue.
        bool FailRelease = false;

        Engine::AssetOpBase Load(const std::string& key, Start start) override
        {
            ++Loads;
            return start(key);
        }
        void Release(const Engine::AssetOpBase& operation) override
        {
            ++Releases;
            if (FailRelease)
                throw std::runtime_error("boom");
            Engine::Catalog::Current().Release(operation);
        }
    };

    struct HandleFixture : Fixture
    {
        // Goes past the key check of LoadAssetHandle, so a test can request a key that the
        // catalogue lacks. It also returns the concrete handle type, which exposes RefCount and
        // LoadingState.
        template <typename T = Engine::TextAsset> std::shared_ptr<AddressableHandle<T>> Request(const std::string& key)
        {
            return AddressableManager::LoadAssetHandleInternal<T>(key, Loader);
        }
        std::shared_ptr<CountingLoader> Loader = std::make_shared<CountingLoader>();
    };
} // namespace

// Follows the count from 2 to 0: the first Dispose releases nothing, the second releases the load
// and drops the cache entry, and a third changes nothing.
TEST_F(HandleFixture, TwoRequestsBeforeTheLoadEndsShareOneHandleAndOneLoad)
{
    auto first = Request("texts/hello");
    auto second = Request("texts/hello");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->RefCount(), 2);
    EXPECT_EQ(Loader->Loads, 1);
    Runtime.RunFrames(1);
    ASSERT_TRUE(first->Loaded());

    first->Dispose();
    EXPECT_EQ(Loader->Releases, 0);
    EXPECT_TRUE(second->Loaded());
    EXPECT_EQ(AddressableManager::Cached("texts/hello"), second);
    second->Dispose();
    EXPECT_EQ(Loader->Releases, 1);
    EXPECT_FALSE(second->IsValid());
    EXPECT_EQ(AddressableManager::Cached("texts/hello"), nullptr);
    second->Dispose();
    EXPECT_EQ(Loader->Releases, 1) << "a disposed handle does nothing more";
    EXPECT_THROW(second->AddRef(), std::logic_error);
    EXPECT_THROW(Runtime.Await(second->WaitAsync()), std::logic_error);
}

// The cache has one entry per key, whatever the type. The second type gets a handle and load of
// its own, yet its Dispose removes the entry under the shared key, which belongs to the text
// handle.
TEST_F(HandleFixture, AnotherTypeGetsAnUncachedHandleWhoseDisposeDropsTheEntryByKey)
{
    auto text = Request("texts/hello");
    auto object = Request<Engine::Object>("texts/hello");
    // The two handle types differ, so their addresses are compared as plain pointers.
    EXPECT_NE(static_cast<const void*>(text.get()), static_cast<const void*>(object.get()));
    EXPECT_EQ(AddressableManager::Cached("texts/hello"), text);
    Runtime.RunFrames(1);
    ASSERT_TRUE(object->Loaded());

    object->Dispose();
    EXPECT_EQ(AddressableManager::Cached("texts/hello"), nullptr);
    EXPECT_TRUE(text->Loaded()) << "the first keeps working for its holder";
    EXPECT_NE(Request("texts/hello"), text) << "no longer cached: a new handle";
}

// The cache entry goes at once, but the release waits for the load. With a latency of 2 frames,
// two frames still show no release and the third brings it.
TEST_F(HandleFixture, ADisposeWhileLoadingReleasesAtTheLoadsEnd)
{
    Engine::Catalog::Current().SetSimulatedLatencyFrames(2);
    auto handle = Request("texts/hello");
    handle->Dispose();
    EXPECT_EQ(Loader->Releases, 0);
    EXPECT_EQ(AddressableManager::CachedCount(), 0u);
    Runtime.RunFrames(2);
    EXPECT_EQ(Loader->Releases, 0);
    Runtime.RunFrames(1);
    EXPECT_EQ(Loader->Releases, 1);
}

// Cancelling a wait and giving up a reference are separate: a joiner whose wait was cancelled
// remains a holder until it calls Dispose.
TEST_F(HandleFixture, ACancelledJoinerEndsOnlyItsOwnWait)
{
    Engine::Catalog::Current().SetSimulatedLatencyFrames(2);
    auto holder = Request("texts/hello");
    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // The reference is taken at once, however the token stands.
    auto joiner =
        AddressableManager::LoadAssetHandle<Engine::TextAsset>(Engine::AssetRef("texts/hello"), cancelled.Token());
    ASSERT_EQ(joiner, holder);
    // One reference for the holder and one for the joiner, although the joiner's token was
    // cancelled before the request.
    EXPECT_EQ(holder->RefCount(), 2);
    Engine::CancellationTokenSource cancel;
    auto joinerWait = joiner->WaitAsync(cancel.Token());
    auto holderWait = holder->WaitAsync();
    // Both waits are pending on the same load here, so this shows that the token touches only the
    // wait it was passed to.
    cancel.Cancel();
    ASSERT_TRUE(Runtime.RunUntil([&] { return joinerWait.IsCompleted() && holderWait.IsCompleted(); }));
    EXPECT_TRUE(joinerWait.IsCanceled());
    ASSERT_TRUE(holderWait.IsCompletedSuccessfully());
    EXPECT_EQ(holderWait.Result()->Text(), "Hello");
    // Still 2 after the cancelled wait; the two Dispose calls below take it to 1 and then to 0,
    // where the single release happens.
    EXPECT_EQ(holder->RefCount(), 2);

    joiner->Dispose();
    EXPECT_TRUE(holder->Loaded()) << "the joiner gave back its own reference only";
    EXPECT_EQ(Loader->Releases, 0);
    holder->Dispose();
    EXPECT_EQ(Loader->Releases, 1);
}

// The key is missing at first, so the load starts and fails within a frame. The asset is then
// added under the same key to show that the failure was not remembered.
TEST_F(HandleFixture, AFailedLoadLeavesTheCacheAndTheNextRequestLoadsAfresh)
{
    auto failed = Request("texts/late");
    auto wait = failed->WaitAsync();
    Runtime.RunFrames(1);
    ASSERT_TRUE(wait.IsCompleted());
    try
    {
        wait.Result();
        ADD_FAILURE() << "the load has failed";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Failed to load asset: no asset has the key 'texts/late'");
    }
    EXPECT_EQ(failed->LoadingState(), AddressableHandle<Engine::TextAsset>::AssetLoadingState::Failed);
    EXPECT_FALSE(failed->Loaded());
    // The failed handle has left the cache by itself, before anyone disposed it.
    EXPECT_EQ(AddressableManager::CachedCount(), 0u);

    Engine::Catalog::Current().Add("texts/late", std::make_shared<Engine::TextAsset>("late", "Late"));
    auto fresh = Request("texts/late");
    EXPECT_NE(fresh, failed);
    // One load for the failed request and one for the fresh one.
    EXPECT_EQ(Loader->Loads, 2);
    EXPECT_EQ(Runtime.Await(fresh->WaitAsync())->Text(), "Late");
    // The old handle shares its key with the fresh one, so disposing it late must not end the new
    // load.
    failed->Dispose();
    EXPECT_TRUE(fresh->Loaded());
    fresh->Dispose();
}

// An exception from the loader stays inside Dispose: it is logged, and the handle is still
// disposed and uncached.
TEST_F(HandleFixture, AnErrorWhileReleasingIsLoggedAndTheHandleStillEnds)
{
    Loader->FailRelease = true;
    auto handle = Request("texts/hello");
    Runtime.RunFrames(1);
    // Capturing starts before Dispose, since the message is written during that call.
    Engine::Log::ScopedCapture log;
    handle->Dispose();
    EXPECT_TRUE(log.Contains("Error releasing asset: boom"));
    EXPECT_TRUE(handle->IsDisposed());
    EXPECT_EQ(AddressableManager::CachedCount(), 0u);

    // Nobody took a reference on a handle made directly: its first Dispose ends it.
    AddressableHandle<Engine::TextAsset> direct("texts/hello");
    direct.Dispose();
    EXPECT_TRUE(direct.IsDisposed());
    // The key must outlive disposal, because removal from the cache looks the entry up by the
    // handle's key.
    EXPECT_EQ(direct.RuntimeKey(), "texts/hello");
}

// Since all users of one asset type share the instance, a Dispose by one of them must leave it
// loaded for the others.
TEST_F(Fixture, TheEmptyHandleIsOneSharedLoadedHandleWithoutAnAsset)
{
    using Empty = Korvel::Framework::Addressables::EmptyAddressableHandle<Engine::TextAsset>;
    const auto& empty = Empty::Create();
    EXPECT_EQ(empty, Empty::Create());
    EXPECT_TRUE(empty->IsValid());
    EXPECT_TRUE(empty->Loaded());
    EXPECT_EQ(empty->RuntimeKey(), "");
    EXPECT_EQ(empty->TypedAsset(), nullptr);
    // The task is complete when it is returned, so no frame has to run.
    const auto wait = empty->WaitAsync();
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(wait.Result(), nullptr);
    empty->Dispose();
    EXPECT_TRUE(empty->Loaded());
}

// The asset comes from the content folder set here, not from the fixture's catalogue entry.
TEST_F(Fixture, TheLoaderByPathNeverReleasesAndIgnoresTheType)
{
    Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
    Korvel::Framework::Addressables::AssetLoaderAddressables loader;
    const auto plain = loader.LoadAsset("texts/greeting");
    ASSERT_NE(plain, nullptr);
    // A scene object type is asked for, yet the same text asset comes back, because the type is
    // ignored.
    EXPECT_EQ(loader.LoadAsset("texts/greeting", Interfaces::AssetType::Of<Engine::SceneObject>()), plain);
    const auto later = Runtime.Await(loader.LoadAssetAsync<Engine::TextAsset>("texts/greeting"));
    EXPECT_EQ(later, plain);
    // Three loads, two blocking and one awaited, and none released, so the catalogue counts 3
    // users.
    EXPECT_EQ(Engine::Catalog::Current().UserCount("texts/greeting"), 3);
}

TEST(LifetimeScopeTest, AScopeDisposesInOrderOnceAndAtOnceAfterwards)
{
    using Korvel::Framework::Addressables::CustomLifetimeScope;
    using Korvel::Framework::Addressables::IDisposable;
    // Writes its id to the shared list on each Dispose; a negative id also throws, after it has
    // been recorded. The list is held by reference and must outlive the recorders.
    struct Recorder final : IDisposable
    {
        Recorder(std::vector<int>& calls, int id) : Calls(calls), Id(id) {}
        void Dispose() override
        {
            Calls.push_back(Id);
            if (Id < 0)
                throw std::runtime_error("refused");
        }
        std::vector<int>& Calls;
        int Id;
    };
    std::vector<int> calls;
    Engine::Log::ScopedCapture log;
    {
        CustomLifetimeScope scope;
        auto kept = Korvel::Framework::Addressables::LifetimeScopeExtensions::LifetimeFor(
            std::make_shared<Recorder>(calls, 1), scope);
        EXPECT_EQ(kept->Id, 1);
        // A null entry is accepted and leaves no trace in the recorded order.
        scope.Register(nullptr);
        scope.Register(std::make_shared<Recorder>(calls, 2));
        EXPECT_TRUE(calls.empty());
        scope.Dispose();
        EXPECT_EQ(calls, (std::vector<int>{1, 2}));
        scope.Register(std::make_shared<Recorder>(calls, 3));
        EXPECT_EQ(calls, (std::vector<int>{1, 2, 3})) << "disposed at once";
        scope.Dispose();
        EXPECT_TRUE(log.Contains("Trying to dispose already disposed scope CustomLifetimeScope.cs"));
    }
    EXPECT_EQ(calls.size(), 3u) << "destroying a disposed scope does nothing";

    calls.clear();
    CustomLifetimeScope failing;
    failing.Register(std::make_shared<Recorder>(calls, -1));
    failing.Register(std::make_shared<Recorder>(calls, 4));
    // The first entry records -1 and throws, so the walk never reaches 4. The error passes to the
    // caller, unlike in the destructor, which logs it.
    EXPECT_THROW(failing.Dispose(), std::runtime_error);
    EXPECT_TRUE(failing.IsDisposed());
    EXPECT_EQ(calls, std::vector<int>{-1}) << "an error stops the walk";
    // The throw skips the final clear, so both slots are still counted, although the first one is
    // already empty.
    EXPECT_EQ(failing.Count(), 2u);
    // Without a scope, LifetimeFor still returns the object it was given.
    EXPECT_EQ(Korvel::Framework::Addressables::LifetimeScopeExtensions::LifetimeFor(
                  std::make_shared<Recorder>(calls, 5), nullptr)
                  ->Id,
              5);
}
