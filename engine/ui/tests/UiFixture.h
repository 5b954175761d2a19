/*
 * Gives UI tests a runtime and a render pipeline, plus helpers that build a canvas, read pixels
 * and inject clicks. Frames advance only when a test or Click runs them, so layout and input take
 * effect at known points.
 */
#pragma once

#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/MakeRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::Testing::MakeRect;

// A headless runtime drawing into a 540 × 960 off-screen surface (or nothing), with
// helpers to build elements.
class UiFixture : public ::testing::Test
{
protected:
    explicit UiFixture(bool draw = true)
    {
        std::unique_ptr<Engine::Render::IRenderer> renderer;
        if (draw)
            renderer = Engine::Render::SdlRenderer::CreateHeadless({540, 960});
        else
            renderer = std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960});
        pipeline = std::make_unique<Engine::Render::RenderPipeline>(runtime.Get(), std::move(renderer));
        // Frames are kept only when drawing, which is what Pixel reads from.
        pipeline->SetKeepLastFrame(draw);
    }
    ~UiFixture() override
    {
        // Destroyed here rather than with the members, so that the pipeline is gone before the
        // screen state is reset.
        pipeline.reset();
        Engine::Screen::Reset();
    }

    Engine::SceneObject* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->AddComponent<Engine::UI::LayoutRect>();
        auto* canvas = object->AddComponent<Engine::UI::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return object;
    }

    // Null when the object's transform is not a LayoutRect.
    static Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
    {
        return dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform());
    }

    Engine::Render::Rgba32 Pixel(int x, int y) const { return pipeline->LastFrame().Pixel(x, y); }

    // A frame for the layout, then a press and a release at a point, a frame each.
    void Click(Engine::Vector2 point)
    {
        // Lets newly built elements get their layout before the press is hit-tested against them.
        runtime.RunFrames(1);
        Engine::Input::InputInjector input;
        input.PressAt(point);
        runtime.RunFrames(1);
        // Press and release need a frame between them so that each is processed separately; one
        // click thus advances the runtime by three frames.
        input.ReleaseMouse();
        runtime.RunFrames(1);
    }

    // Declared before the pipeline, which is constructed from it and must not outlive it.
    Engine::Testing::HeadlessRuntime runtime;
    std::unique_ptr<Engine::Render::RenderPipeline> pipeline;
};
