// links: zelvan_testing zelvan_ai engine_testing engine_render engine_log
//
// The shipped sample battle (content/battles/sample.json) on the game's combat screen over the
// real combat core, computer brains on both sides, run frame by frame headless at 540 x 960:
// the core, the screen, layout and drawing. Google Benchmark reports the CPU time per frame,
// once with the null renderer (everything but the pixels) and once with the software one. A
// battle that ends is set up again outside the timing, from the next seed.
#include "game/Testing/SampleBattle.h"

#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AI/Brains/SimpleAiBrains.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace
{
    namespace Render = Engine::Render;
    using Scripts::Testing::SampleBattle;

    std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> Computer(int32_t side)
    {
        auto brain = std::make_shared<Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain>(nullptr, side);
        brain->SetPlayer(side);
        return brain;
    }

    void SampleBattleFrames(benchmark::State& state,
                            const std::function<std::unique_ptr<Render::IRenderer>()>& renderer)
    {
        // The sample cards name icons that do not ship; each new battle would say so again.
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Critical);
        Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
        auto pipeline = std::make_unique<Render::RenderPipeline>(runtime.Get(), renderer());
        int32_t seed = 1;
        int64_t battles = 0;
        std::unique_ptr<SampleBattle> battle;
        const auto begin = [&]
        {
            battle.reset();
            battle = std::make_unique<SampleBattle>(runtime, ZELVAN_CONTENT_DIR, Computer, Computer, true, seed++);
            battle->Show();
            if (!battle->StepUntilRunning())
                state.SkipWithError("The sample battle did not start on screen.");
            ++battles;
        };
        begin();
        for (auto _ : state)
        {
            if (!battle->Screen()->CombatRunning())
            {
                state.PauseTiming();
                begin();
                state.ResumeTiming();
            }
            battle->Step();
        }
        battle.reset();
        pipeline.reset();
        Engine::Screen::Reset();
        state.counters["battles"] = static_cast<double>(battles);
    }

    void SampleBattleNullRenderer(benchmark::State& state)
    {
        SampleBattleFrames(state, [] { return std::make_unique<Render::NullRenderer>(Render::SizeI{540, 960}); });
    }

    void SampleBattleSoftwareRenderer(benchmark::State& state)
    {
        SampleBattleFrames(state, [] { return Render::SdlRenderer::CreateHeadless({540, 960}); });
    }
} // namespace

BENCHMARK(SampleBattleNullRenderer)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(SampleBattleSoftwareRenderer)->Unit(benchmark::kMillisecond)->Iterations(2000);
