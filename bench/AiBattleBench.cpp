// links: zelvan_ai_battle_harness engine_log

// Whole AI-versus-AI battles on the real combat core (the test harness: a 12 x 10 grid, two
// sides of three or four stacks, archers among them, the simple AI brain on both sides), one battle per
// iteration over consecutive seeds. Reports battles per second and the instructions the CPU
// retired per battle, read from the kernel's hardware instruction counter around the
// battles; where that counter cannot be opened (a container without perf events, a
// restrictive perf_event_paranoid, a virtual machine without a PMU) it says so and why.
//
// AiBattleBySize plays battles of four stacks a side on 12 x 10, 24 x 20 and 48 x 40 grids. Each
// round plays the same seed on the size and on 12 x 10, one after the other, so that both see
// the same machine load: the counters give milliseconds per unit activation and per battle on
// the size, and "activation_ratio", its cost per activation over that on 12 x 10. A brain whose
// work follows what it looks at keeps that ratio small as the grid grows.
//
// Every battle is then played again from its record (outside the timings and the counter) and
// must end the same; a battle that does not stops the benchmark with the difference.

#include "game/AI/Harness/AiBattleHarness.h"

#include "engine/log/Log.h"
#include "engine/log/LogConfig.h"

#include <benchmark/benchmark.h>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
    // The game's own logging levels (debug lines off), so that the battles cost what they cost
    // in the game; without a configuration every logger writes every level.
    void QuietLogs()
    {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
        Engine::LogConfig::Load(ZELVAN_CONTENT_DIR "/logging.json").Apply();
    }

    // The retired-instructions counter of this thread, user and kernel space; a negative
    // descriptor with the reason when it cannot be opened.
    class InstructionCounter
    {
    public:
        InstructionCounter()
        {
            perf_event_attr attributes{};
            attributes.type = PERF_TYPE_HARDWARE;
            attributes.size = sizeof(attributes);
            attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
            attributes.disabled = 1;
            attributes.exclude_hv = 1;
            m_Descriptor = static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
            if (m_Descriptor < 0)
            {
                // Without kernel counting some systems still allow user space only.
                const int first = errno;
                attributes.exclude_kernel = 1;
                m_Descriptor = static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
                if (m_Descriptor < 0)
                    m_Reason = std::string("perf_event_open failed: ") + std::strerror(first) + " (errno " +
                               std::to_string(first) + ")";
            }
        }
        ~InstructionCounter()
        {
            if (m_Descriptor >= 0)
                close(m_Descriptor);
        }
        InstructionCounter(const InstructionCounter&) = delete;
        InstructionCounter& operator=(const InstructionCounter&) = delete;

        bool Available() const { return m_Descriptor >= 0; }
        const std::string& Reason() const { return m_Reason; }

        void Start()
        {
            ioctl(m_Descriptor, PERF_EVENT_IOC_RESET, 0);
            ioctl(m_Descriptor, PERF_EVENT_IOC_ENABLE, 0);
        }
        // Counting stops and goes on; the count is kept.
        void Pause() { ioctl(m_Descriptor, PERF_EVENT_IOC_DISABLE, 0); }
        void Resume() { ioctl(m_Descriptor, PERF_EVENT_IOC_ENABLE, 0); }
        // The count since Start; -1 when the read fails.
        int64_t Stop()
        {
            ioctl(m_Descriptor, PERF_EVENT_IOC_DISABLE, 0);
            int64_t count = 0;
            if (read(m_Descriptor, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count)))
                return -1;
            return count;
        }

    private:
        int m_Descriptor = -1;
        std::string m_Reason;
    };

    // Empty when the battle replays alike.
    std::string Replayed(const Scripts::AI::Harness::AiBattleOptions& options,
                         const Scripts::AI::Harness::AiBattleResult& result)
    {
        const std::string difference = Scripts::AI::Harness::ReplayDifference(options, result);
        return difference.empty()
                   ? difference
                   : "the battle of seed " + std::to_string(options.Seed) + " did not replay alike: " + difference;
    }

    void AiBattles(benchmark::State& state)
    {
        QuietLogs();
        InstructionCounter counter;
        if (counter.Available())
            counter.Start();
        int32_t seed = 1;
        int64_t battles = 0;
        int64_t turns = 0;
        for (auto _ : state)
        {
            Scripts::AI::Harness::AiBattleOptions options;
            options.Seed = seed++;
            options.CheckReplay = false;
            const auto result = Scripts::AI::Harness::RunAiBattle(options);
            turns += result.Turns;
            ++battles;
            benchmark::DoNotOptimize(result.Winner);
            state.PauseTiming();
            if (counter.Available())
                counter.Pause();
            const std::string difference = Replayed(options, result);
            if (counter.Available())
                counter.Resume();
            state.ResumeTiming();
            if (!difference.empty())
            {
                state.SkipWithError(difference.c_str());
                break;
            }
        }
        const int64_t instructions = counter.Available() ? counter.Stop() : -1;

        state.counters["battles_per_second"] =
            benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
        state.counters["turns_per_battle"] =
            benchmark::Counter(battles > 0 ? static_cast<double>(turns) / static_cast<double>(battles) : 0.0);
        if (instructions >= 0 && battles > 0)
        {
            state.counters["instructions_per_battle"] =
                benchmark::Counter(static_cast<double>(instructions) / static_cast<double>(battles));
        }
        else
        {
            const std::string why = counter.Available() ? std::string("reading the counter failed") : counter.Reason();
            state.SetLabel("instructions per battle: not measurable here (" + why + ")");
            static bool s_Told = false;
            if (!s_Told)
            {
                std::fprintf(stderr, "Instructions per battle are not measurable here: %s\n", why.c_str());
                s_Told = true;
            }
        }
    }

    struct Played
    {
        double Seconds = 0.0;
        int64_t Activations = 0;
        // Empty when the battle replayed alike.
        std::string Difference;
    };

    Played Play(int width, int height, int32_t seed)
    {
        Scripts::AI::Harness::AiBattleOptions options;
        options.Seed = seed;
        options.GridWidth = width;
        options.GridHeight = height;
        options.Stacks = 4;
        options.CheckReplay = false;
        const auto start = std::chrono::steady_clock::now();
        const auto result = Scripts::AI::Harness::RunAiBattle(options);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(result.Winner);
        return {seconds, result.Activations, Replayed(options, result)};
    }

    void AiBattleBySize(benchmark::State& state)
    {
        QuietLogs();
        const int width = static_cast<int>(state.range(0));
        const int height = static_cast<int>(state.range(1));
        Played sized;
        Played base;
        int64_t battles = 0;
        int32_t seed = 1;
        for (auto _ : state)
        {
            const Played one = Play(width, height, seed);
            const Played small = Play(12, 10, seed);
            if (!one.Difference.empty() || !small.Difference.empty())
            {
                state.SkipWithError((one.Difference.empty() ? small.Difference : one.Difference).c_str());
                break;
            }
            sized.Seconds += one.Seconds;
            sized.Activations += one.Activations;
            base.Seconds += small.Seconds;
            base.Activations += small.Activations;
            ++battles;
            ++seed;
        }
        const auto perActivation = [](const Played& played)
        { return played.Activations > 0 ? played.Seconds * 1e3 / static_cast<double>(played.Activations) : 0.0; };
        state.counters["cells"] = width * height;
        state.counters["ms_per_activation"] = perActivation(sized);
        state.counters["ms_per_battle"] = battles > 0 ? sized.Seconds * 1e3 / static_cast<double>(battles) : 0.0;
        state.counters["activations_per_battle"] =
            battles > 0 ? static_cast<double>(sized.Activations) / static_cast<double>(battles) : 0.0;
        state.counters["ms_per_activation_12x10"] = perActivation(base);
        state.counters["activation_ratio"] =
            perActivation(base) > 0.0 ? perActivation(sized) / perActivation(base) : 0.0;
    }
} // namespace

BENCHMARK(AiBattles)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(AiBattleBySize)->Args({12, 10})->Args({24, 20})->Args({48, 40})->Unit(benchmark::kMillisecond)->MinTime(2.0);
