#include "game/Boothstrap/SceneLoader.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/ServicesTesting/TestAssetDelivery.h"

#include <gtest/gtest.h>

using Scripts::Runtime::Boothstrap::SceneLoader;

// The bar follows the load once per frame and stops with it, also when the load is cancelled
// and so never counts as loaded.
TEST(SceneLoaderTest, ProgressIsReportedUntilTheLoadEndsHoweverItEnds)
{
    Engine::Testing::HeadlessRuntime runtime;
    runtime->Scenes().RegisterBuilder("scenes/Part", [](Engine::Scene&) {});
    Scripts::Testing::TestAssetDelivery delivery;
    for (bool cancelled : {false, true})
    {
        SCOPED_TRACE(cancelled ? "cancelled" : "loaded");
        auto* loader = Engine::SceneObject::Create("Loader")->AddComponent<SceneLoader>();
        loader->m_Scenes = {{Engine::AssetRef("scenes/Part"), 1.0f}};
        Engine::CancellationTokenSource cancel;
        int reports = 0;
        Engine::Task<std::vector<Scripts::Runtime::Boothstrap::ISceneRoot*>> load = loader->LoadScenesAsync(
            *delivery, [&reports](float) { ++reports; }, cancel.Token());
        if (cancelled)
            cancel.Cancel();
        ASSERT_TRUE(runtime.RunUntil([&load] { return load.IsCompleted(); }));
        EXPECT_EQ(load.IsCanceled(), cancelled);
        EXPECT_GE(reports, 1);
        const int atTheEnd = reports;
        runtime.RunFrames(3);
        EXPECT_EQ(reports, atTheEnd) << "nothing is reported after the end";
    }
}

// A loader torn down mid-load cancels its scene loads and stops the bar: the caller's task ends
// cancelled and nothing is reported after the teardown.
TEST(SceneLoaderTest, ATeardownWhileLoadingCancelsTheLoadsAndStopsTheBar)
{
    Engine::Testing::HeadlessRuntime runtime;
    runtime->Scenes().RegisterBuilder("scenes/Slow", [](Engine::Scene&) {});
    Scripts::Testing::TestAssetDelivery delivery;
    Engine::SceneObject* owner = Engine::SceneObject::Create("Loader");
    auto* loader = owner->AddComponent<SceneLoader>();
    loader->m_Scenes = {{Engine::AssetRef("scenes/Slow"), 1.0f}, {Engine::AssetRef("scenes/Slow"), 2.0f}};
    Engine::CancellationTokenSource never;
    int reports = 0;
    Engine::Task<std::vector<Scripts::Runtime::Boothstrap::ISceneRoot*>> load = loader->LoadScenesAsync(
        *delivery, [&reports](float) { ++reports; }, never.Token());
    ASSERT_FALSE(load.IsCompleted());
    Engine::DestroyNow(owner);
    const int atTheTeardown = reports;
    ASSERT_TRUE(runtime.RunUntil([&load] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsCanceled());
    runtime.RunFrames(5);
    EXPECT_EQ(reports, atTheTeardown) << "nothing is reported after the teardown";
}
