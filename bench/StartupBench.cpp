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
#include "HeadlessGame.h"

#include <benchmark/benchmark.h>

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
} // namespace

BENCHMARK(StartToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
