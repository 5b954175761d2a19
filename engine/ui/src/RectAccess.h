#pragma once

#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderTypes.h"

// The one place the toolkit reads and drives layout rectangles.
namespace Engine::UI::RectAccess
{
    bool HasRect(const SceneObject& object);
    // The rectangle in the object's own space (relative to its pivot); empty without one.
    Rect LocalRect(const SceneObject& object);
    // The same, given the parent's rectangle (the walks know it already).
    Rect LocalRectIn(const SceneObject& object, const Rect& parentRect);
    Vector2 Pivot(const SceneObject& object);
    Vector2 SizeDelta(const SceneObject& object);
    Vector2 AnchoredPosition(const SceneObject& object);
    void SetAnchoredPosition(SceneObject& object, Vector2 position);

    // Local position, rotation about z and scale, as a map into the parent's space.
    Render::Affine2D LocalToParent(const SceneObject& object);
    // The same up to the world (every parent).
    Render::Affine2D LocalToWorld(const SceneObject& object);

    // Layout groups place a child along an axis (0 = x from the parent's left edge, 1 = y
    // from its top edge, downwards), anchoring it to that edge.
    void SetInsetAndSizeFromParentEdge(SceneObject& child, int axis, float inset, float size);
    // Content fitting: the size along an axis, keeping the anchors and the pivot in place.
    void SetSizeWithCurrentAnchors(SceneObject& object, int axis, float size);

    // A screen-space canvas root covers the screen: its size in canvas units, centred on
    // the screen, scaled by the canvas's scale factor.
    void DriveScreenRoot(SceneObject& root, Vector2 size, Vector2 centre, float scale);
} // namespace Engine::UI::RectAccess
