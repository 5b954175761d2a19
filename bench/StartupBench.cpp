// links: zelvan_boothstrap engine_testing engine_render engine_storage engine_net engine_input engine_ui
// links: zelvan_devserver_routes zelvan_shell_testing httplib::httplib
// links: engine_assets engine_async engine_core engine_log zelvan_battle_hub zelvan_screens
//
// The start of the game, headless, from an empty process state to the first screen: the
// runtime, the content catalogue and the scene documents, the first scene, the start-up scene
// with the whole start flow (the connectivity probes and the sign-in answered by the
// development server's routes on 127.0.0.1), the game scenes, and the battle hub on screen.
// Each iteration starts with a fresh runtime and an empty data folder. Google Benchmark
// reports the wall time per start; "frames" is how many frames the start took.
//
// Beside it, the game's own program as a process, from exec to its first frame and exit, in
// the same rounds as a bare SDL program that draws one frame: there the loader's work for the
// shared libraries counts too.
#include "HeadlessGame.h"
#include "SideBySideTiming.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace
{
    void StartToFirstScreen(benchmark::State& state)
    {
        const Bench::GameServices services;
        int64_t frames = 0;
        for (auto _ : state)
        {
            Bench::HeadlessGame game(services);
            if (!game.RunToFirstScreen())
            {
                state.SkipWithError("The first screen did not appear within 30 s.");
                break;
            }
            frames = game.StartFrames();
        }
        state.counters["frames"] = static_cast<double>(frames);
    }

    // Runs a program to its end with its output dropped; false when it did not start or failed.
    bool RunProgram(std::vector<std::string> arguments)
    {
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        return started == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // --headless --frames 1 on a fresh data folder each round (a first start); "ratio" is the
    // game's time over the bare program's.
    void ProcessStartToFirstFrame(benchmark::State& state)
    {
        const std::filesystem::path folders =
            std::filesystem::temp_directory_path() / ("zelvan-startup-bench-" + std::to_string(getpid()));
        int64_t round = 0;
        bool failed = false;
        Bench::CompareSideBySide(
            state,
            [&]
            {
                const std::string data = (folders / std::to_string(round++)).string();
                failed |= !RunProgram({ZELVAN_BINARY, "--headless", "--frames", "1", "--data-dir", data, "--content",
                                       ZELVAN_CONTENT_DIR});
            },
            [&] { failed |= !RunProgram({ZELVAN_BARE_START}); }, "bare_us");
        std::error_code ignored;
        std::filesystem::remove_all(folders, ignored);
        if (failed)
            state.SkipWithError("A program did not start or did not end cleanly.");
    }
} // namespace

BENCHMARK(StartToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(31);
