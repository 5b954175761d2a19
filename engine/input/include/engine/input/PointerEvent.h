#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine::Input
{
    class IRaycaster;

    // One hit of a ray cast: the object hit, by whom, and the keys that order hits.
    struct RaycastResult
    {
        ObjectRef<SceneObject> object;
        IRaycaster* module = nullptr;
        float distance = 0;
        // Canvas sort order (UI) or sorting order (colliders): higher is nearer.
        int sortingOrder = 0;
        // Draw order within the canvas: higher is drawn later, so nearer.
        int depth = 0;
        Vector2 screenPosition;
        Vector3 worldPosition;

        bool IsValid() const { return object.Get() != nullptr; }
    };

    // What an event handler is told. Positions are screen points (bottom-left origin).
    class BaseEvent
    {
    public:
        virtual ~BaseEvent() = default;
        // A handler that has dealt with the event may say so.
        void Use() { m_Used = true; }
        bool Used() const { return m_Used; }
        void Reset() { m_Used = false; }

    private:
        bool m_Used = false;
    };

    class PointerEvent : public BaseEvent
    {
    public:
        int pointerId = -1;
        int button = 0;
        Vector2 position;
        // Movement since the previous frame.
        Vector2 delta;
        Vector2 pressPosition;
        Vector2 scrollDelta;
        int clickCount = 0;
        float clickTime = 0;
        bool eligibleForClick = false;
        bool dragging = false;

        // The object under the pointer now, and what the press hit.
        RaycastResult pointerCurrentRaycast;
        RaycastResult pointerPressRaycast;
        // The object whose press handler took the press (or that would take the click).
        ObjectRef<SceneObject> pointerPress;
        // The object hit when the press happened, whatever handles it.
        ObjectRef<SceneObject> rawPointerPress;
        // The object that receives the drag.
        ObjectRef<SceneObject> pointerDrag;
        ObjectRef<SceneObject> pointerEnter;

        bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    };
} // namespace Engine::Input
