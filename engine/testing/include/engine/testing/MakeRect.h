#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

#include <string>

namespace Engine::Testing
{
    // A new object under `parent` with a layout rectangle `w` by `h`, anchored at the parent's
    // bottom-left corner so that (x, y) reads as pixels from that corner. The pivot, the point
    // of the rectangle placed at (x, y), is its own bottom-left corner unless given.
    SceneObject* MakeRect(SceneObject* parent, std::string name, float x, float y, float w, float h,
                          Vector2 pivot = {0, 0});
} // namespace Engine::Testing
