#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace Bench
{
    // Times our search and the reference one by one in the same rounds, so both see the same
    // machine load; the counters give each per round in microseconds and ours ÷ theirs.
    template <typename Ours, typename Theirs>
    void CompareSideBySide(benchmark::State& state, Ours ours, Theirs theirs, const char* theirsCounter = "boost_us")
    {
        using Clock = std::chrono::steady_clock;
        double oursSeconds = 0.0;
        double theirsSeconds = 0.0;
        int64_t rounds = 0;
        for (auto _ : state)
        {
            const auto start = Clock::now();
            ours();
            const auto middle = Clock::now();
            theirs();
            const auto end = Clock::now();
            oursSeconds += std::chrono::duration<double>(middle - start).count();
            theirsSeconds += std::chrono::duration<double>(end - middle).count();
            ++rounds;
        }
        state.counters["ours_us"] = oursSeconds * 1e6 / static_cast<double>(rounds);
        state.counters[theirsCounter] = theirsSeconds * 1e6 / static_cast<double>(rounds);
        state.counters["ratio"] = theirsSeconds > 0.0 ? oursSeconds / theirsSeconds : 0.0;
    }
} // namespace Bench
