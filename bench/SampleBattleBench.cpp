// links: zelvan_battle_testing zelvan_ai engine_testing engine_render engine_log
//
// The shipped sample battle (content/battles/sample.json) on the game's combat screen over the
// real combat core, computer brains on both sides, run frame by frame headless at 540 x 960:
// the core, the screen, layout and drawing. Google Benchmark reports the CPU time per frame,
// once with the null renderer (everything but the pixels) and once with the software one. A
// battle that ends is set up again outside the timing, from the next seed.
// SampleBattleToBareFrame prints a frame on the software renderer against a bare frame.
#include "game/BattleTesting/SampleBattle.h"

#include "BareFrame.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AI/Brains/SimpleAiBrains.h"

#include <benchmark/benchmark.h>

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

    // The sample battle on screen, set up again from the next seed when it has ended.
    class RunningBattle
    {
    public:
        RunningBattle(benchmark::State& state, std::unique_ptr<Render::IRenderer> renderer) : m_State(state)
        {
            // The sample cards name icons that do not ship; each new battle would say so again.
            Engine::Log::SetConsoleLevel(Engine::LogLevel::Critical);
            m_Pipeline = std::make_unique<Render::RenderPipeline>(m_Runtime.Get(), std::move(renderer));
            Begin();
        }
        ~RunningBattle()
        {
            m_Battle.reset();
            m_Pipeline.reset();
            Engine::Screen::Reset();
        }
        RunningBattle(const RunningBattle&) = delete;
        RunningBattle& operator=(const RunningBattle&) = delete;

        bool Ended() const { return !m_Battle->Screen()->CombatRunning(); }
        void Step() { m_Battle->Step(); }
        int64_t Battles() const { return m_Battles; }
        const Render::RenderPipeline& Pipeline() const { return *m_Pipeline; }

        void Begin()
        {
            m_Battle.reset();
            m_Battle =
                std::make_unique<SampleBattle>(m_Runtime, ZELVAN_CONTENT_DIR, Computer, Computer, true, m_Seed++);
            m_Battle->Show();
            if (!m_Battle->StepUntilRunning())
                m_State.SkipWithError("The sample battle did not start on screen.");
            ++m_Battles;
        }

    private:
        benchmark::State& m_State;
        Engine::Testing::HeadlessRuntime m_Runtime{1.0 / 60.0};
        std::unique_ptr<Render::RenderPipeline> m_Pipeline;
        std::unique_ptr<SampleBattle> m_Battle;
        int32_t m_Seed = 1;
        int64_t m_Battles = 0;
    };

    void SampleBattleFrames(benchmark::State& state, std::unique_ptr<Render::IRenderer> renderer)
    {
        RunningBattle battle(state, std::move(renderer));
        for (auto _ : state)
        {
            if (battle.Ended())
            {
                state.PauseTiming();
                battle.Begin();
                state.ResumeTiming();
            }
            battle.Step();
        }
        state.counters["battles"] = static_cast<double>(battle.Battles());
    }

    void SampleBattleNullRenderer(benchmark::State& state)
    {
        SampleBattleFrames(state, std::make_unique<Render::NullRenderer>(Render::SizeI{540, 960}));
    }

    void SampleBattleSoftwareRenderer(benchmark::State& state)
    {
        SampleBattleFrames(state, Render::SdlRenderer::CreateHeadless({540, 960}));
    }

    void SampleBattleToBareFrame(benchmark::State& state)
    {
        RunningBattle battle(state, Render::SdlRenderer::CreateHeadless({540, 960}));
        Bench::CompareWithBareFrame(
            state, [&] { battle.Step(); },
            [&]
            {
                if (battle.Ended())
                    battle.Begin();
            });
        state.counters["draw calls"] = static_cast<double>(battle.Pipeline().LastDrawCalls());
        state.counters["battles"] = static_cast<double>(battle.Battles());
    }
} // namespace

BENCHMARK(SampleBattleNullRenderer)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(SampleBattleSoftwareRenderer)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(SampleBattleToBareFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->Apply(Bench::NineRuns);
