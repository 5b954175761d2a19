#pragma once

#include "engine/input/IRaycaster.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SceneRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace Engine::UI
{
    // The canvases of a runtime (a runtime extension): their layout at the render phase,
    // their drawing (overlay canvases over everything, the others through their cameras)
    // and the hit-testing of their elements for the event system.
    class UiSystem final : public Render::ICameraDrawableSource, public Input::IRaycaster
    {
    public:
        explicit UiSystem(Runtime& runtime);
        ~UiSystem() override;
        UiSystem(const UiSystem&) = delete;
        UiSystem& operator=(const UiSystem&) = delete;

        static UiSystem& Current();
        static UiSystem* Find();

        void AddCanvas(Canvas* canvas);
        void RemoveCanvas(Canvas* canvas);
        // Enabled canvases drawn as their own, in drawing order.
        std::vector<Canvas*> DrawRoots() const;

        // Scales and sizes the screen-space roots, then lays out every canvas.
        void LayoutAll();
        // Lays out an object's subtree (its own rectangle is left as it is).
        static void LayoutSubtree(SceneObject& root);

        void DrawOverlay(Render::Painter& painter);
        void DrawCanvas(Canvas& canvas, Render::Painter& painter, const Render::Affine2D& base);

        void Collect(const Render::Camera& camera, std::vector<Render::CameraDrawable>& out) override;

        int Priority() const override { return 0; }
        bool IsUserInterface() const override { return true; }
        void Raycast(const Input::PointerEvent& eventData, std::vector<Input::RaycastResult>& results) override;

        // Elements drawn in the last frame (for tests and the benchmark).
        int DrawnGraphics() const { return m_DrawnGraphics; }

    private:
        void EnsurePipelinePass();
        const Render::Camera* EventCamera(const Canvas& canvas) const;

        Runtime& m_Runtime;
        Runtime::HookId m_LayoutHook = 0;
        std::vector<Canvas*> m_Canvases;
        Render::RenderPipeline* m_Pipeline = nullptr;
        Render::RenderPipeline::PassId m_OverlayPass = 0;
        int m_DrawnGraphics = 0;
    };
} // namespace Engine::UI
