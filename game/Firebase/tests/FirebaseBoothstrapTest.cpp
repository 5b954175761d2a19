/*
 * Follows one analytics event from being logged too early to going out, using a headless runtime
 * and a captured log.
 */
#include "game/Firebase/FirebaseBoothstrap.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"

#include <gtest/gtest.h>

using Scripts::Runtime::Firebase::FirebaseBoothstrap;

TEST(FirebaseBoothstrapTest, AnalyticsLoggedBeforeTheSdkIsReadyGoOutAtTheNextFrame)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Storage::Testing::ScopedPrefs prefs;
    Engine::Log::ScopedCapture log;
    Engine::SceneObject* object = Engine::SceneObject::Create("Firebase");
    FirebaseBoothstrap* bootstrap = object->AddComponent<FirebaseBoothstrap>();
    // Stops the test here on failure, since the next line uses the pointer.
    ASSERT_NE(bootstrap->Analytics(), nullptr);
    bootstrap->Analytics()->LogEvent("game_start", "iteration", int64_t{1});
    // Frames pass without InitializeAsync, which shows that time alone does not release the event.
    runtime.RunFrames(2);
    EXPECT_FALSE(log.Contains("cloud analytics: game_start")) << "held back until the dependency check passed";

    runtime.Await(bootstrap->InitializeAsync({}));
    EXPECT_TRUE(bootstrap->IsInitialized());
    EXPECT_NE(bootstrap->RemoteConfig(), nullptr);
    // The held event needs one more frame after initialisation before it reaches the log.
    runtime.RunFrames(1);
    EXPECT_TRUE(log.Contains("cloud analytics: game_start: iteration=1 (stand-in)"));
    EXPECT_TRUE(log.Contains("Firebase Initialised"));
    // An event that has gone out must also leave the cache, or it could be sent twice.
    EXPECT_TRUE(bootstrap->Analytics()->EventCashe().empty());
}
