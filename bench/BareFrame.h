#pragma once
// The yardstick of the frame benchmarks: a bare frame of the game's size on the same headless
// software renderer, SDL_RenderClear and the flush our renderer presents with. A program that
// includes this links engine_render.
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace Bench
{
    class BareFrame
    {
    public:
        BareFrame() : m_Renderer(Engine::Render::SdlRenderer::CreateHeadless({540, 960})) {}

        void Frame()
        {
            SDL_SetRenderDrawColor(m_Renderer->Native(), 0, 0, 0, 255);
            SDL_RenderClear(m_Renderer->Native());
            m_Renderer->Present();
        }

    private:
        std::unique_ptr<Engine::Render::SdlRenderer> m_Renderer;
    };

    // A frame of the screen and a bare frame in turn, so that both see the same load; both in
    // milliseconds and their ratio. setUp runs before a round's frame and is not timed (a
    // battle that ended is set up again there).
    template <typename FrameFn, typename SetUpFn>
    void CompareWithBareFrame(benchmark::State& state, FrameFn frame, SetUpFn setUp)
    {
        using Clock = std::chrono::steady_clock;
        BareFrame bare;
        double frameSeconds = 0;
        double bareSeconds = 0;
        int64_t rounds = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            setUp();
            state.ResumeTiming();
            const auto start = Clock::now();
            frame();
            const auto middle = Clock::now();
            bare.Frame();
            const auto end = Clock::now();
            frameSeconds += std::chrono::duration<double>(middle - start).count();
            bareSeconds += std::chrono::duration<double>(end - middle).count();
            ++rounds;
        }
        state.counters["frame_ms"] = frameSeconds * 1e3 / static_cast<double>(rounds);
        state.counters["bare_ms"] = bareSeconds * 1e3 / static_cast<double>(rounds);
        state.counters["ratio"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0.0;
    }

    template <typename FrameFn> void CompareWithBareFrame(benchmark::State& state, FrameFn frame)
    {
        CompareWithBareFrame(state, frame, [] {});
    }

    // Nine runs of a ratio benchmark, reported as their minimum and median.
    inline void NineRuns(benchmark::internal::Benchmark* bench)
    {
        bench->Repetitions(9)->ReportAggregatesOnly(true)->ComputeStatistics(
            "min", [](const std::vector<double>& runs)
            { return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end()); });
    }
} // namespace Bench
