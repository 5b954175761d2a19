/*
 * Turns a screen point into a position at z 0 on the canvas around an object. Under an overlay
 * root canvas, or under no canvas, the screen coordinates are the answer; the other modes go
 * through the main camera when there is one.
 */
#include "engine/ui/CanvasPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI
{
    Vector3 ScreenPointOnCanvas(const SceneObject& object, Vector2 screenPoint)
    {
        Vector3 world{screenPoint.x, screenPoint.y, 0};
        const auto* canvas = object.GetComponentInParent<Canvas>();
        const auto* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
        const bool overlay = root == nullptr || root->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        if (const Render::Camera* camera = Render::Camera::Main(); camera != nullptr && !overlay)
            world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        world.z = 0;
        return world;
    }
} // namespace Engine::UI
