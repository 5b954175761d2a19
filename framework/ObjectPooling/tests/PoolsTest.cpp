/*
 * Exercises the component pools, the object cache and the poolable object factory on a headless
 * engine runtime, and PoolFast without one. The pool components are put on scene objects and given
 * a frame to start; instances are then taken and returned, and their counts, parents and identity
 * compared. Small subclasses count hook calls, which shows whether a hook ran and how often.
 * Pools, resource cache and templates are kept in static state, so the fixture has to clear it
 * around each of its tests.
 */
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Canvas.h"
#include "framework/Cashe/LoadResourcesCache.h"
#include "framework/ObjectPooling/GameObjectPool.h"
#include "framework/ObjectPooling/MonoPool.h"
#include "framework/ObjectPooling/ObjectCache.h"
#include "framework/ObjectPooling/PoolFast.h"
#include "framework/ObjectPooling/PoolableGameObjectFactory.h"
#include "framework/ObjectPooling/PrefabPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Korvel::Framework::Core::ObjectPooling;

namespace
{
    class Effect : public Engine::Behaviour<Effect>, public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        int Resets = 0;
        int Setups = 0;
        int Cleanups = 0;

    private:
        int32_t m_Id = 0;
    };

    class EffectsPool : public Engine::Behaviour<EffectsPool, PrefabPool<Effect>>
    {
    protected:
        // Runs on hand-out and not on release: an instance that is taken, released and taken again
        // ends with Resets at 2.
        void ResetInstance(Effect* instance) override { ++instance->Resets; }
    };

    class CellPool : public Engine::Behaviour<CellPool, MonoPool<Effect>>
    {
    protected:
        // SetupAction and CleanupAction are the defaults of Get and Release; a callback passed by
        // the caller runs in their place.
        void SetupAction(Effect* cell) override { ++cell->Setups; }
        void CleanupAction(Effect* cell) override { ++cell->Cleanups; }
    };

    class Coin : public Engine::Behaviour<Coin, PoolableGameObject>
    {
    };

    // Gives back the component and not its object, because the pools take their prefab as an
    // Effect.
    Effect* MakeTemplate(const std::string& name)
    {
        return Engine::SceneObject::CreateTemplate(name)->AddComponent<Effect>();
    }

    class PoolsTest : public ::testing::Test
    {
    protected:
        // runtime and holder are already built when this body runs, since members are initialised
        // before it.
        PoolsTest()
        {
            PrefabPool<Effect>::ResetInstance();
            GameObjectPool::ResetInstance();
            Korvel::Framework::Core::Cashe::LoadResourcesCache::Reset();
        }
        // The body runs before the members are destroyed, so the static state is dropped while
        // runtime still exists.
        ~PoolsTest() override
        {
            PrefabPool<Effect>::ResetInstance();
            GameObjectPool::ResetInstance();
            Korvel::Framework::Core::Cashe::LoadResourcesCache::Reset();
            Engine::TemplateRegistry::Reset();
        }

        // A started pool.
        EffectsPool* MakePool(int32_t preload, std::vector<Effect*> prefabs = {})
        {
            auto* object = Engine::SceneObject::Create("Pool");
            // Kept inactive while it is set up, so that the pool does not start before
            // PreloadCount and EffectsPrefabs have their values.
            object->SetActive(false);
            auto* pool = object->AddComponent<EffectsPool>();
            pool->PreloadCount = preload;
            for (Effect* prefab : prefabs)
                pool->EffectsPrefabs.emplace_back(prefab);
            object->SetActive(true);
            // The frame lets the pool run its start code, which makes the preloaded instances.
            runtime.RunFrames(1);
            return pool;
        }

        // Must stay declared above holder: members are initialised in declaration order, and
        // holder's initialiser already creates a scene object.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Transform* holder = Engine::SceneObject::Create("Holder")->GetTransform();
    };
} // namespace

TEST_F(PoolsTest, AnUnknownTemplateIsPreloadedAndItsFirstInstanceHandedOut)
{
    EffectsPool* pool = MakePool(3);
    Effect* prefab = MakeTemplate("Spark");
    // The pool was given no prefabs, so this request is what triggers the preloading: 3 are made,
    // 1 is handed out and 2 stay free as children of the pool.
    Effect* first = pool->GetEffect(prefab, holder);
    ASSERT_NE(first, nullptr);
    const int32_t key = EffectsPool::KeyOf(prefab);
    // An instance carries its template's key as its Id, which is how it can be matched to its list
    // later.
    EXPECT_EQ(first->Id(), key);
    EXPECT_EQ(pool->FreeCount(key), 2u);
    EXPECT_EQ(pool->Owner()->ChildCount(), 2u);
    EXPECT_TRUE(first->Owner()->ActiveInHierarchy());
    EXPECT_EQ(first->Owner()->Parent(), holder->Owner());
    EXPECT_EQ(first->Resets, 1);
    // The ones left behind have higher instance ids, so the one handed out was made first.
    for (auto* left : pool->Owner()->Children())
        EXPECT_GT(left->InstanceId(), first->Owner()->InstanceId());
    // The instances are not added to the ones made at the start.
    EXPECT_TRUE(pool->InstanceCollections().empty());
}

TEST_F(PoolsTest, ReleasedInstancesComeBackInTheOrderTheyWereReleased)
{
    Effect* prefab = MakeTemplate("Spark");
    EffectsPool* pool = MakePool(0, {prefab});
    std::vector<Effect*> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(pool->GetEffect(prefab, holder));
    // With nothing preloaded, every request made a new instance.
    EXPECT_NE(out[0], out[1]);
    EXPECT_NE(out[1], out[2]);
    // Released in an order that differs from the order of creation, so a list sorted by age or
    // used as a stack would fail the checks below.
    pool->Release(out[1]);
    pool->Release(out[2]);
    pool->Release(out[0]);
    EXPECT_FALSE(out[0]->Owner()->ActiveSelf());
    EXPECT_EQ(out[0]->Owner()->Parent(), pool->Owner());
    EXPECT_EQ(pool->GetEffect(prefab, holder), out[1]);
    EXPECT_EQ(pool->GetEffect(prefab, holder), out[2]);
    EXPECT_EQ(pool->GetEffect(prefab, holder), out[0]);
    // Taken twice by now, hence two resets; the release in between added none.
    EXPECT_EQ(out[1]->Resets, 2);
}

TEST_F(PoolsTest, TemplatesOfOneNameShareOneList)
{
    Effect* a = MakeTemplate("Hit");
    Effect* b = MakeTemplate("Hit");
    EffectsPool* pool = MakePool(2, {a, b});
    ASSERT_EQ(pool->InstanceCollections().size(), 2u);
    // Two templates with 2 copies each give 4 under a single key, although InstanceCollections
    // still has one entry per template.
    EXPECT_EQ(pool->FreeCount(EffectsPool::KeyOf(a)), 4u);
    EXPECT_EQ(EffectsPool::Instance(), pool);
}

TEST_F(PoolsTest, AHandedOutInstanceTakesTheTemplatesScaleAtItsParentsOrigin)
{
    Effect* prefab = MakeTemplate("Spark");
    prefab->Owner()->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    EffectsPool* pool = MakePool(1, {prefab});
    // Moved off the world origin so that local and world position differ: the instance reads (0,
    // 0, 0) locally and (5, 1, 0) in the world.
    holder->SetPosition({5.0f, 1.0f, 0.0f});
    Effect* effect = pool->GetEffect(prefab, holder);
    EXPECT_EQ(effect->Owner()->GetTransform()->LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(effect->Owner()->GetTransform()->LocalScale(), (Engine::Vector3{2.0f, 2.0f, 1.0f}));
    EXPECT_EQ(effect->Owner()->GetTransform()->Position(), (Engine::Vector3{5.0f, 1.0f, 0.0f}));
}

TEST_F(PoolsTest, ReleaseInactiveWaitsOneFrame)
{
    Effect* prefab = MakeTemplate("Spark");
    EffectsPool* pool = MakePool(1, {prefab});
    Effect* effect = pool->GetEffect(prefab, holder);
    pool->ReleaseInactive(effect);
    // The call only schedules the release; the effect stays active until the next frame has run.
    EXPECT_TRUE(effect->Owner()->ActiveSelf());
    runtime.RunFrames(1);
    EXPECT_FALSE(effect->Owner()->ActiveSelf());
    // The instance's Id serves as the list key here, so the template is not needed to look up the
    // count.
    EXPECT_EQ(pool->FreeCount(effect->Id()), 1u);
}

TEST_F(PoolsTest, MonoPoolGrowsByFiveHundredAndWorksAsAQueue)
{
    Engine::Log::ScopedCapture capture;
    auto* object = Engine::SceneObject::Create("Cells");
    object->SetActive(false);
    auto* pool = object->AddComponent<CellPool>();
    pool->Prefab = MakeTemplate("Cell");
    object->SetActive(true);
    runtime.RunFrames(1);
    // InitPoolSize is left at its default, and nothing is made at the start.
    EXPECT_EQ(pool->FreeCount(), 0u);

    int initialised = 0;
    Effect* first = pool->Get(holder, [&initialised](Effect*) { ++initialised; });
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info), 1u);
    EXPECT_TRUE(capture.Contains("Increase pool"));
    // The empty pool made 500 at once and handed out 1.
    EXPECT_EQ(pool->FreeCount(), 499u);
    EXPECT_EQ(initialised, 1);
    // The callback replaced SetupAction, so the hook's counter has not moved.
    EXPECT_EQ(first->Setups, 0);

    Effect* second = pool->Get(holder);
    EXPECT_EQ(second->Setups, 1);
    // Still one message: the second request was served from the 499 free cells without growing the
    // pool.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info), 1u);

    pool->Release(second);
    // Passed as the base type, since a transform is no Effect. The pool ignores it and does not
    // even call the cleanup callback.
    pool->Release(static_cast<Engine::Object*>(holder), [](Effect*) { FAIL() << "not a pooled cell"; });
    pool->Release(first, [](Effect* cell) { cell->Cleanups += 10; });
    EXPECT_EQ(second->Cleanups, 1);
    // Exactly 10 and not 11, because the callback ran instead of CleanupAction.
    EXPECT_EQ(first->Cleanups, 10);
    // 498 were free after two requests; the two real cells came back and the transform added
    // nothing.
    EXPECT_EQ(pool->FreeCount(), 500u);
}

TEST_F(PoolsTest, MonoPoolMakesItsFirstInstancesAtTheStart)
{
    auto* object = Engine::SceneObject::Create("Cells");
    object->SetActive(false);
    auto* pool = object->AddComponent<CellPool>();
    pool->Prefab = MakeTemplate("Cell");
    // Has to be set while the object is inactive, as the pool reads it when it starts.
    pool->InitPoolSize = 2;
    object->SetActive(true);
    runtime.RunFrames(1);
    EXPECT_EQ(pool->FreeCount(), 2u);
    EXPECT_EQ(object->ChildCount(), 2u);
}

namespace
{
    class EffectCache : public ObjectCache<std::string, Effect>
    {
    public:
        void Start(bool createParent) { Initialize("EffectCache", createParent, true, false); }
        // Counts instances created, whereas the cache's Count gives those that are free at the
        // moment.
        int Made = 0;

    protected:
        void OnNewInstance(const std::string&, Effect*) override { ++Made; }
    };
} // namespace

TEST_F(PoolsTest, ObjectCacheTopsUpOrAddsAndForgetsOnClear)
{
    EffectCache cache;
    cache.Start(true);
    Effect* prefab = MakeTemplate("Spark");
    cache.Allocate("spark", prefab, 5, false);
    // With false the amount is a target for the free count: 5 are there already, so none are made
    // and the other template adds nothing.
    cache.Allocate("spark", MakeTemplate("Other"), 5, false);
    EXPECT_EQ(cache.Count("spark"), 5);
    // With true the amount is added to what is there: 5 + 5 = 10.
    cache.Allocate("spark", prefab, 5, true);
    EXPECT_EQ(cache.Count("spark"), 10);
    EXPECT_EQ(cache.Made, 10);
    ASSERT_NE(cache.CacheParent(), nullptr);
    EXPECT_EQ(cache.CacheParent()->ChildCount(), 10u);
    EXPECT_EQ(cache.CacheParent()->Owner()->GetScene(), runtime.GetWorld().KeepScene());

    Effect* out = cache.Get("spark");
    // Get leaves the instance inactive, so switching it on is up to the caller.
    EXPECT_FALSE(out->Owner()->ActiveSelf());
    EXPECT_EQ(cache.Count("spark"), 9);
    // Returning or adding under a key that was never allocated throws; it does not create the key.
    EXPECT_THROW(cache.Return("nothing", out, true), std::out_of_range);
    EXPECT_THROW(cache.AllocateNew("nothing", 1), std::out_of_range);

    Effect* waiting = nullptr;
    ASSERT_TRUE(cache.TryGet("spark", waiting));
    cache.Return("spark", waiting, true);
    // Taken before Clear, because a raw pointer could not be asked afterwards whether its object
    // still exists.
    Engine::ObjectRef<Effect> returned(waiting);
    cache.Clear();
    // Gives the destruction of the cached instances a frame to finish before the children are
    // counted.
    runtime.RunFrames(1);
    EXPECT_FALSE(cache.HasPrefab("spark"));
    EXPECT_FALSE(cache.HasFree("spark"));
    EXPECT_FALSE(out->IsDestroyed());
    EXPECT_TRUE(returned.IsNullOrDestroyed());
    // The one child left is out: it was handed out before Clear, so it survives, and Get had not
    // moved it from the cache parent.
    EXPECT_EQ(cache.CacheParent()->ChildCount(), 1u);
}

TEST_F(PoolsTest, ObjectCacheGetMakesOneWhenNoneIsFree)
{
    EffectCache cache;
    cache.Start(false);
    // An amount of 0 only registers the template, which Get needs in order to make an instance on
    // demand.
    cache.Allocate("spark", MakeTemplate("Spark"), 0, true);
    Effect* made = cache.Get("spark");
    ASSERT_NE(made, nullptr);
    // The cache was started without a parent object, so the new instance stands at the root.
    EXPECT_EQ(made->Owner()->Parent(), nullptr);
    EXPECT_EQ(cache.Count("spark"), 0);
    Effect* none = nullptr;
    // TryGet answers false for an unknown key, where Return and AllocateNew throw.
    EXPECT_FALSE(cache.TryGet("unknown", none));
}

namespace
{
    class Bullet : public PoolObject
    {
    public:
        int Cleans = 0;
        void Clean() override { ++Cleans; }
    };
} // namespace

TEST(PoolFastTest, GrowsOnlyWhenEverythingIsOutAndReusesReturnedItems)
{
    // Starts with 2 items and grows by 3, so the third request brings Created from 2 to 5.
    PoolFast<Bullet> pool(2, 3);
    auto a = pool.GetInstance();
    auto b = pool.GetInstance();
    EXPECT_EQ(pool.Created(), 2);
    auto c = pool.GetInstance();
    EXPECT_EQ(pool.Created(), 5);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);

    pool.SetToPool(b);
    // The second return of the same item is ignored: it is cleaned once, and HandedOut drops from
    // 3 to 2, not to 1.
    pool.SetToPool(b);
    EXPECT_EQ(b->Cleans, 1);
    EXPECT_EQ(pool.HandedOut(), 2);
    // Two unused items are free as well, yet the one returned last is handed out first.
    EXPECT_EQ(pool.GetInstance(), b);
    EXPECT_FALSE(b->InPool());
}

TEST(PoolFastTest, ReturnsWithNothingOutAreIgnoredAndAStillPoolFailsWhenEmpty)
{
    PoolFast<Bullet> pool(1, 0);
    auto stray = std::make_shared<Bullet>();
    // Nothing is out, so the item is not adopted and HandedOut stays at 0 instead of going below
    // it.
    pool.SetToPool(stray);
    EXPECT_EQ(pool.HandedOut(), 0);
    EXPECT_FALSE(stray->InPool());

    auto only = pool.GetInstance();
    // A growth step of 0 means the pool cannot add to its single item, so a request while that is
    // out throws.
    EXPECT_THROW(pool.GetInstance(), std::out_of_range);
    pool.SetToPool(only);
    EXPECT_EQ(pool.GetInstance(), only);
}

TEST_F(PoolsTest, TheSceneWidePoolParksObjectsAndPopsOnlyWhatItHas)
{
    auto* poolObject = Engine::SceneObject::Create("Icons");
    auto* pool = poolObject->AddComponent<GameObjectPool>();
    runtime.RunFrames(1);
    // The pool switches its own object off in Start, so this holds only after the frame; Instance
    // still finds it.
    EXPECT_FALSE(poolObject->ActiveSelf());
    EXPECT_EQ(GameObjectPool::Instance(), pool);

    EXPECT_FALSE(pool->_hasType("gem"));
    EXPECT_THROW(pool->_pop("gem"), std::out_of_range);

    auto* coin = Engine::SceneObject::Create("Coin")->AddComponent<Coin>();
    // Sets the type string under which _destroy files the coin in the pool.
    coin->_init("coin");
    coin->Owner()->GetTransform()->SetPosition({3.0f, 4.0f, 0.0f});
    coin->_destroy();
    EXPECT_EQ(coin->Owner()->Parent(), poolObject);
    EXPECT_EQ(coin->Owner()->GetTransform()->Position(), Engine::Vector3::Zero());
    EXPECT_TRUE(pool->_hasType("coin"));
    EXPECT_EQ(pool->_pop("coin"), coin);

    // Without a pool the object is destroyed instead.
    coin->Owner()->GetTransform()->SetParent(nullptr);
    // Takes the pool away at once, so Instance gives null when the coin asks. The coin was
    // detached first, or it would have gone with its parent.
    Engine::DestroyNow(poolObject);
    Engine::ObjectRef<Coin> kept(coin);
    coin->_destroy();
    runtime.RunFrames(1);
    EXPECT_TRUE(kept.IsNullOrDestroyed());
}

TEST_F(PoolsTest, TheFactoryLoadsWhenThePoolHasNoneAndReusesWhatCameBack)
{
    int builds = 0;
    Engine::TemplateRegistry::Register("resources/icons/Coin",
                                       [&builds]
                                       {
                                           ++builds;
                                           auto* coin = Engine::SceneObject::CreateTemplate("Coin");
                                           coin->AddComponent<Coin>();
                                           return coin;
                                       });
    auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    Engine::SceneObject::Create("Icons")->AddComponent<GameObjectPool>();
    runtime.RunFrames(1);

    // The id is loaded from below "resources/" and becomes the item type, so the object later
    // returns to the list the factory searches. With no parent given, it is placed under the
    // canvas.
    Coin* first = PoolableGameObjectFactory::GetInstance<Coin>("icons/Coin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_itemType(), "icons/Coin");
    EXPECT_EQ(first->Owner()->Parent(), canvas->Owner());
    EXPECT_TRUE(first->Owner()->ActiveInHierarchy());

    first->_destroy();
    Coin* again = PoolableGameObjectFactory::GetInstance<Coin>("icons/Coin", holder, {1.0f, 2.0f, 0.0f});
    // The same object again, moved from the pool to holder with the new local position.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Owner()->Parent(), holder->Owner());
    EXPECT_EQ(again->Owner()->GetTransform()->LocalPosition(), (Engine::Vector3{1.0f, 2.0f, 0.0f}));

    // The only parked coin is out, so the factory has to make a second copy.
    Coin* fresh = PoolableGameObjectFactory::GetInstance<Coin>("icons/Coin", holder, {});
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(fresh->Owner()->ActiveInHierarchy());
    // Two copies were made, but the template was built once and then reused.
    EXPECT_EQ(builds, 1);
}

namespace
{
    class Gem : public Engine::Behaviour<Gem, PoolableGameObject>
    {
    };
} // namespace

TEST_F(PoolsTest, TheFactoryLeavesObjectsOfAnotherTypeInThePool)
{
    Engine::TemplateRegistry::Register("resources/icons/Coin",
                                       []
                                       {
                                           auto* coin = Engine::SceneObject::CreateTemplate("Coin");
                                           coin->AddComponent<Coin>();
                                           return coin;
                                       });
    auto* pool = Engine::SceneObject::Create("Icons")->AddComponent<GameObjectPool>();
    runtime.RunFrames(1);
    // Filed under the coin's id by mistake.
    auto* gem = Engine::SceneObject::Create("Gem")->AddComponent<Gem>();
    // Parked ahead of the real coin, so the factory meets it first when it searches the list.
    gem->_init("icons/Coin");
    gem->_destroy();
    Coin* coin = Engine::SceneObject::Create("Coin")->AddComponent<Coin>();
    coin->_init("icons/Coin");
    coin->_destroy();

    EXPECT_EQ(PoolableGameObjectFactory::GetInstance<Coin>("icons/Coin", holder, {}), coin);
    // Only the gem is left under this id. It is refused, and a new coin is made instead.
    Coin* fresh = PoolableGameObjectFactory::GetInstance<Coin>("icons/Coin", holder, {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, coin);
    EXPECT_TRUE(pool->_hasType("icons/Coin"));
    EXPECT_EQ(pool->_pop("icons/Coin"), gem);
    // _pop does not reparent, so the gem still hangs below the pool.
    EXPECT_EQ(gem->Owner()->Parent(), pool->Owner());
}

TEST_F(PoolsTest, TheFactoryDestroysANewCopyWithoutTheWantedComponent)
{
    Engine::TemplateRegistry::Register("resources/icons/Plain",
                                       [] { return Engine::SceneObject::CreateTemplate("Plain"); });
    Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    runtime.RunFrames(1);
    // Taken after the canvas exists, so a later difference can only come from the copies.
    const size_t roots = runtime.MainScene().RootCount();

    EXPECT_EQ(PoolableGameObjectFactory::GetInstance<Coin>("icons/Plain"), nullptr);
    EXPECT_EQ(PoolableGameObjectFactory::GetInstance<Coin>("icons/Plain", holder, {}), nullptr);
    // No frame runs after the two calls, so a copy whose destruction was merely scheduled would
    // still be counted.
    EXPECT_EQ(runtime.MainScene().RootCount(), roots) << "the copies are gone at once";
}
