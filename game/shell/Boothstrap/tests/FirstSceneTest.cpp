/*
 * Runs the first scene twice and compares the permission lines each run logs. The helper builds
 * that scene from an inline document, waits for the scene it loads next and filters the captured
 * log. Both runs share one set of prefs and one content registration but have a runtime each, so
 * the second starts from what the first left behind.
 */
#include "engine/assets/SceneDocument.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "game/Boothstrap/GameContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace
{
    // Runs the first scene until it has loaded a stand-in start-up scene; returns the
    // permission lines it logged.
    std::vector<std::string> RunFirstScene(Engine::Testing::HeadlessRuntime& runtime)
    {
        // Capturing starts before the scene loads, or the lines logged while it starts up would be
        // lost.
        Engine::Log::ScopedCapture log;
        auto& scenes = runtime->Scenes();
        scenes.RegisterBuilder("scenes/Boot",
                               [](Engine::Scene& scene)
                               {
                                   Engine::SceneDocument::Parse(
                                       R"({ "objects": [ { "name": "FirstScene", "components": [
                                            { "$type": "FirstScene", "m_LoadingScene": "scenes/Next" } ] } ] })",
                                       "scenes/Boot")
                                       .Build(scene);
                               });
        // The next scene needs no more than a marker object, since the helper only checks that it
        // is loaded.
        scenes.RegisterBuilder("scenes/Next", [](Engine::Scene&) { Engine::SceneObject::Create("Marker"); });
        scenes.LoadNow("scenes/Boot");
        EXPECT_TRUE(runtime.RunUntil([&] { return scenes.GetSceneByName("scenes/Next") != nullptr; }));
        // One further frame lets the replaced scene finish unloading before it is looked up.
        runtime.RunFrames(1);
        EXPECT_EQ(scenes.GetSceneByName("scenes/Boot"), nullptr) << "the start-up scene replaces the first one";
        std::vector<std::string> permission;
        // Searching backwards from position 0 can match at the start of the message only, so this
        // is a prefix test.
        for (const auto& message : log.Messages())
            if (message.rfind("#### WaitForNotificationPermission", 0) == 0)
                permission.push_back(message);
        return permission;
    }
} // namespace

TEST(FirstSceneTest, AsksForTheNotificationPermissionOnceAndLoadsTheStartUpScene)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    Scripts::Runtime::Boothstrap::ResetGameContent();
    Scripts::Runtime::Boothstrap::RegisterGameContent();
    {
        Engine::Testing::HeadlessRuntime runtime;
        EXPECT_THAT(RunFirstScene(runtime),
                    ElementsAre("#### WaitForNotificationPermission, status #1: NotRequested, authorized: False",
                                "#### WaitForNotificationPermission, status #2: Allowed"));
    }
    {
        // A new runtime with the same prefs: the first status is already Allowed, so a single line
        // is logged and no second status follows.
        Engine::Testing::HeadlessRuntime runtime;
        EXPECT_THAT(RunFirstScene(runtime),
                    ElementsAre("#### WaitForNotificationPermission, status #1: Allowed, authorized: True"));
    }
    Scripts::Runtime::Boothstrap::ResetGameContent();
}
