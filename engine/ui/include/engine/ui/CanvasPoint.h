#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine
{
    class SceneObject;
}

namespace Engine::UI
{
    // Where a screen point lies for a piece of the canvas holding `object`, in the plane z = 0: an
    // overlay canvas (or none) lies in screen points, any other is seen through the main camera.
    Vector3 ScreenPointOnCanvas(const SceneObject& object, Vector2 screenPoint);
} // namespace Engine::UI
