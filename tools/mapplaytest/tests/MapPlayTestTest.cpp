/*
 * Checks the play-test's substitutes and its pick-up view inside a headless runtime, then starts
 * the built tool as a separate process and inspects its output and picture. The in-process tests
 * drive frames and tasks by hand through the runtime, so their timing is counted in frames.
 */
#include "tools/mapplaytest/MapPlayTestBattleProgressService.h"
#include "tools/mapplaytest/MapPlayTestBattleService.h"
#include "tools/mapplaytest/MapPlayTestMapService.h"
#include "tools/mapplaytest/MapPlayTestScene.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screenshot.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/testing/TemporaryFolder.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Scripts::Editor::ZelvanGeodrift;
using MapChannel = Scripts::Runtime::Events::ChannelId::Map;

TEST(MapPlayTest, TheSubstituteBattleServiceWinsAtOnceWithoutRewards)
{
    Engine::Testing::HeadlessRuntime runtime;
    MapPlayTestBattleService battles;
    // Null arguments are fine here, because StartCombat ignores the set-up and merely passes the
    // source on.
    const auto result = runtime.Await(battles.StartCombat(nullptr, nullptr));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->Won());
    EXPECT_TRUE(result->RewardsObtained.GetRewards().empty());
}

TEST(MapPlayTest, WhatASingleSceneNeverAsksRaisesANotImplementedErrorNamingIt)
{
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::FakeGameContext context;
    MapPlayTestMapService maps;
    // CurrentMap() is null until this has run.
    maps.Initialize(context);
    MapPlayTestBattleProgressService progress;
    EXPECT_EQ(progress.ArenaRank(), 10);
    EXPECT_FALSE(maps.IsMovementRestricted());
    ASSERT_NE(maps.CurrentMap(), nullptr);

    // Turns the outcome into text, so a call that raises nothing fails the comparison with a
    // readable value. Other exception types are not caught here and fail the test by themselves.
    const auto message = [](auto&& call)
    {
        try
        {
            call();
        }
        catch (const NotImplemented& error)
        {
            return std::string(error.what());
        }
        return std::string("nothing raised");
    };
    EXPECT_EQ(message([&] { maps.GetMap(2); }), "The map play-test does not implement IMapService.GetMap.");
    EXPECT_EQ(message([&] { progress.LogResult(true); }),
              "The map play-test does not implement IBattleProgressService.LogResult.");
}

TEST(MapPlayTest, APickUpShowsItsViewAboveItThenRaisesAndHidesIt)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* scene = Engine::SceneObject::Create("MapPlayTest")->AddComponent<MapPlayTestScene>();
    Engine::SceneObject* viewObject = Engine::SceneObject::Create("PickupView");
    scene->PickupVIew = viewObject->AddComponent<PickupView>();
    viewObject->SetActive(false);
    // One frame lets Start run and subscribe to pick-ups; before that the message below would
    // reach no one. Neither a hero nor a camera is set, so those parts of Start are skipped.
    runtime.RunFrames(1);
    EXPECT_EQ(scene->FogOfWar(), nullptr) << "a scene without a fog tilemap plays without fog";

    Scripts::Events::ObjectPickupArgs pickup;
    pickup.WorldPosition = {1, 2, 0};
    Korvel::Framework::Core::Messages::Publish(MapChannel::PICKUP_OBJECT, &pickup);
    EXPECT_TRUE(scene->PickupVIew->Shown());
    // The pick-up's y of 2 plus a rise of 10, not converted because there is no camera.
    EXPECT_FLOAT_EQ(viewObject->GetTransform()->Position().y, 12.0f);
    // After 15 frames the animation is still under way. After 35 it is over, which leaves the view
    // hidden at 12 + 10 = 22.
    runtime.RunFrames(15);
    EXPECT_TRUE(scene->PickupVIew->Shown());
    runtime.RunFrames(20);
    EXPECT_FALSE(scene->PickupVIew->Shown());
    EXPECT_FLOAT_EQ(viewObject->GetTransform()->Position().y, 22.0f);
    // The subscriptions are reached through static calls, so they are cleared here to keep them
    // out of later tests.
    Korvel::Framework::Core::Messages::Reset();
}

TEST(MapPlayTest, TheToolPlaysTheTutorialMapHeadlessWithTheHeroInTheFogsOpening)
{
    // A fresh data folder keeps fog or progress saved by earlier runs out of the picture.
    Engine::Testing::TemporaryFolder data;
    const std::string picture = Engine::Testing::ScreenshotPath("map-playtest.png");
    // The paths are quoted so that spaces survive the shell, and error output is merged in so that
    // a failure shows it.
    const std::string command = std::string("\"") + ZELVAN_PLAYTEST + "\" --headless --frames 30 --content \"" +
                                ZELVAN_CONTENT_DIR + "\" --data-dir \"" + data.Path().string() + "\" --screenshot \"" +
                                picture + "\" 2>&1";
    std::string output;
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, run) != nullptr)
        output += buffer;
    // The loop above reads to the end of the pipe first, so the tool can finish writing before its
    // status is collected.
    ASSERT_EQ(pclose(run), 0) << output;
    EXPECT_NE(output.find("Playing the map with fog of war."), std::string::npos) << output;

    const auto image = Engine::Render::Screenshot::LoadPng(picture);
    // 540x960 is the default --size, which applies without a window as well.
    ASSERT_EQ(image.Width(), 540);
    ASSERT_EQ(image.Height(), 960);
    // The camera looks at the hero, whose red badge stands in the opened fog (13, 13, 20).
    const Engine::Render::Rgba32 hero = image.Pixel(245, 470);
    // The pixel lies near the centre (270, 480). Unopened fog with a red of 13 would fail the
    // first check.
    EXPECT_GT(hero.r, 150);
    EXPECT_LT(hero.g, 100);
}
