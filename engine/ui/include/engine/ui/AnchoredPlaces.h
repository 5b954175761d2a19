#pragma once

#include "engine/core/SceneObject.h"

namespace Engine::UI
{
    // A rect keeps its local position when its parent's rectangle changes, so a copy of a tree
    // built with no parent would put every element in the middle of its new parent. This lays the
    // copy's rects out again at the places the original's have between their anchors, parents
    // first. Trees of a different shape are left as they are.
    void CopyAnchoredPlaces(const SceneObject& original, SceneObject& copy);
} // namespace Engine::UI
