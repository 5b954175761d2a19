/*
 * Exercises the asset cache through a stub loader that counts its loads, and once through the
 * default loader. The stub's assets and counter are static and the cache is process-wide, so the
 * fixture resets them for each test. Asynchronous loads finish only when the headless runtime
 * advances a frame, which lets the tests tell a miss from a hit.
 */
#include "framework/Cashe/LoadResourcesCache.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Utilities/AssetLoaderBase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using Korvel::Framework::Core::Cashe::InvalidCastError;
using Korvel::Framework::Core::Cashe::LoadResourcesCache;

namespace
{
    // Carries a value that a clone must bring along from its template.
    class Marker : public Engine::Behaviour<Marker>
    {
    public:
        int Value = 0;
    };

    // Hands out what the test put in; counts the loads.
    class StubLoader : public Interfaces::IAssetLoader
    {
    public:
        using IAssetLoader::LoadAsset;
        using IAssetLoader::LoadAssetAsync;

        // Static because GetInstance constructs the loader itself, so a test has no instance to
        // fill beforehand.
        static inline std::map<std::string, std::shared_ptr<Engine::Object>> Assets;
        static inline int Loads = 0;

        std::shared_ptr<Engine::Object> LoadAsset(const std::string& path) override
        {
            // An empty AssetType has no Accepts function, so an asset of any type passes.
            return LoadAsset(path, Interfaces::AssetType{});
        }
        std::shared_ptr<Engine::Object> LoadAsset(const std::string& path, const Interfaces::AssetType& type) override
        {
            // Counted before the lookup, so failed loads count too.
            ++Loads;
            auto found = Assets.find(path);
            // An asset of the wrong type is reported as null, the same as a missing one.
            if (found == Assets.end() || (type.Accepts && !type.Accepts(*found->second)))
                return nullptr;
            return found->second;
        }
        Engine::Task<std::shared_ptr<Engine::Object>> LoadAssetAsync(std::string path,
                                                                     Interfaces::AssetType type) override
        {
            // Puts the load off by one frame, so a miss cannot be complete when LoadAsync returns.
            co_await Engine::NextFrame();
            co_return LoadAsset(path, type);
        }
    };

    // Behaves like its base; only the type differs. GetInstance compares exact types, so even a
    // derived loader gets a new cache.
    class OtherLoader : public StubLoader
    {
    };

    class LoadResourcesCacheTest : public ::testing::Test
    {
    protected:
        LoadResourcesCacheTest()
        {
            LoadResourcesCache::Reset();
            StubLoader::Loads = 0;
            auto* prefab = Engine::SceneObject::CreateTemplate("Coin");
            prefab->AddComponent<Marker>()->Value = 5;
            // lock() shares the ownership the template already has; a new shared_ptr on the raw
            // pointer would be a second owner. The template is listed under two ids because the
            // cache keeps one object per id, either the component or the scene object.
            StubLoader::Assets = {{"coin", prefab->weak_from_this().lock()},
                                  {"coin object", prefab->weak_from_this().lock()},
                                  {"note", Engine::DataAsset::Create<Engine::TextAsset>("note", "hi")}};
        }
        ~LoadResourcesCacheTest() override
        {
            LoadResourcesCache::Reset();
            // The map is static and would otherwise keep the template alive after the runtime is
            // destroyed.
            StubLoader::Assets.clear();
        }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(LoadResourcesCacheTest, LoadsOnceAndRemembersMissingAssets)
{
    auto& cache = LoadResourcesCache::GetInstance<StubLoader>();
    auto coin = cache.Load<Engine::SceneObject>("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(cache.Load<Engine::SceneObject>("coin"), coin);
    EXPECT_EQ(cache.Load<Engine::SceneObject>("missing"), nullptr);
    EXPECT_EQ(cache.Load<Engine::SceneObject>("missing"), nullptr);
    // One load for "coin" and one for "missing"; the repeats are answered from the cache, the
    // remembered null included.
    EXPECT_EQ(StubLoader::Loads, 2);
    EXPECT_THROW(cache.Load<Engine::TextAsset>("coin"), InvalidCastError);
}

TEST_F(LoadResourcesCacheTest, GetInstanceKeepsTheCacheOnlyForTheSameLoaderType)
{
    auto& first = LoadResourcesCache::GetInstance<StubLoader>();
    first.Load<Engine::TextAsset>("note");
    auto& same = LoadResourcesCache::GetInstance<StubLoader>();
    EXPECT_EQ(&same, &first);
    EXPECT_TRUE(same.IsCached("note"));

    // This drops the cache that first and same refer to, so neither may be used from here on.
    auto& other = LoadResourcesCache::GetInstance<OtherLoader>();
    EXPECT_FALSE(other.IsCached("note"));
    EXPECT_EQ(&LoadResourcesCache::Instance(), &other);
}

TEST_F(LoadResourcesCacheTest, LoadAndInitClonesAndFailsForNothing)
{
    auto& cache = LoadResourcesCache::GetInstance<StubLoader>();
    // The template is loaded as its component, and cloning the component yields a copy with an
    // owner of its own in the scene.
    Marker* marker = cache.LoadAndInit<Marker>("coin");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Value, 5);
    EXPECT_FALSE(marker->Owner()->IsTemplate());
    // "coin" is cached as the component now; the object is asked for under another id.
    EXPECT_THROW(cache.LoadAndInit<Engine::SceneObject>("coin"), InvalidCastError);
    Engine::SceneObject* copy = cache.LoadAndInit<Engine::SceneObject>("coin object");
    EXPECT_EQ(copy->Name(), "Coin");
    auto note = cache.LoadAndInit<Engine::TextAsset>("note");
    EXPECT_EQ(note->Text(), "hi");
    // The null result is cached as usual; the exception comes from the cloning step.
    EXPECT_THROW(cache.LoadAndInit<Engine::SceneObject>("missing"), std::invalid_argument);
}

TEST_F(LoadResourcesCacheTest, LoadAsyncAwaitsAMissAndAnswersAHitAtOnce)
{
    auto& cache = LoadResourcesCache::GetInstance<StubLoader>();
    auto miss = cache.LoadAsync<Engine::TextAsset>("note");
    // Both loads are started before the frame runs, so a single frame completes them.
    auto none = cache.LoadAsync<Engine::TextAsset>("missing");
    EXPECT_FALSE(miss.IsCompleted());
    runtime.RunFrames(1);
    ASSERT_TRUE(miss.IsCompleted());
    EXPECT_EQ(miss.Result()->Text(), "hi");
    EXPECT_EQ(none.Result(), nullptr);

    auto hit = cache.LoadAsync<Engine::TextAsset>("note");
    EXPECT_TRUE(hit.IsCompleted());
    // A cached null is a hit as well and needs no frame, which is why the load count stays at 2.
    EXPECT_TRUE(cache.LoadAsync<Engine::TextAsset>("missing").IsCompleted());
    EXPECT_EQ(StubLoader::Loads, 2);
}

TEST_F(LoadResourcesCacheTest, TheDefaultCacheLoadsThePackagedResources)
{
    // The default loader finds these under the "resources/" prefix, while the ids asked for below
    // leave it out.
    Engine::Catalog::Current().Add("resources/pickups/Gem", Engine::DataAsset::Create<Engine::TextAsset>("Gem", "g"));
    Engine::TemplateRegistry::Register("resources/pickups/Star",
                                       []
                                       {
                                           auto* star = Engine::SceneObject::CreateTemplate("Star");
                                           star->AddComponent<Marker>();
                                           return star;
                                       });
    auto& cache = LoadResourcesCache::Instance();
    EXPECT_NE(dynamic_cast<Korvel::Framework::Core::Utilities::AssetLoaderBase*>(cache.AssetLoader()), nullptr);
    EXPECT_EQ(cache.Load<Engine::TextAsset>("pickups/Gem")->Text(), "g");
    EXPECT_NE(cache.Load<Marker>("pickups/Star"), nullptr);
    auto later = cache.LoadAsync<Engine::TextAsset>("pickups/Missing");
    runtime.RunFrames(1);
    EXPECT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.Result(), nullptr);
    // Takes the registered Star factory away again, so that later tests do not see it.
    Engine::TemplateRegistry::Reset();
}
