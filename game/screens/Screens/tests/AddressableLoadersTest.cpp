/*
 * Tests the loaders that put catalog assets on views: AddressableImage and
 * AddressableSpriteRenderer for sprites, AddressablePrefab for template instances. The fixture
 * fills the catalog with two sprites and a counted template, and the tests stretch loads over
 * several frames with simulated latency to reach the moments in between. Most checks concern what
 * happens when a reference, a view or a loader changes while a load is still under way.
 */
#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "game/Screens/AddressableImage.h"
#include "game/Screens/AddressablePrefab.h"
#include "game/Screens/AddressableSpriteRenderer.h"
#include "game/Screens/TemplateLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using Scripts::Runtime::Screens::AddressableImage;
using Scripts::Runtime::Screens::AddressablePrefab;
using Scripts::Runtime::Screens::AddressableSpriteRenderer;

namespace
{
    // Holds a headless engine, the catalog and the test assets, set up anew for each test.
    class AddressableLoaders : public ::testing::Test
    {
    protected:
        AddressableLoaders()
        {
            catalog.Add("icons/melee", std::make_shared<Engine::SpriteAsset>(melee));
            catalog.Add("icons/ranged", std::make_shared<Engine::SpriteAsset>(ranged));
            Engine::TemplateRegistry::Register(
                "ui/Counter",
                [this]
                {
                    // Counts how often the template is really built, which shows whether several
                    // instances share one load.
                    ++builds;
                    return Engine::SceneObject::CreateTemplate("Counter");
                },
                true);
        }

        // Members are initialised in the order they are declared, so the runtime exists before the
        // catalog is fetched and is destroyed after the sprites.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
        std::shared_ptr<Engine::Render::Sprite> melee = Engine::Render::Sprite::CreatePlaceholder("melee", 8, 8);
        std::shared_ptr<Engine::Render::Sprite> ranged = Engine::Render::Sprite::CreatePlaceholder("ranged", 8, 8);
        int builds = 0;
    };
} // namespace

// Uses two separate AssetRef objects with one key, so the match has to come from the key and not
// from the object.
TEST_F(AddressableLoaders, ASecondReferenceToTheShownAssetKeepsTheSpriteAndAnEmptyOneClearsIt)
{
    auto* image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::UI::Image>();
    AddressableImage icon(image);
    const Engine::AssetRef first("icons/melee");
    auto shown = icon.Set(first);
    EXPECT_EQ(icon.ShownKey(), "icons/melee") << "the reference is current before its load completes";
    runtime.Await(shown);
    EXPECT_EQ(image->GetSprite(), melee);

    const Engine::AssetRef second("icons/melee");
    // Taken after the first load, so that an unchanged number proves that the second reference
    // added no user.
    const int users = catalog.UserCount("icons/melee");
    auto again = icon.Set(second);
    EXPECT_TRUE(again.IsCompleted()) << "nothing to load for the same asset";
    EXPECT_EQ(catalog.UserCount("icons/melee"), users);
    EXPECT_EQ(image->GetSprite(), melee);

    // An empty reference is the way to clear a view: both the key and the sprite go.
    runtime.Await(icon.Set(Engine::AssetRef()));
    EXPECT_EQ(icon.ShownKey(), "");
    EXPECT_EQ(image->GetSprite(), nullptr);
}

// When the reference has already loaded its asset, Set finishes within the call and no frame has
// to run.
TEST_F(AddressableLoaders, AReferenceLoadedThroughItselfIsShownWithoutWaiting)
{
    Engine::AssetRef reference("icons/ranged");
    reference.LoadAssetAsync<Engine::SpriteAsset>().WaitForCompletion();
    auto* renderer = Engine::SceneObject::Create("Graphic")->AddComponent<Engine::Render::SpriteRenderer>();
    AddressableSpriteRenderer graphic(renderer);
    auto shown = graphic.Set(reference);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(renderer->GetSprite(), ranged);
    // Balances the load made by the test itself.
    reference.ReleaseAsset();
}

TEST_F(AddressableLoaders, OnlyTheReferenceShownLastPutsItsSpriteOnTheTarget)
{
    // A row recycled while its old picture still loads: the older load completes last.
    auto* image = Engine::SceneObject::Create("Row")->AddComponent<Engine::UI::Image>();
    auto* renderer = Engine::SceneObject::Create("Graphic")->AddComponent<Engine::Render::SpriteRenderer>();
    AddressableImage icon(image);
    AddressableSpriteRenderer graphic(renderer);
    // The older load takes 4 frames and the newer one none, so they finish in reverse order; the 8
    // frames below cover both.
    catalog.SetSimulatedLatencyFrames(4);
    auto oldImage = icon.Set(Engine::AssetRef("icons/ranged"));
    auto oldGraphic = graphic.Set(Engine::AssetRef("icons/ranged"));
    catalog.SetSimulatedLatencyFrames(0);
    auto newImage = icon.Set(Engine::AssetRef("icons/melee"));
    auto newGraphic = graphic.Set(Engine::AssetRef("icons/melee"));
    runtime.RunFrames(8);
    // The overtaken load ends as a success too; its sprite is simply not put on the target.
    ASSERT_TRUE(oldImage.IsCompletedSuccessfully() && oldGraphic.IsCompletedSuccessfully());
    ASSERT_TRUE(newImage.IsCompletedSuccessfully() && newGraphic.IsCompletedSuccessfully());
    EXPECT_EQ(image->GetSprite(), melee);
    EXPECT_EQ(renderer->GetSprite(), melee);
}

// Covers two ways in which a load can end without a sprite: the view is gone, which is no error,
// and the asset is missing, which is one.
TEST_F(AddressableLoaders, AViewDestroyedBeforeItsSpriteArrivesIsLeftAloneAndTheLoaderReleased)
{
    Engine::SceneObject* row = Engine::SceneObject::Create("Row");
    auto* image = row->AddComponent<Engine::UI::Image>();
    AddressableImage icon(image);
    catalog.SetSimulatedLatencyFrames(3);
    auto shown = icon.Set(Engine::AssetRef("icons/melee"));
    // The load takes 3 frames and the row is destroyed before the first of them, so the sprite
    // arrives for a view that no longer exists.
    Engine::Destroy(row);
    runtime.RunFrames(6);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(icon.ShownKey(), "");

    AddressableImage failing(Engine::SceneObject::Create("Other")->AddComponent<Engine::UI::Image>());
    // The latency of 3 still applies, so the failure comes while frames run and has to travel
    // through the task.
    auto missing = failing.Set(Engine::AssetRef("icons/none"));
    runtime.RunFrames(6);
    EXPECT_TRUE(missing.IsFaulted()) << "a failed load reaches the task";
    EXPECT_THROW(missing.Result(), std::runtime_error);
}

// The flag asks for reuse: with no live instance it creates one, the next two calls return that
// same one, and false makes a second although the first is alive.
TEST_F(AddressableLoaders, APrefabReusesItsLiveInstanceOnlyWhenAskedTo)
{
    Engine::SceneObject* parent = Engine::SceneObject::Create("Slot");
    AddressablePrefab prefab(Engine::AssetRef("ui/Counter"));
    Engine::SceneObject* first = runtime.Await(prefab.Instantiate(parent, true));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(runtime.Await(prefab.Instantiate(parent, true)), first);
    EXPECT_EQ(runtime.Await(prefab.Instantiate(parent, true)), first);
    EXPECT_EQ(prefab.InstancesAlive(), 1u);
    Engine::SceneObject* second = runtime.Await(prefab.Instantiate(parent, false));
    EXPECT_NE(second, first);
    EXPECT_EQ(prefab.InstancesAlive(), 2u);
}

// Follows the template through its whole use: one load shared by two waiting copies, kept while an
// instance lives, and loaded anew after the last one is destroyed.
TEST_F(AddressableLoaders, ConcurrentInstancesLoadTheTemplateOnceAndTheLastDestroyForgetsIt)
{
    AddressablePrefab prefab(Engine::AssetRef("ui/Counter"));
    catalog.SetSimulatedLatencyFrames(2);
    auto first = prefab.Instantiate(nullptr);
    // Requested while the first load is still pending, which is what makes the two concurrent.
    auto second = prefab.Instantiate(nullptr);
    Engine::SceneObject* a = runtime.Await(first);
    Engine::SceneObject* b = runtime.Await(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(catalog.UserCount("ui/Counter"), 1) << "the second waits for the first one's load";
    EXPECT_EQ(builds, 1);

    prefab.Destroy(a);
    EXPECT_EQ(prefab.InstancesAlive(), 1u);
    // This third instance keeps the loader in use after a and b are destroyed.
    runtime.Await(prefab.Instantiate(nullptr));
    EXPECT_EQ(catalog.UserCount("ui/Counter"), 1) << "a live instance keeps the template";
    prefab.Destroy(b);
    // Reuse returns the third instance, the last one alive, and Result can be read without running
    // frames because the template is still held. Destroying it brings the count to 0.
    prefab.Destroy(prefab.Instantiate(nullptr, true).Result());
    EXPECT_EQ(prefab.InstancesAlive(), 0u);
    // The latency of 2 frames makes the new load visible: a template still held would have
    // completed at once.
    auto again = prefab.Instantiate(nullptr);
    EXPECT_FALSE(again.IsCompleted()) << "the template is loaded again";
    EXPECT_NE(runtime.Await(again), nullptr);
    // The use from the first load is still counted, so the second load raises the number from 1 to
    // 2.
    EXPECT_EQ(catalog.UserCount("ui/Counter"), 2);
}

// Both calls are pending when their loader is destroyed: the first waits for the catalog and the
// second for the first. Each has to finish with null, without touching the loader and without
// hanging.
TEST_F(AddressableLoaders, ACopyWaitingForAnotherCopysLoadGetsNothingWhenTheLoaderWentMeanwhile)
{
    catalog.SetSimulatedLatencyFrames(2);
    auto prefab = std::make_unique<AddressablePrefab>(Engine::AssetRef("ui/Counter"));
    auto first = prefab->Instantiate(nullptr);
    auto second = prefab->Instantiate(nullptr);
    prefab.reset();
    EXPECT_EQ(runtime.Await(first), nullptr);
    EXPECT_EQ(runtime.Await(second), nullptr) << "the wait ends with the load it waited for";
}

// A missing template surfaces as std::invalid_argument from the awaited task, and the failed
// attempt is not counted as a live instance.
TEST_F(AddressableLoaders, APrefabWhoseTemplateCannotLoadFailsTheInstance)
{
    AddressablePrefab prefab(Engine::AssetRef("ui/Missing"));
    auto instance = prefab.Instantiate(nullptr);
    EXPECT_THROW(runtime.Await(instance), std::invalid_argument);
    EXPECT_EQ(prefab.InstancesAlive(), 0u);
}

// A template is built with no parent; in a slot its elements sit between their anchors, not all in
// the middle of the slot.
TEST_F(AddressableLoaders, AnInstanceLaysItsElementsOutBetweenTheirAnchorsInTheSlot)
{
    Engine::TemplateRegistry::Register(
        "ui/Row",
        []
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Row");
            Scripts::Runtime::Screens::Stretch(root);
            Engine::SceneObject* button = Engine::SceneObject::Create("Button", root);
            // The button covers 60 to 100 percent of the width and 10 to 90 percent of the height
            // of its parent, an area off the middle, so elements collapsed to the centre would be
            // noticed.
            Scripts::Runtime::Screens::Stretch(button, {0.6f, 0.1f}, {1.0f, 0.9f});
            return root;
        },
        true);
    Engine::SceneObject* slot = Engine::SceneObject::Create("Slot");
    auto* slotRect = slot->AddComponent<Engine::UI::LayoutRect>();
    // Gives the slot a real size, without which the anchors would have nothing to spread over.
    slotRect->SetSizeDelta({200, 100});
    AddressablePrefab prefab(Engine::AssetRef("ui/Row"));
    Engine::SceneObject* row = runtime.Await(prefab.Instantiate(slot));
    ASSERT_NE(row, nullptr);
    // The row's own rectangle is in the list as well; the button, its child, comes last.
    const auto* button = row->GetComponentsInChildren<Engine::UI::LayoutRect>(true).back();
    const auto corners = button->GetWorldCorners();
    // The slot spans -100..100 by -50..50.
    EXPECT_NEAR(corners[0].x, 20.0f, 0.01f);
    // The left edge is -100 + 0.6 * 200 = 20 and the right edge -100 + 1.0 * 200 = 100. Corner 0
    // is the lower left and corner 2 the upper right.
    EXPECT_NEAR(corners[2].x, 100.0f, 0.01f);
    // The lower edge is -50 + 0.1 * 100 = -40 and the upper edge -50 + 0.9 * 100 = 40.
    EXPECT_NEAR(corners[0].y, -40.0f, 0.01f);
    EXPECT_NEAR(corners[2].y, 40.0f, 0.01f);
}
