// links: engine_ui engine_render engine_input engine_testing
//
// A screen of 500 interface elements (250 images, 250 rich texts in a grid inside a scroll
// view) run as whole frames through the headless renderer: layout, hit-testing and drawing.
// Google Benchmark reports the CPU time per frame; the null-renderer run shows what is
// left without drawing pixels.
#include "engine/input/InputInjector.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Screen.h"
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

    void Frames(benchmark::State& state, std::unique_ptr<Render::IRenderer> renderer)
    {
        Testing::HeadlessRuntime runtime;
        Render::RenderPipeline pipeline(runtime.Get(), std::move(renderer));
        BuildScreen();
        // Warm the text and layout caches; then hover over the grid so every frame hit-tests.
        runtime.RunFrames(3);
        Input::InputInjector input;
        input.MoveMouse({270, 480});
        for (auto _ : state)
            runtime.Get().Frame();
        state.counters["draw calls"] = static_cast<double>(pipeline.LastDrawCalls());
        Screen::Reset();
    }

    void UiFramesHeadless(benchmark::State& state)
    {
        Frames(state, Render::SdlRenderer::CreateHeadless({540, 960}));
    }

    void UiFramesNullRenderer(benchmark::State& state)
    {
        Frames(state, std::make_unique<Render::NullRenderer>(Render::SizeI{540, 960}));
    }
} // namespace

BENCHMARK(UiFramesHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(UiFramesNullRenderer)->Unit(benchmark::kMillisecond);
