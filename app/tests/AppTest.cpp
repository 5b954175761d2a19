/*
 * Tests the game from two sides. Some tests start the real binary through Spawn, read its output
 * from a pipe and judge the exit status, the console lines and the saved records, while the others
 * run the game in this process through InProcessOutside and InProcessGame and drive it by injected
 * input. Both kinds use a local server and data folders of their own. For child processes the
 * order is to seed the records, close the preferences, run, read the pipe to its end, collect the
 * status and only then open the records again. In process, InProcessOutside must exist before
 * anything is seeded and must outlive the game.
 */
#include "Options.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/async/MainThread.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/l10n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/reflect/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraStack.h"
#include "engine/render/Color32.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/testing/TestPrefs.h"
#include "engine/ui/LayoutRect.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Core/Messages.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/PlayerPanel.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/Boothstrap/SceneLoadingBar.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/Boothstrap/ZelvanGameState.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/Map/CameraControl.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Map/Data/MapData.h"
#include "game/Map/FogOfWar/IFogOfWarMapService.h"
#include "game/Map/IMapService.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/MapScreen.h"
#include "game/Player/IPlayerSettingsService.h"
#include "game/PlayerSetup/BattleSetupBuilder.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/PlayerSetup/ServiceBattleContent.h"
#include "game/Players/UnitGenerator.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/Screens/CombatFinishedPopup.h"
#include "game/Screens/GenericZelvanPopup.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/SetupScreen/SetupScreen.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/Unit.h"
#include "tools/devserver/Routes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves the declaration of environ to the program; Spawn needs it to pass this process's
// environment on to the child.
extern char** environ;

namespace
{
    struct Child
    {
        // Both fields start at -1, so a child that was not started cannot be mistaken for one.
        // Stderr is the read end of the pipe and belongs to the Child until ExitStatus closes it;
        // it carries standard output instead when Spawn was asked for that stream.
        pid_t Pid = -1;
        int Stderr = -1;
    };

    // Starts the game with its stderr (or stdout) on a pipe; extra environment entries first.
    Child Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                int stream = STDERR_FILENO)
    {
        // The strings in args own the text and argv holds bare pointers into them. All arguments
        // must therefore be in args before the first pointer is taken, since growing the vector
        // could move the strings. The null entry at the end is what posix_spawn uses to find the
        // end of the list.
        std::vector<std::string> args{ZELVAN_BINARY};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);

        // The given entries stand before the inherited ones, so a lookup that stops at the first
        // match, as getenv does, finds the test's value even if the same name is set in the
        // environment of the test run.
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
        // In the child, the write end of the pipe takes the place of the chosen stream, and the
        // read end, which only the parent uses, is closed. The stream that was not chosen still
        // goes where the test's own output goes.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], stream);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        Child child;
        EXPECT_EQ(posix_spawn(&child.Pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the write end. While any copy is open, read() waits
        // for more data and does not report the end, so ReadAll would hang after the child had
        // exited.
        close(pipeFds[1]);
        child.Stderr = pipeFds[0];
        return child;
    }

    // Reads stderr until `marker` appears (true) or the pipe closes (false).
    bool ReadUntil(const Child& child, const std::string& marker, std::string& seen)
    {
        // The search runs over everything read so far and not over the last block, so a marker
        // split across two reads is still found. If the marker is already in seen, nothing is read
        // at all. Text that follows the marker in the same block stays in seen for the caller.
        char buffer[512];
        while (seen.find(marker) == std::string::npos)
        {
            const ssize_t n = read(child.Stderr, buffer, sizeof(buffer));
            // Zero means that the write end was closed, which is normally the child's exit; a
            // negative value is a read error. Both end the wait, and the caller shows seen to
            // explain what was printed up to then.
            if (n <= 0)
                return false;
            seen.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    // Reads until the child closes its end, by waiting for a marker with control characters that
    // the game's console text is not expected to contain. It appends to seen, so output gathered
    // by an earlier ReadUntil is kept.
    void ReadAll(const Child& child, std::string& seen)
    {
        ReadUntil(child, std::string("\x01never\x01"), seen);
    }

    // The screenshot at `path` (removed afterwards) shows the hub: its background and its arena
    // panel, at bottom-left based points (the loading screen is gone).
    void ExpectTheHub(const std::string& path, bool keep = false)
    {
        // The picture is loaded before it is removed, so the checks below work on the copy in
        // memory. With keep set, the file stays as an artefact of the test.
        const Engine::Render::PixelImage shot = Engine::Render::Screenshot::LoadPng(path);
        if (!keep)
            std::remove(path.c_str());
        ASSERT_EQ(shot.Width(), 540);
        ASSERT_EQ(shot.Height(), 960);
        // One point of the picture with the colour expected there; What names the part of the hub
        // in the failure message.
        struct Probe
        {
            const char* What;
            int X, Y;
            uint8_t R, G, B;
        };
        // Each point lies on a flat area of a different part of the hub, so a part that is absent
        // or shifted shows up under its own name. The trophy bar is probed as empty, which fits a
        // seeded player who has none of the 100 trophies yet.
        const Probe points[] = {{"hub background", 20, 870, 28, 33, 48},
                                {"arena panel", 470, 820, 51, 61, 82},
                                {"empty trophy bar", 80, 670, 26, 26, 31},
                                {"fight button", 160, 460, 191, 115, 31},
                                {"navigation bar", 20, 20, 38, 46, 64}};
        for (const auto& p : points)
        {
            // Each channel may differ by 3 from the expected byte, which absorbs rounding in
            // blending and in the picture file. For the fight button, a red value from 188 to 194
            // passes.
            const auto pixel = shot.Pixel(p.X, p.Y);
            EXPECT_NEAR(pixel.r, p.R, 3) << p.What;
            EXPECT_NEAR(pixel.g, p.G, 3) << p.What;
            EXPECT_NEAR(pixel.b, p.B, 3) << p.What;
        }
    }

    // A fresh profile starts on the tutorial map over the hub: fog everywhere but a disc around
    // the hero, who stands by the map's origin in the middle of the screen, the map camera
    // following him (80 pixels a cell).
    void ExpectTheTutorialMap(const std::string& path)
    {
        // The file is removed as soon as it is loaded, so a later run cannot pass on a picture
        // left over from this one.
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
        // Two points must show fog and two grass, so both a map without fog and one that is fogged
        // all over fail. The hero is probed at (270, 480), the exact middle of a 540 by 960
        // picture, which also proves that the camera has settled on him.
        const Probe points[] = {{"fog in a corner", 20, 20, 13, 13, 20},
                                {"fog beyond the disc", 100, 200, 13, 13, 20},
                                {"grass uncovered beside the hero", 360, 570, 77, 140, 56},
                                {"grass uncovered below the hero", 240, 380, 77, 140, 56},
                                {"the hero", 270, 480, 217, 38, 38}};
        for (const auto& p : points)
        {
            const auto pixel = shot.Pixel(p.X, p.Y);
            EXPECT_NEAR(pixel.r, p.R, 3) << p.What;
            EXPECT_NEAR(pixel.g, p.G, 3) << p.What;
            EXPECT_NEAR(pixel.b, p.B, 3) << p.What;
        }
    }

    // Waits for the child, closes the pipe and returns the exit code, or a negative number if the
    // child did not exit by itself. A child killed by signal 9 gives -1009, which cannot be
    // confused with an exit code from 0 to 255. The pipe should have been read to its end before
    // this call: a child blocked on a full pipe would not exit, and the wait would not return.
    int ExitStatus(Child& child)
    {
        int status = 0;
        EXPECT_EQ(waitpid(child.Pid, &status, 0), child.Pid);
        close(child.Stderr);
        if (!WIFEXITED(status))
            return -1000 - (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return WEXITSTATUS(status);
    }

    // What a finished run leaves for the checks: the exit code as ExitStatus gives it, and
    // everything the run wrote to stderr.
    struct Outcome
    {
        int Status;
        std::string Seen;
    };

    // Runs the binary until it ends by itself. The pipe is drained before the status is collected,
    // since the reverse order could leave the child stuck on a full pipe. A run that does not end
    // would block here, so callers pass a frame limit or expect the start to fail.
    Outcome RunToTheEnd(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {})
    {
        Child child = Spawn(arguments, environment);
        Outcome outcome;
        ReadAll(child, outcome.Seen);
        outcome.Status = ExitStatus(child);
        return outcome;
    }

    // Collects the lines that begin with the given text. Calling rfind with position 0 tries the
    // match at the very start of the line and nowhere else, so the same words further along a line
    // do not count.
    std::vector<std::string> LinesStartingWith(const std::string& seen, const std::string& start)
    {
        std::vector<std::string> found;
        std::istringstream lines(seen);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(start, 0) == 0)
                found.push_back(line);
        return found;
    }

    // From "Quit after N frames."; -1 without that line.
    int64_t FramesRun(const std::string& seen)
    {
        // The last occurrence is taken, because the quit line is written at the end of a run.
        // std::stoll stops at the first character that is not a digit, so "Quit after 120 frames."
        // gives 120.
        const std::string marker = "Quit after ";
        const size_t at = seen.rfind(marker);
        return at == std::string::npos ? -1 : std::stoll(seen.substr(at + marker.size()));
    }

    // Counts matches that may overlap, because the search goes on one character after each hit:
    // "aa" is found twice in "aaa". For the log phrases counted here this equals the plain number
    // of occurrences.
    size_t Occurrences(const std::string& text, const std::string& part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    // Reads a whole file as it is on disk, without changing line ends. A file that cannot be
    // opened gives an empty text and no error, so callers that edit the text first check that the
    // part they want to replace is there.
    std::string ReadText(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // 300 frames of the shipped game over a data folder, its probes and backend at `baseUrl`; the
    // run must end well. What it wrote to the console.
    std::string RunShippedGame(const Engine::Storage::Testing::TemporaryFolder& data, const std::string& baseUrl)
    {
        // The data folder is passed in by the caller and outlives the run, so a second call with
        // the same folder is the next start of the same player. The probes and the backend both
        // point to the local server, which keeps the run away from the real network.
        Child child = Spawn(
            {"--headless", "--frames", "300", "--content", ZELVAN_CONTENT_DIR, "--data-dir", data.Path().string()},
            {"ZELVAN_PROBE_URLS=" + baseUrl + "/generate_204", "ZELVAN_BACKEND_URL=" + baseUrl});
        std::string seen;
        ReadAll(child, seen);
        EXPECT_EQ(ExitStatus(child), 0) << seen;
        return seen;
    }

    // One run of the shipped game without an error line, then the records under the keys.
    std::vector<std::string> StartAndRead(const Engine::Storage::Testing::TemporaryFolder& data,
                                          const std::string& baseUrl, std::initializer_list<const char*> keys)
    {
        // The child has exited before the preferences are opened, and they are closed again before
        // the function returns. The test and a running game therefore do not hold the same data
        // folder at one time. The records come back in the order of the keys.
        const std::string seen = RunShippedGame(data, baseUrl);
        EXPECT_EQ(Occurrences(seen, "[error]"), 0u) << seen;
        Engine::Storage::Prefs::Open(data.Path());
        std::vector<std::string> records;
        for (const char* key : keys)
            records.push_back(Engine::Storage::Prefs::GetString(key));
        Engine::Storage::Prefs::Close();
        return records;
    }

    // A content folder whose first scene is empty, so the frame loop runs with nothing that
    // reaches the network, and a data folder of the run's own.
    struct QuietGame
    {
        // The content and the data have separate folders that live as long as the object, so a
        // test can change the permissions of the data folder alone, or give the same data folder
        // to two runs.
        Engine::Storage::Testing::TemporaryFolder Content;
        Engine::Storage::Testing::TemporaryFolder Data;

        QuietGame()
        {
            // The scene file has the name the game looks for first; a content folder without
            // scenes/Boot.scene.json is refused at the start. The folder has to be created before
            // the stream can write into it.
            std::filesystem::create_directories(Content.Path() / "scenes");
            std::ofstream(Content.Path() / "scenes" / "Boot.scene.json") << R"({ "name": "Boot", "objects": [] })";
        }

        // Takes the test's own options and adds the two folders at the end. The vector is passed
        // by value, so the caller's list is left alone and the object can be used for several
        // runs.
        std::vector<std::string> Arguments(std::vector<std::string> arguments) const
        {
            arguments.insert(arguments.end(),
                             {"--content", Content.Path().string(), "--data-dir", Data.Path().string()});
            return arguments;
        }
    };
} // namespace

// Parses one command line with a value for each of the options and checks the type each one ends
// up in: the frame count and the seed as numbers, 800x600 split into width and height. An empty
// command line must then give the defaults.
TEST(Options, ParsesTheKnownOptions)
{
    // The options are mixed on purpose, some with a value and one without, so a parser that took
    // too much or too little for one of them would misread the next.
    auto result = Zelvan::ParseOptions({"--headless", "--frames", "120", "--screenshot", "out.png", "--data-dir",
                                        "/tmp/d", "--content", "c", "--seed", "42", "--size", "800x600"});
    ASSERT_TRUE(result.Parsed) << result.Error;
    // The result is dereferenced only after the assertion above; on a refused command line Parsed
    // is empty and Error holds the text.
    const auto& o = *result.Parsed;
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.Frames, 120);
    EXPECT_EQ(o.Screenshot, "out.png");
    EXPECT_EQ(o.DataDir, "/tmp/d");
    EXPECT_EQ(o.ContentDir, "c");
    EXPECT_EQ(o.Seed, 42u);
    EXPECT_EQ(o.Width, 800);
    EXPECT_EQ(o.Height, 600);

    // Frames must stay unset without the option, and not become 0, because an unset count means
    // that the run goes on until it is told to stop. The default size of 540 by 960 is the one the
    // picture checks expect.
    auto defaults = Zelvan::ParseOptions({});
    ASSERT_TRUE(defaults.Parsed);
    EXPECT_FALSE(defaults.Parsed->Headless);
    EXPECT_FALSE(defaults.Parsed->Frames);
    EXPECT_EQ(defaults.Parsed->Width, 540);
    EXPECT_EQ(defaults.Parsed->Height, 960);
}

// Each entry is refused for its own reason: an unknown name, no value, a value that is not a whole
// number, one out of range or an empty one. "12x" shows that a number must use up the whole value,
// and "0x5" that a width of zero is not accepted. Each refusal has to come with a text for the
// user.
TEST(Options, RefusesWhatItCannotUse)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--frames", "12x"},
        {"--size", "540"},
        {"--size", "0x5"},
        {"--size", "axb"},
        {"--seed", "-3"},
        {"--screenshot"},
        {"--data-dir", ""},
        {"--content"},
        {"headless"},
        // An option where a value belongs is not taken as the value.
        {"--screenshot", "--headless"},
        {"--content", "-h"},
        {"--data-dir", "--frames", "3"},
    };
    for (const auto& arguments : bad)
    {
        auto result = Zelvan::ParseOptions(arguments);
        EXPECT_FALSE(result.Parsed) << arguments[0];
        EXPECT_FALSE(result.Error.empty());
    }
}

// The plainest full run: the loop stops by itself at the limit, and the count in the quit line
// must be exactly the number asked for, not one more or one less.
TEST(Game, HeadlessRunForAFixedNumberOfFramesExitsZero)
{
    QuietGame game;
    Child child = Spawn(game.Arguments({"--headless", "--frames", "120"}));
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    EXPECT_NE(seen.find("Quit after 120 frames."), std::string::npos) << seen;
}

// Without --frames the run has no end of its own, so the signal is what stops it. Status 0 shows
// that the game caught the signal and left through its normal exit: a child killed by SIGTERM (15)
// would give -1015 from ExitStatus.
TEST(Game, TerminationSignalsEndTheRunCleanly)
{
    for (int signal : {SIGTERM, SIGINT})
    {
        QuietGame game;
        Child child = Spawn(game.Arguments({"--headless"}));
        std::string seen;
        // The signal may be sent only after this line has appeared. Sent any earlier, it could
        // reach the child before the game is ready to handle it.
        ASSERT_TRUE(ReadUntil(child, "Ctrl+C stops it.", seen)) << seen;
        ASSERT_EQ(kill(child.Pid, signal), 0);
        // Reads on into the same text, so that the message of a failed check shows the whole
        // output and the child cannot stall on its last lines.
        ReadAll(child, seen);
        EXPECT_EQ(ExitStatus(child), 0) << strsignal(signal) << "\n" << seen;
    }
}

TEST(Game, FallsBackToHeadlessWithOneLineWhenThereIsNoDisplay)
{
    // The option --headless is left out on purpose and SDL gets its dummy video driver, so the
    // game itself has to notice that there is no display. The frame limit of 3 ends the run.
    QuietGame game;
    Child child = Spawn(game.Arguments({"--frames", "3"}), {"SDL_VIDEODRIVER=dummy"});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    const auto first = seen.find("No display available");
    ASSERT_NE(first, std::string::npos) << seen;
    // The search starts one character after the first hit, so it can only find a second message;
    // none may be there.
    EXPECT_EQ(seen.find("No display available", first + 1), std::string::npos) << seen;
    EXPECT_NE(seen.find("Frame loop running headless."), std::string::npos) << seen;
}

TEST(Game, UnknownOptionPrintsUsageAndExitsTwo)
{
    // No content or data folder is needed, because the options are refused before either would be
    // used. Status 2 marks a wrong command line, as opposed to status 1 for a start or a
    // screenshot that failed.
    Child child = Spawn({"--no-such-option"});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 2);
    EXPECT_NE(seen.find("Usage: zelvan"), std::string::npos) << seen;
}

// The pipe is put on standard output this time, since help that was asked for belongs there and
// not among the errors. Putting --headless before the flag shows that help is honoured wherever it
// stands, and without starting a run.
TEST(Game, HelpPrintsTheUsageToStandardOutputAndExitsZero)
{
    for (const char* flag : {"--help", "-h"})
    {
        Child child = Spawn({"--headless", flag}, {}, STDOUT_FILENO);
        std::string seen;
        ReadAll(child, seen);
        EXPECT_EQ(ExitStatus(child), 0) << flag;
        EXPECT_NE(seen.find("Usage: zelvan"), std::string::npos) << flag << ": " << seen;
        EXPECT_NE(seen.find("--screenshot FILE"), std::string::npos) << seen;
    }
}

TEST(Game, HeadlessRunStartsTheGameAndTheScreenshotShowsTheTutorialMapOverTheHub)
{
    // The connectivity probes answer from the development server's routes on 127.0.0.1.
    Engine::Testing::LocalHttpServer probes([](httplib::Server& server) { DevServer::RegisterAllRoutes(server); });
    // The fresh, empty folder is what makes this a first start, and a first start is what leads to
    // the tutorial map and not to the hub.
    Engine::Storage::Testing::TemporaryFolder data;
    const std::string path = Engine::Testing::ScreenshotPath("tutorial-map.png");
    // The run is spawned directly and not with RunShippedGame, because it needs a screenshot and
    // twice the frames: by frame 600 the loading screen must be gone and the map drawn.
    Child child =
        Spawn({"--headless", "--frames", "600", "--screenshot", path, "--content", ZELVAN_CONTENT_DIR, "--data-dir",
               data.Path().string()},
              {"ZELVAN_PROBE_URLS=" + probes.BaseUrl() + "/generate_204", "ZELVAN_BACKEND_URL=" + probes.BaseUrl()});
    std::string seen;
    ReadAll(child, seen);
    // The status is asserted, not just expected: without a clean end there may be no picture, and
    // the checks on it would only add misleading failures.
    ASSERT_EQ(ExitStatus(child), 0) << seen;
    EXPECT_NE(seen.find("Start game flow"), std::string::npos) << seen;
    // The stand-ins' own lines are at debug level; the start names them once.
    EXPECT_EQ(seen.find("analytics: game_start"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("(stand-in)"), std::string::npos) << seen;
    EXPECT_EQ(Occurrences(seen, "Local stand-ins in use: "), 1u) << seen;

    ExpectTheTutorialMap(path);
}

TEST(Game, EachStartSignsInOnceAndTheNextStartSendsTheStoredToken)
{
    // One sign-in as the server saw it: the header the game sent and the body it was given in
    // return. The second sign-in is compared with the first through these.
    struct Auth
    {
        std::string Authorization;
        std::string Answer;
    };
    // The logger runs on the server's threads while the test's own thread waits for the child, so
    // the list is touched only under the lock. The mutex and the list are declared before the
    // server and therefore outlive it.
    std::mutex mutex;
    std::vector<Auth> auths;
    Engine::Testing::LocalHttpServer server(
        [&](httplib::Server& routes)
        {
            DevServer::RegisterAllRoutes(routes);
            routes.set_logger(
                [&](const httplib::Request& req, const httplib::Response& res)
                {
                    // The logger sees each request, including the connectivity probes, so all but
                    // the sign-in are left out. This is what makes the later size check a count of
                    // sign-ins.
                    if (req.path != "/public/auth/token")
                        return;
                    std::lock_guard lock(mutex);
                    auths.push_back({req.get_header_value("Authorization"), res.body});
                });
        });
    Engine::Storage::Testing::TemporaryFolder data;
    const auto start = [&] { return RunShippedGame(data, server.BaseUrl()); };
    const std::string first = start();
    EXPECT_EQ(Occurrences(first, "POST /public/auth/token"), 1u) << first;
    EXPECT_NE(first.find("Local stand-ins in use: "), std::string::npos) << "the start went through: " << first;
    start();
    // The server is still running here, so the list is locked for reading too.
    std::lock_guard lock(mutex);
    ASSERT_EQ(auths.size(), 2u);
    EXPECT_EQ(auths[0].Authorization, "") << "the first run has no token";
    const size_t at = auths[0].Answer.find("\"IdentityToken\":\"");
    ASSERT_NE(at, std::string::npos) << auths[0].Answer;
    // The searched text "IdentityToken":" with its quotes is 17 characters long, so at + 17 is the
    // first character of the token. The token then runs up to the next quote: from
    // "IdentityToken":"abc" it takes abc.
    const size_t begin = at + 17;
    const std::string token = auths[0].Answer.substr(begin, auths[0].Answer.find('"', begin) - begin);
    EXPECT_EQ(auths[1].Authorization, "Bearer " + token) << "the token written back is sent by the next start";
    // The output of the first run is searched for the token's text itself, so it would be found
    // under any label.
    EXPECT_EQ(first.find(token), std::string::npos) << "the token is never logged";
}

// A returning player's battle progress ("Battle_Progress" with an arena reached) lands on the hub;
// a fresh profile takes the tutorial-map path. The card services start from the shipped content
// without an error line either way.
TEST(Game, TheFirstScreenFollowsTheSavedBattleProgressAndTheCardServicesStartCleanly)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    const auto run = [&](const Engine::Storage::Testing::TemporaryFolder& data)
    { return RunShippedGame(data, server.BaseUrl()); };
    const auto standIns = [](const std::string& seen)
    {
        const size_t at = seen.find("Local stand-ins in use: ");
        return at == std::string::npos ? std::string() : seen.substr(at, seen.find('\n', at) - at);
    };

    Engine::Storage::Testing::TemporaryFolder seeded;
    // The record is seeded through the same preference store the game uses. It has to be saved and
    // closed before the child starts, so that the child finds it on disk and the folder free.
    Engine::Storage::Prefs::Open(seeded.Path());
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":2,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":1}})");
    Engine::Storage::Prefs::Save();
    Engine::Storage::Prefs::Close();
    const std::string returning = run(seeded);
    // A run that did not get as far as the summary line gives an empty text, in which the searches
    // below would find nothing and pass. This assertion rules that out first.
    ASSERT_NE(standIns(returning), "") << "the start went through: " << returning;
    EXPECT_EQ(standIns(returning).find("screens"), std::string::npos) << "the hub stays on top: " << returning;
    EXPECT_EQ(standIns(returning).find("battle progress"), std::string::npos) << returning;
    EXPECT_EQ(Occurrences(returning, "[error]"), 0u) << returning;

    // The second run differs from the first in nothing but its empty data folder, so a different
    // first screen can only come from the saved progress.
    Engine::Storage::Testing::TemporaryFolder fresh;
    const std::string first = run(fresh);
    EXPECT_EQ(Occurrences(first, "[error]"), 0u) << first;
    // The tutorial map went on top: entering it saved its first record.
    Engine::Storage::Prefs::Open(fresh.Path());
    // The map saves its record when it is entered, which shows from outside that the tutorial map,
    // with id 0, was opened; no picture is needed for it.
    const std::string maps = Engine::Storage::Prefs::GetString("Map_Data_v2");
    Engine::Storage::Prefs::Close();
    EXPECT_NE(maps.find("\"MapId\":0"), std::string::npos) << maps;
    EXPECT_NE(maps.find("\"IsValid\":true"), std::string::npos) << maps;
}

// A generator of opponents that cannot be read leaves the game without opponents and power
// scores, with a warning naming the file and the field, but the start still reaches the hub.
TEST(Game, AnOpponentGeneratorThatCannotBeReadDoesNotStopTheStart)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Storage::Testing::TemporaryFolder scratch;
    // The generator file is damaged in a copy, so the shipped content stays as it is for the other
    // tests. The copy goes away with the scratch folder.
    const std::string content = (scratch.Path() / "content").string();
    std::filesystem::copy(ZELVAN_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string file = content + "/assets/services/OpponentsChooserFactory.asset.json";
    std::string text = ReadText(file);
    const std::string curve = R"("m_HeroLevelCurve": { "keys": [ { "time": 0,)";
    // The text to be replaced must be in the file. If the content changes its layout, the test
    // stops here with a clear message; without the check, replace() would throw on the position
    // npos.
    ASSERT_NE(text.find(curve), std::string::npos);
    text.replace(text.find(curve), curve.size(), R"("m_HeroLevelCurve": { "keys": [ { "time": "soon",)");
    std::ofstream(file, std::ios::trunc) << text;

    Engine::Storage::Testing::TemporaryFolder data;
    Engine::Storage::Prefs::Open(data.Path());
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":2,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":1}})");
    Engine::Storage::Prefs::Save();
    Engine::Storage::Prefs::Close();
    // This is the run of RunShippedGame with another content folder, which that function cannot
    // take.
    Child child =
        Spawn({"--headless", "--frames", "300", "--content", content, "--data-dir", data.Path().string()},
              {"ZELVAN_PROBE_URLS=" + server.BaseUrl() + "/generate_204", "ZELVAN_BACKEND_URL=" + server.BaseUrl()});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    // The message must lead to the exact value: the file, then the field, then the first key's
    // time, where the text "soon" stands in place of the number 0.
    EXPECT_NE(seen.find("OpponentsChooserFactory.asset.json': m_HeroLevelCurve: keys[0].time"), std::string::npos)
        << seen;
    EXPECT_EQ(Occurrences(seen, "No opponent generator: 'assets/services/OpponentsChooserFactory'"), 1u) << seen;
    const size_t standIns = seen.find("Local stand-ins in use: ");
    ASSERT_NE(standIns, std::string::npos) << "the start went through: " << seen;
    EXPECT_EQ(seen.substr(standIns, seen.find('\n', standIns) - standIns).find("screens"), std::string::npos)
        << "the hub stays on top: " << seen;
}

// A new player's first start writes the account record with its defaults; the next start reads it
// back and leaves it as it was.
TEST(Game, ANewPlayersAccountRecordIsWrittenOnceAndReadBack)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Storage::Testing::TemporaryFolder data;
    // One full start followed by a look at the account record. Both calls share one data folder,
    // so the second start finds what the first one wrote.
    const auto start = [&]
    {
        const std::string seen = RunShippedGame(data, server.BaseUrl());
        EXPECT_EQ(Occurrences(seen, "[error]"), 0u) << seen;
        Engine::Storage::Prefs::Open(data.Path());
        const std::string record = Engine::Storage::Prefs::GetString("Player_Account_Details");
        Engine::Storage::Prefs::Close();
        return record;
    };
    const std::string first = start();
    // The whole text is compared, so a field that is added, renamed, reordered or given another
    // default fails here. Since the record is what players have on disk, such a change should be
    // made knowingly.
    EXPECT_EQ(first,
              R"({"Level":1,"Experience":0,"Username":"Wanderer","Score":0,"ProfileAvatar":"None","PlayerId":""})");
    EXPECT_EQ(start(), first);
}

TEST(Game, AScreenshotThatCannotBeWrittenFails)
{
    QuietGame game;
    // The run itself succeeds and only the picture fails, since its folder does not exist. That
    // must still end in status 1, or a script that wants the picture would take the run for a
    // success.
    Child child =
        Spawn(game.Arguments({"--headless", "--frames", "2", "--screenshot", "/nonexistent-folder/shot.png"}));
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 1) << seen;
}

// Headless, without a display or with --frames, a start that fails ends within a few frames with
// status 1 and one line that names the file or the step.
TEST(StartFailure, EndsTheRunWithOneLineNamingWhatFailed)
{
    Engine::Testing::LocalHttpServer probes([](httplib::Server& server) { DevServer::RegisterAllRoutes(server); });
    Engine::Storage::Testing::TemporaryFolder scratch;
    int folders = 0;
    // Hands out new paths, f1, f2 and so on, without creating anything. Each case gets its own, so
    // no case sees the data or the damaged content of another.
    const auto folder = [&] { return (scratch.Path() / ("f" + std::to_string(++folders))).string(); };
    // A copy of the shipped content with one file replaced (or, without a text, removed).
    const auto contentWithFile = [&](const std::string& file, const std::optional<std::string>& text)
    {
        const std::string copy = folder();
        std::filesystem::copy(ZELVAN_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
        if (text.has_value())
            std::ofstream(copy + "/" + file, std::ios::trunc) << *text;
        else
            std::filesystem::remove(copy + "/" + file);
        return copy;
    };
    // Shortens the call for scene files, whose paths differ in the scene's name only.
    const auto contentWith = [&](const std::string& scene, const std::string& text)
    { return contentWithFile("scenes/" + scene + ".scene.json", text); };
    const std::string knightFile = "assets/cards/Knight.asset.json";
    const std::string knight = ReadText(std::string(ZELVAN_CONTENT_DIR) + "/" + knightFile);
    // Builds a copy of the content in which one part of the Knight card is replaced. The text is
    // copied first, so each variant starts from the shipped card and not from the one before. The
    // check names the part it did not find before replace() would throw.
    const auto knightWith = [&](const std::string& from, const std::string& to)
    {
        EXPECT_NE(knight.find(from), std::string::npos) << from;
        return contentWithFile(knightFile, std::string(knight).replace(knight.find(from), from.size(), to));
    };
    // Four ways to spoil the same card: text that is not JSON, a number replaced by a string, a
    // number out of range and no file at all. Each must be reported in its own words. The second
    // comma is what the parser stumbles over in the first of them.
    const std::string knightSyntax = knightWith("\"m_Id\": 103,", "\"m_Id\": 103,,");
    const std::string knightWrongType = knightWith("\"Health\": 30,", "\"Health\": \"thirty\",");
    const std::string knightNegative = knightWith("\"Health\": 30,", "\"Health\": -30,");
    const std::string knightMissing = contentWithFile(knightFile, std::nullopt);
    // The beginning shared by the messages about a card that is there but cannot be used: the
    // card, the list it belongs to and the full path of the file. The cases add the reason after
    // it.
    const auto knightCannotLoad = [&](const std::string& content) {
        return "The card 'assets/cards/Knight' of 'UnitCards' cannot be loaded: '" + content + "/" + knightFile + "': ";
    };
    const std::string startup = ReadText(std::string(ZELVAN_CONTENT_DIR) + "/scenes/Startup.scene.json");
    const std::string barField = R"("m_LoadingBar": "#/LoadingCanvas/Bar:SceneLoadingBar",)";
    // Asserted before the erase in the next line, which needs a valid position. The field is
    // removed with its trailing comma, so the scene is still valid JSON and fails for the absent
    // loading bar, not for its syntax.
    ASSERT_NE(startup.find(barField), std::string::npos);
    const std::string startupWithoutBar = std::string(startup).erase(startup.find(barField), barField.size());

    const std::string brokenBoot = contentWith("Boot", "{ \"name\": \"Boot\", \"objects\": [ {");
    const std::string brokenStartup = contentWith("Startup", "{ \"name\": \"Startup\",\n  \"objects\": [ ");
    const std::string noLoadingBar = contentWith("Startup", startupWithoutBar);
    // The path is used for a plain file here, so the game finds something at the place of its data
    // folder that it can neither enter nor create.
    const std::string plainFile = folder();
    std::ofstream(plainFile) << "not a folder";

    // One kind of broken start: the command line, a text that must be part of the one error line
    // and, where set, a text that may appear just once in the whole output.
    struct Case
    {
        const char* What;
        std::vector<std::string> Arguments;
        std::string Expected;
        // A text that must appear exactly once in the output (an error not repeated).
        std::string Once;
    };
    // The limit of 3000 frames is far above the 60 allowed below. A game that ignored the failure
    // and ran on would still end, but with too many frames.
    const std::string headless[] = {"--headless", "--frames", "3000"};
    // Puts the headless options in front unless the run is to be open-ended. An open run has no
    // frame limit, so it ends only if the failed start ends it.
    const auto run = [&](std::vector<std::string> arguments, bool open = false)
    {
        if (!open)
            arguments.insert(arguments.begin(), std::begin(headless), std::end(headless));
        return arguments;
    };
    const std::string content = ZELVAN_CONTENT_DIR;
    const std::vector<Case> cases = {
        // Open-ended and without a display: the same line and exit.
        {"no content folder",
         run({"--content", "/nonexistent", "--data-dir", folder()}, true),
         "zelvan: cannot start: the content folder '/nonexistent' has no scenes/Boot.scene.json",
         {}},
        {"a broken first scene",
         run({"--content", brokenBoot, "--data-dir", folder()}),
         brokenBoot + "/scenes/Boot.scene.json: not valid JSON: parse error at line 1, column",
         {}},
        {"a broken start-up scene", run({"--content", brokenStartup, "--data-dir", folder()}),
         "The start-up scene 'scenes/Startup' cannot be loaded", "parse error at line 2"},
        {"a start component without its loading bar",
         run({"--content", noLoadingBar, "--data-dir", folder()}),
         "The game context has no loading bar.",
         {}},
        // The cards load only when used; their files are read at the start.
        {"a unit card with a syntax error",
         run({"--content", knightSyntax, "--data-dir", folder()}),
         knightCannotLoad(knightSyntax) + "parse error at line 4, column 15: syntax error",
         {}},
        {"a unit card field of the wrong type",
         run({"--content", knightWrongType, "--data-dir", folder()}),
         knightCannotLoad(knightWrongType) + "m_CardLevelAttributes[0].Health: expected a number but found a string",
         {}},
        {"a unit card with a negative health",
         run({"--content", knightNegative, "--data-dir", folder()}),
         knightCannotLoad(knightNegative) +
             "the unit card 'Knight', field m_CardLevelAttributes[0].Health: -30 is out of range",
         {}},
        {"a unit card without its file",
         run({"--content", knightMissing, "--data-dir", folder()}),
         "The card 'assets/cards/Knight' of 'UnitCards' cannot be loaded: there is no data asset "
         "'assets/cards/Knight' (no file '" +
             knightMissing + "/" + knightFile + "')",
         {}},
        {"a file where the data folder should be",
         run({"--content", content, "--data-dir", plainFile}),
         "the data folder '" + plainFile + "' cannot be used: Not a directory",
         {}},
        {"a data folder that cannot be made",
         run({"--content", content, "--data-dir", "/proc/zelvan-data"}),
         "the data folder '/proc/zelvan-data' cannot be used",
         {}},
    };
    // Each case is one child process, with the dummy video driver so that the open-ended case
    // meets no display either. The local server is passed as well, which leaves the damaged
    // content or folder as the one thing that can stop the start.
    for (const Case& c : cases)
    {
        const Outcome outcome = RunToTheEnd(c.Arguments, {"SDL_VIDEODRIVER=dummy",
                                                          "ZELVAN_PROBE_URLS=" + probes.BaseUrl() + "/generate_204",
                                                          "ZELVAN_BACKEND_URL=" + probes.BaseUrl()});
        EXPECT_EQ(outcome.Status, 1) << c.What << "\n" << outcome.Seen;
        const auto lines = LinesStartingWith(outcome.Seen, "zelvan: cannot start: ");
        // Exactly one such line may be there, so the same failure is not reported twice at
        // different levels. It is asserted because lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << c.What << "\n" << outcome.Seen;
        EXPECT_THAT(lines[0], ::testing::HasSubstr(c.Expected)) << c.What;
        // FramesRun gives -1 if there is no quit line, so this shows that the game left through
        // its normal end even though the start failed. The upper bound shows that it did not run
        // on until its limit.
        EXPECT_GE(FramesRun(outcome.Seen), 0) << c.What << "\n" << outcome.Seen;
        EXPECT_LT(FramesRun(outcome.Seen), 60) << c.What << "\n" << outcome.Seen;
        // The failure must reach the code that reports it. An exception left in a task that nobody
        // awaited would turn up here as a second, unclear message.
        EXPECT_EQ(outcome.Seen.find("Unobserved task exception"), std::string::npos) << c.What << "\n" << outcome.Seen;
        if (!c.Once.empty())
        {
            // The broken start-up scene uses this: its parse error may be part of the start's
            // error line but not also be logged on its own.
            EXPECT_EQ(Occurrences(outcome.Seen, c.Once), 1u) << c.What << "\n" << outcome.Seen;
        }
    }
}

TEST(StartFailure, AReadOnlyDataFolderEndsTheRun)
{
    // File permissions do not hold root back, so as root the folder would stay writable and the
    // test could not fail in the intended way.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder; the folder under /proc stands in for it above";
    QuietGame game;
    // Read and execute stay, so the folder can still be entered and listed; only creating files in
    // it is refused.
    std::filesystem::permissions(game.Data.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::replace);
    const Outcome outcome = RunToTheEnd(game.Arguments({"--headless", "--frames", "3000"}));
    // The permissions are restored before anything is asserted, because a failed assertion returns
    // from the test at once and the temporary folder could then not be cleaned up.
    std::filesystem::permissions(game.Data.Path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    EXPECT_EQ(outcome.Status, 1) << outcome.Seen;
    const auto lines = LinesStartingWith(outcome.Seen, "zelvan: cannot start: ");
    ASSERT_EQ(lines.size(), 1u) << outcome.Seen;
    EXPECT_THAT(lines[0], ::testing::HasSubstr("the data folder '" + game.Data.Path().string() + "' cannot be used"));
}

TEST(StartFailure, ADataFolderInUseByAnotherRunningGameEndsTheSecondRun)
{
    QuietGame game;
    // The first game has no frame limit and holds the data folder until it is told to stop.
    // Waiting for its line makes sure that it has got as far as the frame loop before the second
    // one is started.
    Child first = Spawn(game.Arguments({"--headless"}));
    std::string firstSeen;
    ASSERT_TRUE(ReadUntil(first, "Ctrl+C stops it.", firstSeen)) << firstSeen;

    // Arguments adds the same two folders again, so the second process asks for the folder the
    // first one holds. Its frame limit ends it even if it were let in.
    const Outcome second = RunToTheEnd(game.Arguments({"--headless", "--frames", "3000"}));
    EXPECT_EQ(second.Status, 1) << second.Seen;
    const auto lines = LinesStartingWith(second.Seen, "zelvan: cannot start: ");
    ASSERT_EQ(lines.size(), 1u) << second.Seen;
    EXPECT_THAT(lines[0], ::testing::HasSubstr("the data folder '" + game.Data.Path().string() + "' cannot be used"));
    EXPECT_THAT(lines[0], ::testing::HasSubstr("in use by another process"));

    // The first game must have been left undisturbed by the refused one: it still answers the
    // signal and ends with status 0. This also reaps the process, so none is left behind.
    ASSERT_EQ(kill(first.Pid, SIGTERM), 0);
    ReadAll(first, firstSeen);
    EXPECT_EQ(ExitStatus(first), 0) << "the first game runs on unharmed\n" << firstSeen;
}

namespace
{
    // What an in-process game talks to: the development server's routes on loopback as probe and
    // backend, and preferences in a folder of their own. The statics go back when it goes.
    struct InProcessOutside
    {
        // The members are initialised before this body runs, so the server already listens and its
        // address can be used here. The shipped platform settings are loaded first and only the
        // probe address and the backend are replaced; whatever else the file sets stays as
        // shipped. Reachability is forced so that the state of the machine's network does not
        // matter.
        InProcessOutside()
        {
            using Scripts::Runtime::Boothstrap::PlatformSettings;
            Engine::Net::Reachability::Force(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
            PlatformSettings platform = PlatformSettings::Load(std::string(ZELVAN_CONTENT_DIR) + "/platform.json");
            platform.ProbeAddresses = {probes.BaseUrl() + "/generate_204"};
            platform.BackendBaseUrl = probes.BaseUrl();
            PlatformSettings::Set(platform);
        }
        // Puts back state that belongs to the whole process and would otherwise leak into the next
        // test. The body runs before the members are destroyed, so the server and the test's
        // preferences still exist at this point. A game must be gone by then, which is why tests
        // declare it after this object.
        ~InProcessOutside()
        {
            Engine::Localization::Current().Clear();
            Scripts::Runtime::Boothstrap::ZelvanGameState::ResetStatics();
            Korvel::Framework::Core::Messages::Reset();
            Scripts::Runtime::Boothstrap::PlatformSettings::Reset();
            Engine::Screen::Reset();
            Engine::Net::Reachability::Reset();
        }

        // Declared before the preferences and so destroyed after them.
        Engine::Testing::LocalHttpServer probes{[](httplib::Server& server) { DevServer::RegisterAllRoutes(server); }};
        Engine::Storage::Testing::ScopedPrefs prefs;
    };

    // A player who reached an arena: the start lands on the hub (a fresh profile starts on the
    // tutorial map).
    void SeedReturningPlayer()
    {
        // Writes into whichever preferences are open, so a ScopedPrefs or an opened data folder
        // has to be there already. The Save at the end also puts records on disk that the caller
        // set before this call.
        Engine::Storage::Prefs::SetString(
            "Battle_Progress",
            R"({"BattlesWon":2,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":1}})");
        Engine::Storage::Prefs::Save();
    }

    // The game as main() starts it, on the test clock, drawing off-screen; the boot scene is
    // loaded by the test.
    struct InProcessGame
    {
        // The order follows what depends on what: the main thread is set up, the off-screen
        // pipeline is built on the runtime, the game's types are registered, and then the content
        // root, the scenes and the texts are set. No scene is loaded here, so a test can still
        // seed the random generator or its records before the boot scene starts.
        InProcessGame()
        {
            Engine::MainThread::Install();
            pipeline = std::make_unique<Engine::Render::RenderPipeline>(
                runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
            Scripts::Runtime::Boothstrap::RegisterGameContent();
            Engine::Catalog::Current().SetContentRoot(ZELVAN_CONTENT_DIR);
            Engine::SceneDocument::RegisterScenes(runtime->Scenes(), ZELVAN_CONTENT_DIR);
            Engine::Localization::Current().Load(ZELVAN_CONTENT_DIR);
        }
        // The pipeline was built over what the runtime holds, so it is dropped while the runtime
        // still stands. Tests that took a picture clear its path earlier, because the last frame
        // would be written over it here.
        ~InProcessGame()
        {
            Scripts::Runtime::Boothstrap::ResetGameContent();
            pipeline.reset();
        }

        // Loads the boot scene and runs until the hub is on the stack, the holder idle and the
        // loading screen gone; holder is the last one found.
        bool ReachTheSettledHub(Scripts::Runtime::Screens::ZelvanScreenHolder*& holder)
        {
            using Scripts::Runtime::Screens::BattleScreen;
            using Scripts::Runtime::Screens::ZelvanScreenHolder;
            // From the boot scene the game goes on to its other scenes by itself while frames are
            // run. The result is false if the hub has not settled within 60 seconds, and holder
            // may then be null, so callers check one of the two.
            runtime->Scenes().LoadNow("scenes/Boot");
            holder = nullptr;
            return runtime.RunUntil(
                [&]
                {
                    // The world and the holder are looked up anew at each poll, because the scenes
                    // change during the start and a pointer from an earlier frame could belong to
                    // a scene that is gone. Between scenes there may be no world at all.
                    auto* world = Engine::World::Current();
                    holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
                    // The loading screen, over the hub until the game runs, must be gone too.
                    return holder != nullptr && holder->GetOnStack<BattleScreen>(true) != nullptr &&
                           !holder->IsProcessing() &&
                           world->FindObjectOfType<Scripts::Runtime::Boothstrap::SceneLoadingBar>() == nullptr;
                },
                std::chrono::seconds(60));
        }

        // The pipeline is declared after the runtime it is built on, so the runtime is constructed
        // first and destroyed last.
        Engine::Testing::HeadlessRuntime runtime;
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline;
    };
} // namespace

namespace
{
    // The returning player's hub, top to bottom: the player, the arena with its trophies, the
    // fight, the versus button, the entry buttons, the chest slots and the navigation bar, each
    // on the screen and none over another.
    void ExpectTheHubsLayout(const Scripts::Runtime::Screens::BattleScreen& hub)
    {
        // These texts follow from the record written by SeedReturningPlayer: arena 1 and no
        // trophies yet, hence "0/100" and a bar filled to 0.0. With another seed they would have
        // to change together.
        EXPECT_EQ(hub.PlayerPanel->PlayerLevelText->GetText(), "lvl. 1");
        EXPECT_FALSE(hub.PlayerPanel->PlayerNameText->GetText().empty());
        EXPECT_EQ(hub.ArenaName->GetText(), "Meadow Arena");
        EXPECT_EQ(hub.ArenaNumber->GetText(), "1");
        EXPECT_EQ(hub.ArenaRemainingScore->GetText(), "0/100");
        EXPECT_FLOAT_EQ(hub.NextArenaFill->FillAmount(), 0.0f);
        EXPECT_TRUE(hub.BattleButton->Owner()->ActiveInHierarchy());
        EXPECT_TRUE(hub.DeliveryServiceFound()) << "the fight can start";
        ASSERT_NE(hub.Navigation(), nullptr);
        EXPECT_TRUE(hub.Navigation()->Owner()->ActiveInHierarchy());
        EXPECT_FALSE(hub.DownloadBar()->ActiveInHierarchy()) << "nothing is downloading";
        EXPECT_EQ(hub.ChestSlots->Slots().size(), 4u) << "one view per chest slot";

        // One block of the hub with its edges in screen pixels. The edges are filled in by the
        // loop below, once the object is known to exist.
        struct Box
        {
            const char* What;
            const Engine::SceneObject* Object;
            float Left = 0, Bottom = 0, Right = 0, Top = 0;
        };
        // The order is the order on the screen from top to bottom, and the last loop relies on it.
        // For the arena and the entry buttons the parent object is taken, because the named part
        // is just one element inside the block.
        std::vector<Box> boxes{{"player", hub.PlayerPanel->Owner()},
                               {"arena", hub.ArenaName->Owner()->GetTransform()->Parent()->Owner()},
                               {"fight", hub.BattleButton->Owner()},
                               {"versus", nullptr},
                               {"entries", hub.QuestButton->Owner()->GetTransform()->Parent()->Owner()},
                               {"chest slots", hub.ChestSlots->Owner()},
                               {"navigation", hub.Navigation()->Owner()}};
        // The versus control is found by its name among the hub's children and put into the fourth
        // place, index 3, which was left null above. If the list is reordered, this index has to
        // move with it.
        for (size_t i = 0; i < hub.Owner()->ChildCount(); ++i)
            if (hub.Owner()->GetChild(i)->Name() == "Versus")
                boxes[3].Object = hub.Owner()->GetChild(i);
        for (Box& box : boxes)
        {
            // A versus control that was not found is still null and stops the check here under its
            // own name.
            ASSERT_NE(box.Object, nullptr) << box.What;
            const auto* rect = dynamic_cast<const Engine::UI::LayoutRect*>(box.Object->GetTransform());
            ASSERT_NE(rect, nullptr) << box.What;
            // Corner 0 is used as the bottom left and corner 2 as the top right. The box is
            // assigned as a whole, so its name and object are passed along again.
            const auto corners = rect->GetWorldCorners();
            box = {box.What, box.Object, corners[0].x, corners[0].y, corners[2].x, corners[2].y};
            EXPECT_GE(box.Left, 0) << box.What;
            EXPECT_GE(box.Bottom, 0) << box.What;
            EXPECT_LE(box.Right, 540) << box.What;
            EXPECT_LE(box.Top, 960) << box.What;
            EXPECT_GT(box.Right - box.Left, 40) << box.What;
            EXPECT_GT(box.Top - box.Bottom, 30) << box.What;
        }
        // Each block's top edge must not be above the bottom edge of the block before it; touching
        // edges are allowed. A block whose bottom is at 600 lets the next one reach up to 600 but
        // not to 601.
        for (size_t i = 1; i < boxes.size(); ++i)
            EXPECT_LE(boxes[i].Top, boxes[i - 1].Bottom) << boxes[i].What << " lies under " << boxes[i - 1].What;
    }
} // namespace

// The back key on the hub alone closes nothing: it asks whether to leave the game, and confirming
// quits. The hub is laid out and drawn as a hub. The pictures are hub.png and leave-game.png.
TEST(Game, TheHubIsTheOnlyScreenOnTheStackAndTheBackKeyOnItAsksWhetherToLeave)
{
    using namespace Scripts::Runtime::Boothstrap;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::GenericZelvanPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    // Comes before the seeding, since it brings the preferences that the seed is written into.
    InProcessOutside outside;
    SeedReturningPlayer();
    {
        // The inner block ends the game before outside puts the process-wide state back.
        InProcessGame game;
        auto& runtime = game.runtime;
        auto& pipeline = *game.pipeline;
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
        // A second of frames lets the loading screen go and the hub come to rest; this wait,
        // unlike ReachTheSettledHub, does not ask for either.
        runtime.RunFrames(60);
        EXPECT_EQ(holder->StackCount(), 1);
        // The blocker must be switched off once the hub is shown; if it stayed active over the
        // screen, the player could not tap anything.
        auto* blocker = holder->m_InputBlocker.Get();
        ASSERT_NE(blocker, nullptr);
        EXPECT_FALSE(blocker->Owner()->ActiveSelf());
        auto* hub = holder->GetOnStack<BattleScreen>(true);
        ASSERT_NE(hub, nullptr);
        // Laid out over the whole reference screen.
        const auto hubCorners = dynamic_cast<Engine::UI::LayoutRect*>(hub->Owner()->GetTransform())->GetWorldCorners();
        // The tolerance of one pixel allows for rounding in the scaling of the layout.
        EXPECT_NEAR(hubCorners[2].x - hubCorners[0].x, 540, 1);
        EXPECT_NEAR(hubCorners[2].y - hubCorners[0].y, 960, 1);
        ExpectTheHubsLayout(*hub);

        const std::string hubShot = Engine::Testing::ScreenshotPath("hub.png");
        // A picture takes three steps: set the path, run one frame so that it is drawn with the
        // path in place, then write it. The file is kept, so the second argument of ExpectTheHub
        // is true.
        pipeline.SetScreenshotPath(hubShot);
        runtime.RunFrames(1);
        ASSERT_TRUE(pipeline.WriteScreenshot());
        ExpectTheHub(hubShot, true);

        Engine::Input::InputInjector keys;
        // The key is held for exactly one frame. Pressed and released without a frame in between,
        // it might not be noticed by the game at all.
        keys.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        keys.ReleaseKey(Engine::Input::Key::Escape);
        ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<GenericZelvanPopup>(true) != nullptr; }));
        runtime.RunFrames(30);

        // The popup is laid over the hub and does not replace it: two entries on the stack, and
        // the hub's object still active under it.
        EXPECT_EQ(holder->StackCount(), 2) << "the hub stays under the leave popup";
        EXPECT_TRUE(hub->Owner()->ActiveInHierarchy());
        auto* popup = holder->GetOnStack<GenericZelvanPopup>(true);
        ASSERT_NE(popup, nullptr);
        // A popup of the type Confirm asks a question, so it offers yes and no; the single button
        // named ConfirmButton must stay hidden.
        EXPECT_EQ(popup->Type, Korvel::Framework::Screens::GenericPopupType::Confirm);
        ASSERT_NE(popup->YesButton.Get(), nullptr);
        EXPECT_TRUE(popup->YesButton->Owner()->ActiveInHierarchy());
        EXPECT_TRUE(popup->NoButton->Owner()->ActiveInHierarchy());
        EXPECT_FALSE(popup->ConfirmButton->Owner()->ActiveInHierarchy());

        const std::string leaveShot = Engine::Testing::ScreenshotPath("leave-game.png");
        pipeline.SetScreenshotPath(leaveShot);
        runtime.RunFrames(1);
        ASSERT_TRUE(pipeline.WriteScreenshot());
        {
            const Engine::Render::PixelImage shot = Engine::Render::Screenshot::LoadPng(leaveShot);
            ASSERT_EQ(shot.Width(), 540);
            // The popup's panel in the middle, over the dimmed hub.
            const auto panel = shot.Pixel(50, 335);
            EXPECT_NEAR(panel.r, 51, 3);
            EXPECT_NEAR(panel.g, 61, 3);
            EXPECT_NEAR(panel.b, 82, 3);
            const auto dimmed = shot.Pixel(20, 20);
            // At this point the undimmed navigation bar has a blue value of 64, the one
            // ExpectTheHub looks for. A value under 38 means that the popup's shade lies over it.
            EXPECT_LT(dimmed.b, 48 - 10) << "the hub is dimmed";
        }

        // Asked before the button is pressed, so that the quit seen afterwards can only come from
        // the confirmation.
        EXPECT_FALSE(runtime->QuitRequested());
        popup->YesButton->Press();
        runtime.RunFrames(2);
        // Either state is accepted, because within the two frames the request may already have
        // been carried out.
        EXPECT_TRUE(runtime->QuitRequested() || runtime->HasQuit()) << "confirming quits";
    }
}

// The settings' restart, asked once the hub shows: the clean-up scene, then a fresh start-up
// scene whose start flow runs again with WasRestarted and ends on the hub. The loading hints
// come from the English term file.
TEST(Game, ARestartFromTheSettingsRunsTheStartAgainAndShowsTheHub)
{
    using namespace Scripts::Runtime::Boothstrap;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedReturningPlayer();
    std::vector<std::string> englishHints;
    {
        // A separate object reads the English terms, so the list does not depend on the texts the
        // game loads for itself. The translations are copied into strings, which outlive the
        // object.
        Engine::Localization english;
        ASSERT_TRUE(english.Load(ZELVAN_CONTENT_DIR));
        for (const auto& term : english.Terms("LoadingHints"))
            englishHints.push_back(*english.GetTranslation(term));
        ASSERT_FALSE(englishHints.empty());
    }
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ASSERT_EQ(Engine::Localization::Current().CurrentLanguage(), "English");

        // Looks for a hub in the current world and hands it out through a reference that can tell
        // when its object has been destroyed. The reference is changed only if the hub is really
        // on the stack.
        const auto hubShown = [](Engine::ObjectRef<ZelvanScreenHolder>& shownBy)
        {
            auto* world = Engine::World::Current();
            auto* holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
            if (holder == nullptr || holder->GetOnStack<BattleScreen>(true) == nullptr)
                return false;
            shownBy = holder;
            return true;
        };
        std::vector<std::string> hintsSeen;
        // Runs at each poll and records the hint on the loading bar whenever it differs from the
        // last one recorded. Hints shown as A, A, B, A are kept as A, B, A, so the list stays
        // short over thousands of frames. Frames without a bar or with an empty text add nothing.
        const auto watchHints = [&]
        {
            auto* world = Engine::World::Current();
            auto* bar = world != nullptr ? world->FindObjectOfType<SceneLoadingBar>() : nullptr;
            if (bar != nullptr && bar->m_HintsText.Get() != nullptr && !bar->m_HintsText->GetText().empty() &&
                (hintsSeen.empty() || hintsSeen.back() != bar->m_HintsText->GetText()))
                hintsSeen.push_back(bar->m_HintsText->GetText());
        };

        runtime->Scenes().LoadNow("scenes/Boot");
        // A plain pointer would not do here: the restart destroys this hub, and the test later
        // asks whether it did.
        Engine::ObjectRef<ZelvanScreenHolder> firstHub;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                watchHints();
                return hubShown(firstHub);
            },
            std::chrono::seconds(60)));
        runtime.RunFrames(10);
        ZelvanGameContext* first = ZelvanGameContext::Instance();
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->GameState()->WasRestarted());
        // The context is remembered by its id and not by its address, because the second context
        // could be created in the memory of the first and then look like the same one.
        const uint64_t firstContext = first->InstanceId();
        auto* settings = first->ServiceLocator().Get<Scripts::Runtime::Player::IPlayerSettingsService>();
        ASSERT_NE(settings, nullptr);

        settings->RestartGame();
        // Set once and then kept. The restart mark is cleared as soon as the game runs, so it can
        // only be seen by watching while the second start is still under way.
        bool restartedFlowSeen = false;
        Engine::ObjectRef<ZelvanScreenHolder> secondHub;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                watchHints();
                ZelvanGameContext* context = ZelvanGameContext::Instance();
                // Until a new context has appeared, a hub that is found still belongs to the first
                // run and must not end the wait.
                if (context == nullptr || context->InstanceId() == firstContext)
                    return false;
                if (context->GameState() != nullptr && !context->GameState()->GameRunning() &&
                    context->GameState()->WasRestarted())
                    restartedFlowSeen = true;
                return hubShown(secondHub);
            },
            std::chrono::seconds(60)));
        EXPECT_TRUE(firstHub.IsNullOrDestroyed()) << "the first run's hub went with its scene";
        EXPECT_TRUE(restartedFlowSeen) << "the second start flow ran as a restart";
        // The hub can be on the stack a little before the start flow has finished, so the cleared
        // mark is read only after the game is running.
        ASSERT_TRUE(runtime.RunUntil([] { return ZelvanGameContext::Instance()->GameState()->GameRunning(); }));
        EXPECT_FALSE(ZelvanGameContext::Instance()->GameState()->WasRestarted()) << "cleared once the game runs";
        EXPECT_EQ(secondHub->StackCount(), 1);
        // The loop below would pass on an empty list, so at least one hint must have been seen.
        ASSERT_FALSE(hintsSeen.empty());
        for (const auto& hint : hintsSeen)
            EXPECT_NE(std::find(englishHints.begin(), englishHints.end(), hint), englishHints.end()) << hint;
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }
}

// A damaged stack heals while the game runs, one creature every 10 s of the game's clock in this
// fixture content, and the stack and its timer are saved; the next start goes on from there.
TEST(Game, ADamagedStackHealsOverTheGamesClockAndTheNextStartGoesOnFromThere)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Storage::Testing::TemporaryFolder content;
    // The content is copied because the healing times are changed in it. The target folder already
    // exists, which the copy options allow for.
    std::filesystem::copy(ZELVAN_CONTENT_DIR, content.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    {
        // 100 s for a destroyed stack of 10 at every rank.
        const std::string path = (content.Path() / "settings" / "UnitHealingSettings.json").string();
        std::string healing = ReadText(path);
        // In ticks of 100 ns, 6,000,000,000 are 600 s and the 1,000,000,000 written instead are
        // 100 s. A stack of 10 thus gets one creature back every 10 s, which a short run can
        // reach.
        const std::string maxTime = R"("_ticks": 6000000000)";
        ASSERT_NE(healing.find(maxTime), std::string::npos);
        healing.replace(healing.find(maxTime), maxTime.size(), R"("_ticks": 1000000000)");
        // The factors are set to 1.0, so no rank heals faster or slower and the 10 s hold for the
        // seeded cards. The loop ends because the text it puts in does not contain the text it
        // looks for.
        for (const std::string value : {R"("Value": 1.5)", R"("Value": 2.0)"})
            while (healing.find(value) != std::string::npos)
                healing.replace(healing.find(value), value.size(), R"("Value": 1.0)");
        std::ofstream(path, std::ios::trunc) << healing;
    }
    Engine::Storage::Testing::TemporaryFolder data;
    // The peasants are seeded with 3 of their 10 creatures, so 7 are left to heal, which takes 70
    // s. The first run is too short for that and the second may just reach it.
    Engine::Storage::Prefs::Open(data.Path());
    // Two stacks, so the account leaves the army as it is; the archers are whole.
    Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                      R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                                      R"({"CardVariant":0,"id":102,"count":6,"level":1}]})");
    Engine::Storage::Prefs::SetString("Player_Army",
                                      R"({"PlayerArmy":[{"CardId":101,"Count":3},{"CardId":102,"Count":6}]})");
    // Past the first run: the start lands on the hub, not on the tutorial map.
    SeedReturningPlayer();
    // SeedReturningPlayer has saved the store, the two unit records included, so closing it is
    // enough to hand the folder to the child.
    Engine::Storage::Prefs::Close();

    // What one run leaves behind: the size of the peasant stack and the two times of its healing
    // timer in ticks. The times stay 0 if no such timer was saved. Timers keeps the whole record
    // for the failure messages.
    struct Saved
    {
        int Count = 0;
        int64_t Started = 0;
        int64_t LastRefreshed = 0;
        std::string Timers;
    };
    // One start of the game over the changed content and the shared data folder, then the saved
    // state. The records are read after the child has ended, when nothing writes to them any more.
    const auto run = [&](int frames)
    {
        Child child = Spawn(
            {"--headless", "--frames", std::to_string(frames), "--content", content.Path().string(), "--data-dir",
             data.Path().string()},
            {"ZELVAN_PROBE_URLS=" + server.BaseUrl() + "/generate_204", "ZELVAN_BACKEND_URL=" + server.BaseUrl()});
        std::string seen;
        ReadAll(child, seen);
        EXPECT_EQ(ExitStatus(child), 0) << seen;
        EXPECT_EQ(Occurrences(seen, "[error]"), 0u) << seen;
        Engine::Storage::Prefs::Open(data.Path());
        const auto army = Engine::Reflect::Json::Any::parse(Engine::Storage::Prefs::GetString("Player_Army"));
        const auto timers = Engine::Reflect::Json::Any::parse(Engine::Storage::Prefs::GetString("Timers_Manager_Data"));
        Engine::Storage::Prefs::Close();
        Saved saved;
        // The first entry is the peasant stack with id 101, as in the seeded army; the check
        // relies on the game keeping that order.
        saved.Count = army.at("PlayerArmy").at(0).at("Count").get<int>();
        // The timers of the game share one record, so the healing timer is picked out by its id.
        // The loop simply finds nothing once the stack is whole.
        for (const auto& timer : timers.at("TimeComponents"))
            if (timer.at("Id") == "Stack_healingPeasant")
            {
                saved.Started = timer.at("StartedTime").at("_ticks").get<int64_t>();
                saved.LastRefreshed = timer.at("LastRefreshed").at("_ticks").get<int64_t>();
            }
        saved.Timers = timers.dump();
        return saved;
    };
    // The army starts within the first frames; some 44 s of the clock follow.
    const Saved first = run(2650);
    EXPECT_NE(first.Started, 0) << "the timer is saved: " << first.Timers;
    // Four creatures were healed on top of the 3 seeded ones, one for each full 10 s in about 44
    // s.
    EXPECT_EQ(first.Count, 7) << "four creatures stronger";
    // Works out from the saved timer how many creatures have come due: the ticks between its start
    // and its last refresh, divided by the 100,000,000 ticks of 10 s. The division drops the rest,
    // so 44 s give 4 and 49.9 s also give 4.
    const auto creaturesDue = [](const Saved& saved)
    { return static_cast<int>((saved.LastRefreshed - saved.Started) / (10 * 10'000'000LL)); };
    EXPECT_EQ(creaturesDue(first), 4);

    // The next start takes the saved timer over: same start, the creatures due since then. Its
    // clock starts from the real time again, which may lie before the first run's last frame
    // (that run's frames outpace the wall clock), so it runs long enough to reach a further
    // creature however quickly the first run went; after a slow first run the stack may be
    // whole by its end, and then its timer is gone.
    const Saved second = run(2650 + 900);
    EXPECT_GT(second.Count, first.Count);
    // The two outcomes depend on how fast the first run went by the wall clock, and both are
    // right, so each has its own check.
    if (second.Count < 10)
    {
        // The start time must be the one from the first run. A timer that was started afresh would
        // lose the seconds already waited.
        EXPECT_EQ(second.Started, first.Started) << second.Timers;
        // The count goes back to the seeded 3 because the timer's start does too: 57 s after it, 5
        // creatures are due and the stack holds 8. A creature counted in both runs would break
        // this sum.
        EXPECT_EQ(second.Count, 3 + creaturesDue(second));
    }
    else
        EXPECT_EQ(second.Started, 0) << "a whole stack keeps no timer: " << second.Timers;
}

// A new player's first start gives the default cards, an army of them and the default hero
// leading them in army order; the next start adds nothing.
TEST(Game, ANewPlayerStartsWithTheDefaultCardsArmyAndHeroAndANextStartAddsNothing)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Storage::Testing::TemporaryFolder data;
    // One clean start and the three records it leaves, in this order: cards, army, heroes. The
    // indices below refer to it.
    const auto start = [&] {
        return StartAndRead(data, server.BaseUrl(), {"Player_Unit_Cards", "Player_Army", "Player_Hero_Cards"});
    };
    const auto first = start();
    ASSERT_EQ(first.size(), 3u);
    // Two unit cards of level 1 are the default set, and the army checked next takes the full
    // count of each, 10 and 6.
    EXPECT_EQ(first[0], R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                        R"({"CardVariant":0,"id":102,"count":6,"level":1}]})");
    EXPECT_EQ(first[1], R"({"PlayerArmy":[{"CardId":101,"Count":10},{"CardId":102,"Count":6}]})");
    // The hero record is parsed and checked in parts, so fields that do not matter here may change
    // without touching this test.
    const auto heroes = Engine::Reflect::Json::Any::parse(first[2]);
    EXPECT_EQ(heroes.at("SelectedHero"), 301);
    ASSERT_EQ(heroes.at("Heroes").size(), 1u);
    // The hero's units follow the order of the army, and their places count from 1.
    EXPECT_EQ(heroes.at("Heroes").at(0).at("Units").dump(), R"([{"CardId":101,"Index":1},{"CardId":102,"Index":2}])");
    // The second start must leave the three records letter for letter as they were. Defaults given
    // out twice would show up as larger counts.
    EXPECT_EQ(start(), first);
}

// A profile of an early version, all in one record, is split into the account, army and heroes
// records at the first start, and never again.
TEST(Game, AnOldSingleRecordProfileIsSplitOnce)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Storage::Testing::TemporaryFolder data;
    Engine::Storage::Prefs::Open(data.Path());
    // Unit cards are seeded beside the old record, with 10 peasants owned but 7 in the army. If
    // the split were skipped or the default army put in its place, the count would not be 7.
    Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                      R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                                      R"({"CardVariant":0,"id":102,"count":6,"level":1}]})");
    Engine::Storage::Prefs::SetString(
        "Player_Army_Details",
        R"({"Level":4,"HeroName":"ayla","Experience":70,"Username":"Veteran","Score":33,)"
        R"("Heroes":[{"HeroName":"Ayla","Level":5,"Experience":999,"Stats":{"Attack":4,"Defense":2,"Luck":1,)"
        R"("Leadership":1,"Magic":2},"StatsToDistribute":1,"CurrentMana":8,"Units":[{"CardId":102,"Index":1}]}],)"
        R"("PlayerArmy":[{"CardId":101,"Count":7},{"CardId":102,"Count":6}]})");
    Engine::Storage::Prefs::Save();
    Engine::Storage::Prefs::Close();
    // Each call checks the state of the old record and its marker and then gives back the three
    // new records alone, so the two starts can be compared directly.
    const auto start = [&]
    {
        auto records = StartAndRead(data, server.BaseUrl(),
                                    {"Player_Account_Details", "Player_Army", "Player_Hero_Cards",
                                     "Player_Army_Details", "Player_Army_DetailsV2"});
        // The cloud-backed store deletes by writing no value; the marker is an empty record.
        EXPECT_EQ(records[3], "");
        EXPECT_NE(records[4], "");
        records.resize(3);
        return records;
    };
    const auto first = start();
    ASSERT_EQ(first.size(), 3u);
    const auto account = Engine::Reflect::Json::Any::parse(first[0]);
    // The values are chosen to differ from the defaults of a new account, which starts as
    // "Wanderer" at level 1 with score 0, so a default that won over the old record would be
    // noticed.
    EXPECT_EQ(account.at("Username"), "Veteran");
    EXPECT_EQ(account.at("Level"), 4);
    EXPECT_EQ(account.at("Score"), 33);
    EXPECT_EQ(first[1], R"({"PlayerArmy":[{"CardId":101,"Count":7},{"CardId":102,"Count":6}]})");
    const auto heroes = Engine::Reflect::Json::Any::parse(first[2]);
    // The old record names the hero in other letter case than its hero list does, and the split
    // must still end with that hero's id as the selected one.
    EXPECT_EQ(heroes.at("SelectedHero"), 301);
    ASSERT_EQ(heroes.at("Heroes").size(), 1u);
    EXPECT_EQ(heroes.at("Heroes").at(0).at("Level"), 5);
    EXPECT_EQ(heroes.at("Heroes").at(0).at("Stats").at("Attack"), 4);
    // The hero led one of the two stacks, and this must not be filled up with the other one during
    // the split.
    EXPECT_EQ(heroes.at("Heroes").at(0).at("Units").dump(), R"([{"CardId":102,"Index":1}])");
    // With the marker in place, the next start must not split again; the new records stay as the
    // first start left them.
    EXPECT_EQ(start(), first);
}

namespace
{
    // Gives the middle of an object on the screen, where the tests press. Corners 0 and 2 lie
    // opposite each other, so their average is the centre: (100, 200) and (300, 260) give (200,
    // 230). The object must be laid out with a LayoutRect, because the cast is not checked.
    Engine::Vector2 CentreOf(const Engine::SceneObject* object)
    {
        auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform());
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // The shipped battlefield as drawn: every camera that draws the world shows its cells across
    // most of the screen's width inside the screen, and a tap at a cell's drawn centre, taken into
    // the world by the main camera as touches are, lands in that cell and no other.
    void ExpectTheGridFillsTheScreen(External_Assets::HexCombat::Scripts::Core::Grid::CellGrid& grid)
    {
        // Touches are taken into the world by the main camera, whichever camera draws the cells.
        // If the two did not agree, a tap would land beside the cell the player sees.
        const Engine::Render::Camera* main = Engine::Render::Camera::Main();
        ASSERT_NE(main, nullptr);
        const auto width = static_cast<float>(Engine::Screen::Width());
        const auto height = static_cast<float>(Engine::Screen::Height());
        int drawing = 0;
        for (const auto* camera : Engine::Render::Camera::AllCameras())
        {
            // Cameras that are switched off or draw no layer do not put the battlefield on the
            // screen and are left out.
            if (!camera->IsActiveAndEnabled() || camera->CullingMask() == 0)
                continue;
            ++drawing;
            // The limits start at the opposite edges, so the first cell sets all four and each
            // further cell can only widen them.
            float left = width, right = 0, bottom = height, top = 0;
            for (auto* cell : grid.Cells())
            {
                const Engine::Vector3 screen = camera->WorldToScreenPoint(cell->Owner()->GetTransform()->Position());
                left = std::min(left, screen.x);
                right = std::max(right, screen.x);
                bottom = std::min(bottom, screen.y);
                top = std::max(top, screen.y);
                // The drawn centre of the cell is taken back into the world as a tap would be.
                // Only x and y are compared afterwards, so the depth passed here does not matter.
                const Engine::Vector3 tapped = main->ScreenToWorldPoint({screen.x, screen.y, 0});
                for (auto* other : grid.Cells())
                {
                    const Engine::Vector3 at = other->Owner()->GetTransform()->Position();
                    const float dx = tapped.x - at.x;
                    const float dy = tapped.y - at.y;
                    // The squared distances avoid a root: 0.01 means that the tap must come within
                    // 0.1 units of the cell's own centre, and 0.25 that it must stay more than 0.5
                    // units away from that of any other cell.
                    if (other == cell)
                        EXPECT_LT(dx * dx + dy * dy, 0.01f) << "a tap on a cell's centre lands in the cell";
                    else
                        EXPECT_GT(dx * dx + dy * dy, 0.25f) << "a tap on a cell's centre lands in no other cell";
                }
            }
            EXPECT_GT(right - left, width / 2) << camera->Owner()->Name() << ": the cells span over half the width";
            EXPECT_GE(left, 0.0f);
            EXPECT_LE(right, width);
            EXPECT_GT(bottom, 0.0f);
            EXPECT_LT(top, height);
            // With a height of 960, the middle of the cells may lie up to 96 pixels above or below
            // 480.
            EXPECT_NEAR((bottom + top) / 2, height / 2, height / 10) << "the grid stands at the screen's middle";
        }
        // Without this, a scene in which no camera draws the battlefield would skip the whole loop
        // and pass.
        EXPECT_GT(drawing, 0) << "some camera draws the battlefield";
    }

    // One battle between two computer brains set up through the hub's versus control and the
    // set-up screen, by clicks and drags only; the result popup's line for it.
    std::string PlayVersusBattle(uint64_t seed, bool screenshots)
    {
        using Scripts::Runtime::Screens::BattleScreen;
        using Scripts::Runtime::Screens::CombatFinishedPopup;
        using Scripts::Runtime::Screens::ZelvanScreenHolder;
        using Scripts::UI::CombatScreen::CombatScreen;
        using Scripts::UI::SetupScreen::SetupScreen;
        InProcessOutside outside;
        SeedReturningPlayer();
        InProcessGame game;
        auto& runtime = game.runtime;
        // Seeded before the boot scene is loaded, so that the random numbers drawn during the
        // start are repeated as well, not just those of the battle.
        Engine::Random::InitState(static_cast<int32_t>(seed));
        ZelvanScreenHolder* holder = nullptr;
        // Holds the pointer by reference and reads it at each call, so it also works with a holder
        // that is found later.
        const auto settled = [&holder] { return holder != nullptr && !holder->IsProcessing(); };
        EXPECT_TRUE(game.ReachTheSettledHub(holder));
        // The fatal assertions of GoogleTest can only be used in functions that return nothing.
        // This one returns a text, so it notes the failure with EXPECT and leaves with a short
        // reason, which keeps the null pointer from being used.
        if (holder == nullptr)
            return "no hub";
        runtime.RunFrames(10);

        Engine::Input::InputInjector input;
        // The button is down for one frame and two more follow the release, so the interface sees
        // the press and the release in different frames and has time to act.
        const auto click = [&](Engine::Vector2 at)
        {
            input.PressAt(at);
            runtime.RunFrames(1);
            input.ReleaseMouse();
            runtime.RunFrames(2);
        };
        // Moves in six equal steps with a frame for each, as a finger would. A single jump could
        // miss the handlers that begin a drag and follow it. From x 100 to x 400 the pointer
        // passes 150, 200, 250, 300, 350 and 400.
        const auto drag = [&](Engine::Vector2 from, Engine::Vector2 to)
        {
            input.PressAt(from);
            runtime.RunFrames(1);
            for (int step = 1; step <= 6; ++step)
            {
                input.MoveMouse(from + (to - from) * (static_cast<float>(step) / 6.0f));
                runtime.RunFrames(1);
            }
            input.ReleaseMouse();
            runtime.RunFrames(2);
        };

        auto* hub = holder->GetOnStack<BattleScreen>(true);
        Engine::SceneObject* versus = nullptr;
        // The versus control has no field of its own on the screen as used here, so it is found by
        // its name.
        for (size_t i = 0; i < hub->Owner()->ChildCount(); ++i)
            if (hub->Owner()->GetChild(i)->Name() == "Versus")
                versus = hub->Owner()->GetChild(i);
        EXPECT_NE(versus, nullptr) << "the hub has its versus control";
        if (versus == nullptr)
            return "no versus control";
        click(CentreOf(versus));
        SetupScreen* setup = nullptr;
        EXPECT_TRUE(runtime.RunUntil(
            [&]
            {
                // Null until the set-up screen is on the stack. The wait goes on until the holder
                // has finished too, because clicks during the change of screens could be lost.
                setup = dynamic_cast<SetupScreen*>(holder->GetOnStack<SetupScreen>(true));
                return setup != nullptr && settled();
            },
            std::chrono::seconds(30)));
        if (setup == nullptr)
            return "no set-up screen";
        runtime.RunFrames(5);

        Scripts::UI::SetupScreen::PlayerUnitsSetupPanel* sides[2] = {setup->PlayerOneSetup.Get(),
                                                                     setup->PlayerTwoSetup.Get()};
        const auto& entries = setup->_unitOrder->Instances();
        // Three cards per side are dragged below, so fewer than three entries would lead to
        // reading past the end of the list.
        EXPECT_GE(entries.size(), 3u) << "the sample content's units are listed";
        if (entries.size() < 3)
            return "too few units";
        for (int side = 0; side < 2; ++side)
        {
            // Side 0 takes row 0 of the heroes and row 1 of the brains, side 1 takes row 1 and row
            // 2. The two sides thus differ in both, and a panel that wrote into the other side's
            // set-up would fail the checks at the end.
            auto* panel = sides[side];
            // Side 1 takes the second hero; both are played by computer brains.
            click(CentreOf(panel->HeroDropdown->Owner()));
            // A list opens on the first click and its rows can be clicked after that. A row that
            // is not there is skipped, and the index checks below then report it.
            if (panel->HeroDropdown->OptionRow(side) != nullptr)
                click(CentreOf(panel->HeroDropdown->OptionRow(side)));
            click(CentreOf(panel->BrainDropdown->Owner()));
            if (panel->BrainDropdown->OptionRow(side + 1) != nullptr)
                click(CentreOf(panel->BrainDropdown->OptionRow(side + 1)));
            auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(panel->Owner()->GetTransform());
            const auto corners = rect->GetWorldCorners();
            // The drop point lies in the middle of the panel's width, 60 pixels above its lower
            // edge.
            const Engine::Vector2 target{(corners[0].x + corners[2].x) / 2, corners[0].y + 60};
            // Both sides take the same first three cards, so an entry must stay in the list after
            // it has been dragged.
            for (size_t entry = 0; entry < 3; ++entry)
                drag(CentreOf(entries[entry]->Owner()), target);
            // Reads the choices back from the panel, so a click or a drag that missed its target
            // fails here and not as a strange battle later on.
            EXPECT_EQ(panel->HeroIndex(), side);
            EXPECT_EQ(panel->BrainIndex(), side + 1);
            EXPECT_EQ(panel->Setup()->Units->size(), 3u) << "side " << side;
        }
        auto& pipeline = *game.pipeline;
        if (screenshots)
        {
            pipeline.SetScreenshotPath(Engine::Testing::ScreenshotPath("setup.png"));
            runtime.RunFrames(1);
            EXPECT_TRUE(pipeline.WriteScreenshot());
        }

        Engine::SceneObject* start = nullptr;
        for (size_t i = 0; i < setup->Owner()->ChildCount(); ++i)
            if (setup->Owner()->GetChild(i)->Name() == "Start")
                start = setup->Owner()->GetChild(i);
        EXPECT_NE(start, nullptr);
        if (start == nullptr)
            return "no start control";
        click(CentreOf(start));
        CombatScreen* combat = nullptr;
        EXPECT_TRUE(runtime.RunUntil(
            [&]
            {
                combat = dynamic_cast<CombatScreen*>(holder->GetOnStack<CombatScreen>(true));
                return combat != nullptr && combat->CombatRunning();
            },
            std::chrono::seconds(60)));
        if (combat == nullptr)
            return "no combat screen";
        runtime.RunFrames(60);
        // One second in, the battle must still be going. A battle that ended at once would also
        // give a result, though nothing had been played.
        EXPECT_EQ(holder->GetOnStack<CombatFinishedPopup>(true), nullptr) << "the battle is still under way";
        EXPECT_TRUE(combat->CombatRunning());
        // The grid is searched for in the world because it belongs to the battlefield and not to
        // the combat screen. It can be measured only now, with the battle on the screen.
        if (auto* grid =
                Engine::World::Current()->FindObjectOfType<External_Assets::HexCombat::Scripts::Core::Grid::CellGrid>())
            ExpectTheGridFillsTheScreen(*grid);
        else
            ADD_FAILURE() << "no battle grid";
        if (screenshots)
        {
            pipeline.SetScreenshotPath(Engine::Testing::ScreenshotPath("battle-ai.png"));
            runtime.RunFrames(1);
            EXPECT_TRUE(pipeline.WriteScreenshot());
            // Not overwritten by the last frame when the game goes.
            pipeline.SetScreenshotPath("");
        }

        CombatFinishedPopup* popup = nullptr;
        EXPECT_TRUE(runtime.RunUntil(
            [&]
            {
                popup = dynamic_cast<CombatFinishedPopup*>(holder->GetOnStack<CombatFinishedPopup>(true));
                return popup != nullptr;
            },
            std::chrono::minutes(5)))
            << "the battle plays to its end";
        if (popup == nullptr)
            return "no result";
        runtime.RunFrames(30);
        // Half a second later the same popup must still be on top, so a second one has not been
        // opened for the same battle.
        EXPECT_EQ(holder->GetOnStack<CombatFinishedPopup>(true), popup) << "one result popup, on top";
        const auto& statistics = popup->Statistics();
        EXPECT_NE(CombatFinishedPopup::ResultOf(statistics), "No winner");
        // The line gathers what a repeated battle must reproduce: the winner, the number of turns
        // and each stack with its card id and its remaining count, such as "101:4". Two battles
        // that differ anywhere in this give different texts.
        std::string line =
            CombatFinishedPopup::ResultOf(statistics) + " after " + std::to_string(statistics.Turns) + " turns;";
        // A side without a result adds nothing, and a unit without a template is written with the
        // id 0.
        for (const auto& result : {statistics.PlayerOneResult, statistics.PlayerTwoResult})
            if (result != nullptr)
                for (const auto& unit : result->UnitState)
                    line += " " + std::to_string(unit->UnitTemplate() != nullptr ? unit->UnitTemplate()->Id() : 0) +
                            ":" + std::to_string(unit->Count());
        EXPECT_EQ(popup->ResultText->GetText(), CombatFinishedPopup::ResultOf(statistics));
        return line;
    }
} // namespace

// The hub's versus control opens the set-up screen; a hero, a computer brain and three dragged
// unit cards per side, then the start, play a battle to its end on the combat screen and show the
// result popup. The same seed plays the same battle.
TEST(Game, AVersusBattleSetUpByHandPlaysToItsEndAndTheSameSeedPlaysItAgain)
{
    // Each call builds a whole game and takes it down again, so nothing but the seed connects the
    // two battles. The first one runs two extra frames for its pictures, so equal lines also show
    // that the outcome does not hang on the exact number of frames drawn.
    const std::string first = PlayVersusBattle(20261228, true);
    // Looked at between the two battles, so an error is put down to the first one.
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    const std::string second = PlayVersusBattle(20261228, false);
    EXPECT_EQ(first, second);
    // Printed for the log, so a change of the outcome between two builds can be seen although the
    // test itself only compares the two battles with each other.
    std::cerr << "Versus battle: " << first << "\n";
}

// The sample battle's description, with computer brains on both sides, built into a set-up over
// the running game's card services and shown on its combat screen: the shipped battlefield
// holds both sides' units and the battle plays to a winner.
TEST(Game, TheSampleBattleBuiltFromItsDescriptionPlaysOnTheShippedBattlefieldToAWinner)
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Scripts::Runtime::Boothstrap::ZelvanGameContext;
    using Scripts::Runtime::PlayerSetup::BattleSetupBuilder;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::UI::CombatScreen::CombatScreen;
    InProcessOutside outside;
    SeedReturningPlayer();
    InProcessGame game;
    auto& runtime = game.runtime;
    // Fixes the course of the battle, so the test does not pass or fail by chance.
    Engine::Random::InitState(20261228);
    runtime->Scenes().LoadNow("scenes/Boot");
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            auto* world = Engine::World::Current();
            holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
            return holder != nullptr && holder->GetOnStack<BattleScreen>(true) != nullptr && !holder->IsProcessing();
        },
        std::chrono::seconds(60)));
    runtime.RunFrames(10);

    // The services exist once the game context is up, which the wait above has made sure of. The
    // card services give the units, heroes and spells; the factory is passed on with them.
    auto& services = ZelvanGameContext::Instance()->ServiceLocator();
    auto* unitCards = services.Get<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
    auto* heroCards = services.Get<Scripts::Cards::IHeroCardsService>();
    auto* spellCards = services.Get<Scripts::Runtime::Spells::IZelvanSpellCardService>();
    auto* factory = services.Get<Scripts::Runtime::PlayerSetup::IPlayerSetupFactory>();
    ASSERT_TRUE(unitCards != nullptr && heroCards != nullptr && spellCards != nullptr && factory != nullptr);
    auto description = BattleSetupBuilder::Parse(ReadText(std::string(ZELVAN_CONTENT_DIR) + "/battles/sample.json"));
    // The number of sides is checked before the set-up is built, so a description that was read
    // badly is reported here.
    ASSERT_EQ(description.Sides.size(), 2u);
    // With a computer brain on each side, the battle needs no input and can end while the test
    // merely runs frames.
    for (auto& side : description.Sides)
        side.Brain = "Computer";
    Scripts::Runtime::PlayerSetup::ServiceBattleContent content(*unitCards, *heroCards, *spellCards, *factory);
    // The set-up is passed to the screen by reference below, so it is kept alive in this variable
    // until the test ends.
    const auto setup = BattleSetupBuilder(content).Build(description);
    ASSERT_NE(setup, nullptr);

    holder->Show(CombatScreen::ID, *setup, true);
    CombatScreen* combat = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            combat = dynamic_cast<CombatScreen*>(holder->GetOnStack<CombatScreen>(true));
            return combat != nullptr && combat->CombatRunning();
        },
        std::chrono::seconds(60)));
    auto* world = Engine::World::Current();
    auto* grid = world->FindObjectOfType<Core::Grid::CellGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->Owner()->ActiveInHierarchy());
    EXPECT_EQ(grid->Cells().size(), 48u);
    ExpectTheGridFillsTheScreen(*grid);
    auto* generator = world->FindObjectOfType<Core::UnitGenerator>();
    ASSERT_NE(generator, nullptr);
    // The player number of each unit on the grid's canvas rows. Sorted, the list must be 0, 0, 1,
    // 1, whatever the order in which the units were found; a stack that was not placed leaves it
    // too short.
    std::vector<int> sides;
    for (Engine::SceneObject* row : generator->CanvasRows())
        for (auto* unit : row->GetComponentsInChildren<Scripts::Runtime::Units::Unit>())
            sides.push_back(unit->PlayerNumber());
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{0, 0, 1, 1})) << "both sides' two stacks stand on the grid";

    // The task ends when the battle does. It is polled between frames, because the battle only
    // moves on while the runtime runs them; waiting for it in a blocking way would stop both.
    Engine::Task<Scripts::Runtime::Analytics::BattleStatistics> finished = combat->WaitToFinish();
    ASSERT_TRUE(runtime.RunUntil([&] { return finished.IsCompleted(); }, std::chrono::minutes(5)))
        << "the battle plays to its end";
    const auto& statistics = finished.Result();
    EXPECT_GT(statistics.Turns, 0);
    EXPECT_NE(Scripts::Runtime::Screens::CombatFinishedPopup::ResultOf(statistics), "No winner");
    // Half a second more lets tasks that were started at the end of the battle finish, so their
    // errors are counted too.
    runtime.RunFrames(30);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

namespace
{
    // Turns a colour with channels from 0 to 1 into the bytes of a picture. Adding 0.5 before the
    // cut rounds to the nearest value: 0.85 is 216.75 and becomes 217. Values outside the range
    // are clamped first, since they would not fit into a byte. The alpha is fixed at 255; the
    // checks compare red, green and blue.
    Engine::Color32 Bytes(Engine::Color color)
    {
        const auto byte = [](float value)
        { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), 255};
    }

    // The tilemap of that name under the map's grid.
    Engine::World2D::Tilemap* MapLayer(Scripts::Runtime::Map::IWorldMap& map, const std::string& name)
    {
        // The interface has no access to the scene object, so the map is cast to the component
        // that also implements it. A name that is not found gives null, which the caller has to
        // check.
        auto* root = dynamic_cast<Engine::Component*>(&map);
        for (auto* tilemap : root->Owner()->GetComponentsInChildren<Engine::World2D::Tilemap>(true))
            if (tilemap->Owner()->Name() == name)
                return tilemap;
        return nullptr;
    }
} // namespace

// A first run taps walkable ground of the tutorial map a few cells from the hero: he walks there,
// the map camera follows him, the fog opens along his way and the map record keeps where he
// stands. The map draws as the world under the interface. The picture is map-walk.png.
TEST(Game, OnAFreshProfileATapOnTheTutorialMapWalksTheHeroThereAndOpensTheFogAlongHisWay)
{
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    namespace Map = Scripts::Runtime::Map;
    InProcessOutside outside;
    // No record is seeded, so this is a first run and the start ends on the tutorial map.
    InProcessGame game;
    auto& runtime = game.runtime;
    auto& pipeline = *game.pipeline;
    runtime->Scenes().LoadNow("scenes/Boot");
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            // Any of these can be absent for some frames during the start, so each poll begins
            // from nothing and gives up at the first one it cannot find. The service and the
            // camera control are fetched only after the map screen is there and the loading bar is
            // gone.
            auto* world = Engine::World::Current();
            auto* holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
            auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
            if (holder == nullptr || context == nullptr || holder->GetOnStack<MapScreen>(true) == nullptr ||
                holder->IsProcessing() || world->FindObjectOfType<Scripts::Runtime::Boothstrap::SceneLoadingBar>())
                return false;
            maps = context->ServiceLocator().Get<Map::IMapService>();
            rig = world->FindObjectOfType<Map::CameraControl>();
            // A map that is loaded may not be active yet, and the camera may not show it yet; a
            // tap before that would not reach the ground.
            return maps != nullptr && maps->LoadedMap() != nullptr && maps->LoadedMap()->Active() && rig != nullptr &&
                   rig->MapVisible();
        },
        std::chrono::seconds(60)));
    runtime.RunFrames(10);
    Map::IWorldMap& map = *maps->LoadedMap();

    // The map camera draws right after the main camera, before the interface's camera.
    Engine::Render::Camera* camera = map.MapCamera();
    ASSERT_NE(camera, nullptr);
    auto* stack = Engine::Render::Camera::Main()->GetComponent<Engine::Render::CameraStack>();
    ASSERT_NE(stack, nullptr);
    ASSERT_GE(stack->Cameras().size(), 2u);
    // The first camera of the stack draws right after the main one, so the map ends up under the
    // interface.
    EXPECT_EQ(stack->Cameras().front(), camera);
    // It alone draws the layer the map lies on, so no other camera paints the map over it at a
    // size of its own.
    const int mapLayer = map.PlayerTransform()->Owner()->Layer();
    // The two sides are compared as yes or no: the map's camera must see the layer, and each other
    // camera must not.
    for (const auto* other : Engine::Render::Camera::AllCameras())
        EXPECT_EQ(other->SeesLayer(mapLayer), other == camera) << other->Owner()->Name();

    auto* fog = map.FogOfWarMapService();
    Engine::World2D::Tilemap* fogLayer = MapLayer(map, "FogOfWar");
    Engine::World2D::Tilemap* ground = MapLayer(map, "Ground");
    ASSERT_TRUE(fog != nullptr && fogLayer != nullptr && ground != nullptr);
    const Engine::Vector3 start = map.PlayerPosition();
    // Three cells right and four up: grass, out of the fog's first opening.
    const Engine::Vector3 target = map.GetGridPosition({start.x + 3, start.y + 4, 0});
    // The target has been moved to the centre of its cell, so the hero can stand exactly on it. It
    // must still be fogged at this moment, or the later check for open ground would prove nothing.
    const Engine::Vector3Int targetCell = fogLayer->WorldToCell(target);
    ASSERT_TRUE(fogLayer->HasTile(targetCell)) << "the destination is still fogged";
    // Taken before the hero walks. The camera follows him, so the same cell lies at another screen
    // point afterwards.
    const Engine::Vector3 tap = camera->WorldToScreenPoint(target);

    Engine::Input::InputInjector input;
    input.PressAt({tap.x, tap.y});
    runtime.RunFrames(1);
    input.ReleaseMouse();
    // Compares x and y with a tolerance of 0.05 units, a twentieth of a cell. The way of 3 and 4
    // units is 5 units long and takes about 1.7 s at 3 units a second; the loop below allows 240
    // frames, more than twice that.
    const auto there = [&]
    {
        const Engine::Vector3 at = map.PlayerPosition();
        return std::abs(at.x - target.x) < 0.05f && std::abs(at.y - target.y) < 0.05f;
    };
    // Some 5 units at 3 a second.
    for (int frame = 0; frame < 240 && !there(); ++frame)
        runtime.RunFrames(1);
    ASSERT_TRUE(there()) << "the hero stands at " << map.PlayerPosition().x << ", " << map.PlayerPosition().y;
    // The fog texture is redrawn a third of a second later; the camera settles on the hero.
    runtime.RunFrames(30);

    auto* data =
        Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<Map::Data::IMapDataManager>();
    ASSERT_NE(data, nullptr);
    // Read through the data service and not from the map object, so it is the saved position that
    // is checked and not the one on the screen.
    const Map::Data::MapData* record = data->LoadMap(maps->LoadedMapId());
    ASSERT_NE(record, nullptr);
    EXPECT_NEAR(record->LastPlayerPosition.x, target.x, 0.05f) << "the map record keeps where he stands";
    EXPECT_NEAR(record->LastPlayerPosition.y, target.y, 0.05f);

    // Open along the straight way from the start to the destination; fogged far beside it.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
    {
        // Five points spread evenly from the start to the target; for t = 0.5 this is 1.5 units
        // right and 2 units up. Both the tile on the map and the set of visible cells are checked,
        // since the two have to agree.
        const Engine::Vector3 along = start + (target - start) * t;
        const Engine::Vector3Int cell = fogLayer->WorldToCell(along);
        EXPECT_FALSE(fogLayer->HasTile(cell)) << "fog at " << cell.x << ", " << cell.y;
        EXPECT_TRUE(fog->VisibleTiles().contains(cell)) << cell.x << ", " << cell.y;
    }
    // Eight cells to the left must still be fogged, so opening the whole map does not pass.
    EXPECT_TRUE(fogLayer->HasTile(fogLayer->WorldToCell({start.x - 8, start.y + 4, 0}))) << "far from his way";

    const std::string shot = Engine::Testing::ScreenshotPath("map-walk.png");
    pipeline.SetScreenshotPath(shot);
    runtime.RunFrames(1);
    ASSERT_TRUE(pipeline.WriteScreenshot());
    // The picture keeps the walk, not the last frame of the run.
    pipeline.SetScreenshotPath("");
    const Engine::Render::PixelImage image = Engine::Render::Screenshot::LoadPng(shot);
    ASSERT_EQ(image.Width(), 540);
    ASSERT_EQ(image.Height(), 960);
    // A place in the world with the colour the picture must show there. The place becomes a pixel
    // only when it is checked, through the camera as it stands then.
    struct Probe
    {
        const char* What;
        Engine::Vector3 World;
        Engine::Color32 Expected;
    };
    // Eight cells above the start: beyond the disc opened around either end of his way.
    const Engine::Vector3 beside = map.GetGridPosition({start.x, start.y + 8, 0});
    // The fog probe is worth something only if this cell is really fogged, so that is made sure of
    // first.
    ASSERT_TRUE(fogLayer->HasTile(fogLayer->WorldToCell(beside)));
    // For the ground and the fog, the expected colours are read from the tiles themselves, so new
    // colours in the content do not break the test. The hero's colour is given in bytes.
    const Probe probes[] = {
        {"the hero, in the middle of the screen", target, {217, 38, 38, 255}},
        {"the ground he started from", map.GetGridPosition(start), Bytes(ground->GetColor(ground->WorldToCell(start)))},
        {"the ground half way", map.GetGridPosition(start + (target - start) * 0.5f),
         Bytes(ground->GetColor(ground->WorldToCell(start + (target - start) * 0.5f)))},
        {"the fog beside his way", beside, Bytes(fogLayer->GetColor(fogLayer->WorldToCell(beside)))},
    };
    for (const Probe& probe : probes)
    {
        const Engine::Vector3 at = camera->WorldToScreenPoint(probe.World);
        // The point must lie inside the picture before its pixel is read. With the camera on the
        // hero, the lowest and the highest of these places are still in view.
        ASSERT_TRUE(at.x >= 0 && at.x < 540 && at.y >= 0 && at.y < 960) << probe.What;
        const auto pixel = image.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_NEAR(pixel.r, probe.Expected.r, 3) << probe.What;
        EXPECT_NEAR(pixel.g, probe.Expected.g, 3) << probe.What;
        EXPECT_NEAR(pixel.b, probe.Expected.b, 3) << probe.What;
    }
    const Engine::Vector3 hero = camera->WorldToScreenPoint(map.PlayerPosition());
    // The middle of the 540 by 960 screen is (270, 480). The hero was seen to arrive first, so
    // this checks the camera alone.
    EXPECT_NEAR(hero.x, 270, 2) << "the camera follows the hero";
    EXPECT_NEAR(hero.y, 480, 2);

    // A drag to the right pans the land with the finger and walks nobody; the wheel zooms out.
    const Engine::Vector2 from{270, 300};
    // The drag covers 160 pixels to the right in six steps. At 80 pixels a cell that is 2 units,
    // so the camera has to move about 2 units to the left; the check asks for more than 1.5.
    input.PressAt(from);
    runtime.RunFrames(1);
    for (int step = 1; step <= 6; ++step)
    {
        input.MoveMouse({from.x + 160.0f * static_cast<float>(step) / 6.0f, from.y});
        runtime.RunFrames(1);
    }
    input.ReleaseMouse();
    runtime.RunFrames(10);
    // The drag must have released the camera from the hero, otherwise it would go straight back to
    // him.
    EXPECT_EQ(rig->State(), Map::CameraControl::CameraState::FreeLook);
    EXPECT_LT(camera->Owner()->GetTransform()->Position().x, target.x - 1.5f) << "the camera moved left";
    EXPECT_TRUE(there()) << "a drag is no tap";
    // One notch of the wheel adds 1 to the size. A larger orthographic size takes in more of the
    // world, so the land gets smaller.
    const float size = camera->OrthographicSize();
    input.Scroll({0, 1});
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size + 1);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A returning player whose peasants are three creatures short presses fight on the hub: the
// pre-fight popup asks to heal (its price and the fight-anyway button showing), the heal-all
// button heals the army for gold, the fight button starts the battle, auto-fight plays it out,
// the result popup shows the outcome and its close returns to the hub with the trophies
// changed. The pictures are prefight.png and result.png.
TEST(Game, AnArenaBattleFromTheHubThroughTheHealingPopupToTheResultAndBackChangesTheTrophies)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Screens::Popups::PreFightPopup;
    using Scripts::UI::CombatScreen::CombatScreen;
    InProcessOutside outside;
    // The player owns 10 peasants but has 7 in his army, which are the three creatures that have
    // to be healed. The archers are whole with 6 of 6.
    Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                      R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                                      R"({"CardVariant":0,"id":102,"count":6,"level":1}]})");
    Engine::Storage::Prefs::SetString("Player_Army",
                                      R"({"PlayerArmy":[{"CardId":101,"Count":7},{"CardId":102,"Count":6}]})");
    // The hero leads both stacks, so the damaged one is part of the army that is about to fight.
    Engine::Storage::Prefs::SetString("Player_Hero_Cards",
                                      R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":1,"Level":1,)"
                                      R"("Units":[{"CardId":101,"Index":0},{"CardId":102,"Index":1}]}]})");
    // Enough gold for the heal, so that the click on the paid button can succeed.
    Engine::Storage::Prefs::SetString("Currency_Gold", "500");
    SeedReturningPlayer();
    // Past the fourth arena, where auto-fight opens; the session's free heals are used up.
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":9,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":4}})");
    // Turns the present time into ticks counted from the year 1: milliseconds since 1970 times
    // 10,000 ticks each, plus 621,355,968,000,000,000, the ticks from the year 1 to 1970. One
    // second after the start of 1970 gives that number plus 10,000,000.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count() *
            10'000 +
        621'355'968'000'000'000LL;
    Engine::Storage::Prefs::SetString("Player_Session_Details",
                                      R"({"SessionNumber":4,"FreeRefils":0,"LastRefill":{"_ticks":)" +
                                          std::to_string(now) + "}}");
    // The progress record was written a second time after SeedReturningPlayer had saved, so the
    // store is saved again before the game reads it.
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    auto& runtime = game.runtime;
    auto& pipeline = *game.pipeline;
    // Fixes the opponent and the course of the battle, as far as they are drawn from this
    // generator.
    Engine::Random::InitState(20261228);
    ZelvanScreenHolder* holder = nullptr;
    const auto settled = [&holder] { return holder != nullptr && !holder->IsProcessing(); };
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    // The fight button can only start a battle once this service is found, so it is waited for
    // before the click.
    ASSERT_TRUE(runtime.RunUntil([&] { return hub->DeliveryServiceFound(); }, std::chrono::seconds(10)));
    runtime.RunFrames(10);
    // Kept as a text and compared with the same field after the battle. The hub stays on the stack
    // under the popups and screens, so its pointer remains good until then.
    const std::string trophiesBefore = hub->ArenaRemainingScore->GetText();

    Engine::Input::InputInjector input;
    const auto click = [&](const Engine::SceneObject* object)
    {
        // The object's place is worked out at each click, because the layout may have changed
        // since the last one.
        input.PressAt(CentreOf(object));
        runtime.RunFrames(1);
        input.ReleaseMouse();
        runtime.RunFrames(2);
    };
    const auto picture = [&](const std::string& name)
    {
        // The path is cleared after each picture, so frames drawn later do not replace it.
        pipeline.SetScreenshotPath(Engine::Testing::ScreenshotPath(name));
        runtime.RunFrames(1);
        EXPECT_TRUE(pipeline.WriteScreenshot()) << name;
        pipeline.SetScreenshotPath("");
    };

    click(hub->BattleButton->Owner());
    PreFightPopup* popup = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            // The popup being there is not enough: the holder must also have finished, or the
            // click on the heal button could be swallowed while the popup is still opening.
            popup = dynamic_cast<PreFightPopup*>(holder->GetOnStack<PreFightPopup>(true));
            return popup != nullptr && settled();
        },
        std::chrono::seconds(30)))
        << "three creatures short: the popup asks first";
    runtime.RunFrames(30);
    auto* healing = popup->ArmyHealing.Get();
    ASSERT_NE(healing, nullptr);
    // The popup shows one of two fight buttons. With a damaged army it is the one that says so,
    // and the plain one is hidden; after the heal it must be the other way round.
    EXPECT_TRUE(popup->FightAnywayButton()->Owner()->ActiveInHierarchy());
    EXPECT_FALSE(popup->FightButton()->Owner()->ActiveInHierarchy());
    ASSERT_TRUE(healing->CurrencyHealButton->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(healing->HealAllButtonCost->Owner()->ActiveInHierarchy());
    EXPECT_FALSE(healing->HealAllButtonCost->GetText().empty()) << "the heal's price";
    EXPECT_TRUE(popup->HiddenArmyOverlay->ActiveInHierarchy()) << "the arena hides the opponent's army";
    picture("prefight.png");

    click(healing->CurrencyHealButton->Owner());
    runtime.RunFrames(10);
    EXPECT_TRUE(popup->FightButton()->Owner()->ActiveInHierarchy()) << "a whole army: the plain fight button";
    EXPECT_FALSE(popup->FightAnywayButton()->Owner()->ActiveInHierarchy());
    // The heal happens inside the popup. It is still the same object, so the pointers taken from
    // it can be used for the next click.
    EXPECT_EQ(holder->GetOnStack<PreFightPopup>(true), popup);

    click(popup->FightButton()->Owner());
    CombatScreen* combat = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            // Waits for the battle itself and not just for its screen, because the switch for
            // auto-fight is used next.
            combat = dynamic_cast<CombatScreen*>(holder->GetOnStack<CombatScreen>(true));
            return combat != nullptr && combat->CombatRunning() && settled();
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(holder->GetOnStack<PreFightPopup>(false), nullptr) << "the popup closes once the battle shows";
    runtime.RunFrames(30);
    // The switch is open because the seeded progress has the fourth arena as the highest one
    // reached. Asserted, since without it nobody would play the player's side and the wait for the
    // result would run out.
    ASSERT_TRUE(combat->GameSettings->AutoFightTogle->Owner()->ActiveInHierarchy()) << "auto-fight is open";
    click(combat->GameSettings->AutoFightTogle->Owner());
    EXPECT_TRUE(combat->GameSettings->AutoFightTogle->IsOn());

    CombatFinishedPopup* result = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            // From here the test only runs frames; both sides are played by the game.
            result = dynamic_cast<CombatFinishedPopup*>(holder->GetOnStack<CombatFinishedPopup>(true));
            return result != nullptr && settled();
        },
        std::chrono::minutes(5)))
        << "auto-fight plays the battle to its end";
    runtime.RunFrames(60);
    const std::string outcome = CombatFinishedPopup::ResultOf(result->Statistics());
    // The popup's text and its statistics must tell the same result, whoever has won. The test
    // does not ask for a victory.
    EXPECT_EQ(result->ResultText->GetText(), outcome);
    picture("result.png");
    std::cerr << "Arena battle: " << outcome << " after " << result->Statistics().Turns << " turns\n";

    // The close button is found by its name among the buttons of the popup.
    Engine::SceneObject* close = nullptr;
    for (auto* button : result->Owner()->GetComponentsInChildren<Engine::UI::Button>())
        if (button->Owner()->Name() == "Close")
            close = button->Owner();
    ASSERT_NE(close, nullptr);
    click(close);
    // The hub has been on the stack throughout, so the wait depends on the holder coming to rest
    // as well; the number of entries is checked after some more frames.
    ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<BattleScreen>(true) != nullptr && settled(); },
                                 std::chrono::seconds(30)));
    runtime.RunFrames(30);
    EXPECT_EQ(holder->StackCount(), 1) << "back on the hub alone";
    // The arena battle has to move the trophies. The text is compared with the one from before the
    // battle and not with a fixed number, so the size of the change is left open.
    EXPECT_NE(hub->ArenaRemainingScore->GetText(), trophiesBefore);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
