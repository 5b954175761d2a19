#include "Options.h"

#include "tools/devserver/Routes.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/async/MainThread.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/TestPrefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "framework/Core/Messages.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/Boothstrap/ZelvanGameState.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/ZelvanScreenHolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
    struct Child
    {
        pid_t Pid = -1;
        int Stderr = -1;
    };

    // Starts the game with its stderr on a pipe; extra environment entries first.
    Child Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {})
    {
        std::vector<std::string> args{ZELVAN_BINARY};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);

        std::vector<std::string> env = environment;
        for (char** e = environ; *e != nullptr; ++e)
            env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        int pipeFds[2];
        EXPECT_EQ(pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        Child child;
        EXPECT_EQ(posix_spawn(&child.Pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        child.Stderr = pipeFds[0];
        return child;
    }

    // Reads stderr until `marker` appears (true) or the pipe closes (false).
    bool ReadUntil(const Child& child, const std::string& marker, std::string& seen)
    {
        char buffer[512];
        while (seen.find(marker) == std::string::npos)
        {
            const ssize_t n = read(child.Stderr, buffer, sizeof(buffer));
            if (n <= 0)
                return false;
            seen.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    void ReadAll(const Child& child, std::string& seen)
    {
        ReadUntil(child, std::string("\x01never\x01"), seen);
    }

    // The screenshot at `path` (removed afterwards) shows the hub: its background and its arena
    // panel, at bottom-left based points (the loading screen is gone).
    void ExpectTheHub(const std::string& path)
    {
        const Engine::Render::PixelImage shot = Engine::Render::Screenshot::LoadPng(path);
        std::remove(path.c_str());
        ASSERT_EQ(shot.Width(), 540);
        ASSERT_EQ(shot.Height(), 960);
        struct Probe
        {
            const char* What;
            int X, Y;
            uint8_t R, G, B;
        };
        const Probe points[] = {{"hub background", 20, 20, 28, 33, 48}, {"arena panel", 130, 380, 51, 61, 82}};
        for (const auto& p : points)
        {
            const auto pixel = shot.Pixel(p.X, p.Y);
            EXPECT_NEAR(pixel.r, p.R, 3) << p.What;
            EXPECT_NEAR(pixel.g, p.G, 3) << p.What;
            EXPECT_NEAR(pixel.b, p.B, 3) << p.What;
        }
    }

    int ExitStatus(Child& child)
    {
        int status = 0;
        EXPECT_EQ(waitpid(child.Pid, &status, 0), child.Pid);
        close(child.Stderr);
        if (!WIFEXITED(status))
            return -1000 - (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return WEXITSTATUS(status);
    }
} // namespace

TEST(Options, ParsesTheKnownOptions)
{
    auto result = Zelvan::ParseOptions({"--headless", "--frames", "120", "--screenshot", "out.png", "--data-dir",
                                        "/tmp/d", "--content", "c", "--seed", "42", "--size", "800x600"});
    ASSERT_TRUE(result.Parsed) << result.Error;
    const auto& o = *result.Parsed;
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.Frames, 120);
    EXPECT_EQ(o.Screenshot, "out.png");
    EXPECT_EQ(o.DataDir, "/tmp/d");
    EXPECT_EQ(o.ContentDir, "c");
    EXPECT_EQ(o.Seed, 42u);
    EXPECT_EQ(o.Width, 800);
    EXPECT_EQ(o.Height, 600);

    auto defaults = Zelvan::ParseOptions({});
    ASSERT_TRUE(defaults.Parsed);
    EXPECT_FALSE(defaults.Parsed->Headless);
    EXPECT_FALSE(defaults.Parsed->Frames);
    EXPECT_EQ(defaults.Parsed->Width, 540);
    EXPECT_EQ(defaults.Parsed->Height, 960);
}

TEST(Options, RefusesWhatItCannotUse)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},        {"--frames"},      {"--frames", "ten"}, {"--frames", "-1"}, {"--frames", "12x"},
        {"--size", "540"},  {"--size", "0x5"}, {"--size", "axb"},   {"--seed", "-3"},   {"--screenshot"},
        {"--data-dir", ""}, {"--content"},     {"headless"},
    };
    for (const auto& arguments : bad)
    {
        auto result = Zelvan::ParseOptions(arguments);
        EXPECT_FALSE(result.Parsed) << arguments[0];
        EXPECT_FALSE(result.Error.empty());
    }
}

TEST(Game, HeadlessRunForAFixedNumberOfFramesExitsZero)
{
    Child child = Spawn({"--headless", "--frames", "120"});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    EXPECT_NE(seen.find("Quit after 120 frames."), std::string::npos) << seen;
}

TEST(Game, TerminationSignalsEndTheRunCleanly)
{
    for (int signal : {SIGTERM, SIGINT})
    {
        Child child = Spawn({"--headless"});
        std::string seen;
        ASSERT_TRUE(ReadUntil(child, "Frame loop running headless.", seen)) << seen;
        ASSERT_EQ(kill(child.Pid, signal), 0);
        ReadAll(child, seen);
        EXPECT_EQ(ExitStatus(child), 0) << strsignal(signal) << "\n" << seen;
    }
}

TEST(Game, FallsBackToHeadlessWithOneLineWhenThereIsNoDisplay)
{
    Child child = Spawn({"--frames", "3"}, {"SDL_VIDEODRIVER=dummy"});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    const auto first = seen.find("No display available");
    ASSERT_NE(first, std::string::npos) << seen;
    EXPECT_EQ(seen.find("No display available", first + 1), std::string::npos) << seen;
    EXPECT_NE(seen.find("Frame loop running headless."), std::string::npos) << seen;
}

TEST(Game, UnknownOptionPrintsUsageAndExitsTwo)
{
    Child child = Spawn({"--no-such-option"});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 2);
    EXPECT_NE(seen.find("Usage: zelvan"), std::string::npos) << seen;
}

TEST(Game, HeadlessRunStartsTheGameAndTheScreenshotShowsTheFirstScreen)
{
    // The connectivity probes answer from the development server's routes on 127.0.0.1.
    Engine::Testing::LocalHttpServer probes([](httplib::Server& server) { DevServer::RegisterAllRoutes(server); });
    Engine::Storage::Testing::TemporaryFolder data;
    const std::string path = ::testing::TempDir() + "zelvan-shot-" + std::to_string(getpid()) + ".png";
    Child child = Spawn({"--headless", "--frames", "300", "--screenshot", path, "--content", ZELVAN_CONTENT_DIR,
                         "--data-dir", data.Path().string()},
                        {"ZELVAN_PROBE_URLS=" + probes.BaseUrl() + "/generate_204"});
    std::string seen;
    ReadAll(child, seen);
    ASSERT_EQ(ExitStatus(child), 0) << seen;
    EXPECT_NE(seen.find("Start game flow"), std::string::npos) << seen;
    EXPECT_NE(seen.find("analytics: game_start"), std::string::npos) << seen;

    ExpectTheHub(path);
}

TEST(Game, AScreenshotThatCannotBeWrittenFails)
{
    Child child = Spawn({"--headless", "--frames", "2", "--screenshot", "/nonexistent-folder/shot.png"});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 1) << seen;
}

TEST(Game, TheHubIsTheOnlyScreenOnTheStackAndTheBackKeyOnItClosesNothing)
{
    using namespace Scripts::Runtime::Boothstrap;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    Engine::Testing::LocalHttpServer probes([](httplib::Server& server) { DevServer::RegisterAllRoutes(server); });
    Engine::Net::Reachability::Force(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Storage::Testing::ScopedPrefs prefs;
    PlatformSettings platform = PlatformSettings::Load(std::string(ZELVAN_CONTENT_DIR) + "/platform.json");
    platform.ProbeAddresses = {probes.BaseUrl() + "/generate_204"};
    PlatformSettings::Set(platform);
    {
        // The game as main() starts it, on the test clock.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::MainThread::Install();
        Engine::Render::RenderPipeline pipeline(runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
        RegisterGameContent();
        Engine::Catalog::Current().SetContentRoot(ZELVAN_CONTENT_DIR);
        Engine::SceneDocument::RegisterScenes(runtime->Scenes(), ZELVAN_CONTENT_DIR);
        runtime->Scenes().LoadNow("scenes/Boot");
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                auto* world = Engine::World::Current();
                holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
                return holder != nullptr && holder->GetOnStack<BattleScreen>(true) != nullptr;
            },
            std::chrono::seconds(60)));
        runtime.RunFrames(60);
        EXPECT_EQ(holder->StackCount(), 1);
        auto* blocker = holder->m_InputBlocker.Get();
        ASSERT_NE(blocker, nullptr);
        EXPECT_FALSE(blocker->Owner()->ActiveSelf());

        Engine::Input::InputInjector keys;
        keys.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        keys.ReleaseKey(Engine::Input::Key::Escape);
        runtime.RunFrames(2);

        EXPECT_EQ(holder->StackCount(), 1);
        auto* hub = holder->GetOnStack<BattleScreen>(true);
        ASSERT_NE(hub, nullptr);
        EXPECT_TRUE(hub->Owner()->ActiveInHierarchy());
        EXPECT_FALSE(holder->IsProcessing());
        EXPECT_FALSE(blocker->Owner()->ActiveSelf());

        const std::string path = ::testing::TempDir() + "zelvan-back-" + std::to_string(getpid()) + ".png";
        pipeline.SetScreenshotPath(path);
        runtime.RunFrames(1);
        ASSERT_TRUE(pipeline.WriteScreenshot());
        ExpectTheHub(path);
        ResetGameContent();
    }
    ZelvanGameState::ResetStatics();
    Korvel::Framework::Core::Messages::Reset();
    PlatformSettings::Reset();
    Engine::Screen::Reset();
    Engine::Net::Reachability::Reset();
}
