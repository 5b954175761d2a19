#pragma once

#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"

#include <functional>
#include <optional>

namespace Engine::UI
{
    // One element of a canvas as drawing and hit-testing see it.
    struct WalkItem
    {
        SceneObject* object = nullptr;
        Render::Affine2D toScreen;
        Rect rect;
        Vector2 pivot;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        // Screen pixels the element is clipped to by the masks above it.
        std::optional<Render::RectI> clip;
        // Whether a mask on this object hides its own graphic.
        bool hideGraphic = false;
    };

    // Walks a canvas's active elements in drawing order (pre-order), the root first.
    // Nested canvases that override sorting are left to their own walk.
    void WalkCanvas(Canvas& canvas, const Render::Affine2D& parentToScreen,
                    const std::function<void(const WalkItem&)>& visit);

    // The map from the canvas root's parent space to the screen, for a camera's view (or the
    // screen itself for the screen-space modes).
    Render::Affine2D CanvasBase(const Canvas& canvas, const Render::CameraView* view);

    // The same for a screen-space draw root: a canvas sorted on its own inside another sits
    // where its parent is on the screen; a top-level one at the screen itself.
    Render::Affine2D ScreenCanvasBase(const Canvas& canvas);

    // The map from an element's own space to the screen: down from its canvas, through
    // the canvas's camera (or the main camera) for a world canvas. Identity outside a canvas.
    Render::Affine2D ElementToScreen(const SceneObject& element);

    // The screen-pixel box of a rectangle under a map.
    Render::RectI ScreenBox(const Rect& rect, const Render::Affine2D& toScreen);

    Render::Affine2D Compose(const Render::Affine2D& outer, const Render::Affine2D& inner);
    // The inverse map; nullopt when it has none.
    std::optional<Render::Affine2D> Invert(const Render::Affine2D& map);
} // namespace Engine::UI
