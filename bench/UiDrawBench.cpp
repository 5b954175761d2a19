// links: engine_ui engine_render engine_input engine_testing
// links: zelvan_boothstrap engine_storage engine_net zelvan_devserver_routes zelvan_shell_testing httplib::httplib
// links: engine_assets engine_async engine_core engine_log zelvan_battle_hub zelvan_screens
//
// A screen of 500 interface elements (250 images, 250 rich texts in a grid inside a scroll
// view) run as whole frames through the headless renderer: layout, hit-testing and drawing.
// Google Benchmark reports the CPU time per frame; the null-renderer run shows what is
// left without drawing pixels.
//
// The yardstick is a bare frame of the same size on the same headless software renderer:
// SDL_RenderClear and the flush our renderer presents with. The ratio benchmarks time a
// frame of the grid, or of the game's battle hub, and a bare frame in turn in one run, and
// report both in milliseconds and their ratio.
#include "BareFrame.h"
#include "HeadlessGame.h"
#include "engine/input/InputInjector.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Engine;
using namespace Engine::UI;

namespace
{
    LayoutRect* Rect(SceneObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size)
    {
        auto* rect = object->AddComponent<LayoutRect>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({0, 0});
        return rect;
    }

    void BuildScreen()
    {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<LayoutRect>();
        canvas->AddComponent<Canvas>();

        SceneObject* view = SceneObject::Create("View", canvas);
        Rect(view, {0, 0}, {1, 1}, {0, 0});
        view->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.15f, 1});
        view->AddComponent<RectMask>();
        auto* scroll = view->AddComponent<ScrollView>();

        SceneObject* content = SceneObject::Create("Content", view);
        auto* contentRect = Rect(content, {0, 1}, {1, 1}, {0, 0});
        contentRect->SetPivot({0.5f, 1});
        auto* grid = content->AddComponent<GridLayout>();
        grid->SetCellSize({100, 60});
        grid->SetSpacing({8, 8});
        grid->SetPadding({10, 10, 10, 10});
        grid->SetConstraint(GridLayout::Constraint::FixedColumnCount);
        grid->SetConstraintCount(5);
        auto* fitter = content->AddComponent<ContentFitter>();
        fitter->SetVerticalFit(ContentFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);

        for (int i = 0; i < 250; ++i)
        {
            SceneObject* cell = SceneObject::Create("Cell", content);
            Rect(cell, {0, 1}, {0, 1}, {100, 60});
            cell->AddComponent<Image>()->SetColor({0.2f + 0.002f * static_cast<float>(i), 0.4f, 0.6f, 1});
            cell->AddComponent<Button>();
            SceneObject* label = SceneObject::Create("Label", cell);
            Rect(label, {0, 0}, {1, 1}, {0, 0});
            auto* text = label->AddComponent<Text>();
            text->SetText("<b>#" + std::to_string(i) + "</b> <color=#FFD700>" + std::to_string(i * 25) + "</color>");
            text->SetFontSize(16);
            text->SetAlignment(TextAnchor::MiddleCenter);
        }
    }

    // The grid screen with its caches warm, the pointer over the grid so every frame hit-tests.
    class GridScreen
    {
    public:
        explicit GridScreen(std::unique_ptr<Render::IRenderer> renderer)
            : m_Pipeline(m_Runtime.Get(), std::move(renderer))
        {
            BuildScreen();
            m_Runtime.RunFrames(3);
            m_Input.MoveMouse({270, 480});
        }
        ~GridScreen() { Screen::Reset(); }
        GridScreen(const GridScreen&) = delete;
        GridScreen& operator=(const GridScreen&) = delete;

        void Frame() { m_Runtime.Get().Frame(); }
        int DrawCalls() const { return m_Pipeline.LastDrawCalls(); }

    private:
        Testing::HeadlessRuntime m_Runtime;
        Render::RenderPipeline m_Pipeline;
        Input::InputInjector m_Input;
    };

    void UiFramesHeadless(benchmark::State& state)
    {
        GridScreen screen(Render::SdlRenderer::CreateHeadless({540, 960}));
        for (auto _ : state)
            screen.Frame();
        state.counters["draw calls"] = static_cast<double>(screen.DrawCalls());
    }

    void UiFramesNullRenderer(benchmark::State& state)
    {
        GridScreen screen(std::make_unique<Render::NullRenderer>(Render::SizeI{540, 960}));
        for (auto _ : state)
            screen.Frame();
        state.counters["draw calls"] = static_cast<double>(screen.DrawCalls());
    }

    void BareFrames(benchmark::State& state)
    {
        Bench::BareFrame bare;
        for (auto _ : state)
            bare.Frame();
    }

    void UiFrameToBareFrame(benchmark::State& state)
    {
        GridScreen screen(Render::SdlRenderer::CreateHeadless({540, 960}));
        Bench::CompareWithBareFrame(state, [&] { screen.Frame(); });
        state.counters["draw calls"] = static_cast<double>(screen.DrawCalls());
    }

    void HubFrameToBareFrame(benchmark::State& state)
    {
        const Bench::GameServices services;
        Bench::HeadlessGame game(services);
        if (!game.RunToFirstScreen())
        {
            state.SkipWithError("The first screen did not appear within 30 s.");
            return;
        }
        // Two seconds for the opening animations to finish.
        game.Runtime().RunFrames(120);
        Bench::CompareWithBareFrame(state, [&] { game.Runtime()->Frame(); });
        state.counters["draw calls"] = static_cast<double>(game.Pipeline().LastDrawCalls());
    }
} // namespace

BENCHMARK(UiFramesHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(UiFramesNullRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BareFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(UiFrameToBareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(HubFrameToBareFrame)->Unit(benchmark::kMillisecond);
