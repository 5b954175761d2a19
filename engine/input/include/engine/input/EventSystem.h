#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/input/IRaycaster.h"
#include "engine/runtime/Runtime.h"

#include <vector>

namespace Engine::Input
{
    // Turns the pointer into events for the objects under it, at the UI-events phase
    // (one per runtime, made on first use):
    //   - press: the nearest hit's pointer-down handler (its object or the nearest parent
    //     with one) takes the press; without one, its click handler is remembered;
    //   - drag: once the pointer has moved the drag threshold from the press, the drag
    //     handler gets begin-drag, then drag whenever the pointer moves; a press taken
    //     by another object is released then and can no longer click;
    //   - release: pointer-up to the pressed object, a click when the release is over
    //     the same click handler, and end-drag after a drag;
    //   - the wheel: scroll to the scroll handler under the pointer.
    // The emulated touch and the mouse are one pointer.
    class EventSystem
    {
    public:
        static constexpr float DefaultDragThreshold = 10.0f;

        explicit EventSystem(Runtime& runtime);
        ~EventSystem();
        EventSystem(const EventSystem&) = delete;
        EventSystem& operator=(const EventSystem&) = delete;

        // The current runtime's event system; throws std::logic_error without a runtime.
        static EventSystem& Current();

        bool Enabled() const { return m_Enabled; }
        void SetEnabled(bool enabled);

        float DragThreshold() const { return m_DragThreshold; }
        void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }

        void AddRaycaster(IRaycaster* raycaster);
        void RemoveRaycaster(IRaycaster* raycaster);
        // Every raycaster's hits at the event's position, nearest first.
        void RaycastAll(const PointerEvent& eventData, std::vector<RaycastResult>& results);

        SceneObject* CurrentSelectedObject() const { return m_Selected.Get(); }
        void SetSelectedObject(SceneObject* selected) { m_Selected = selected; }
        // The nearest object under the pointer at the last UI-events phase.
        SceneObject* ObjectUnderPointer() const { return m_Pointer.pointerCurrentRaycast.object.Get(); }
        // Whether the pointer is over an interface element (-1 is the mouse, 0 the touch).
        bool IsPointerOverUI(int pointerId = -1) const;
        const PointerEvent& Pointer() const { return m_Pointer; }

        // The frame step (the UI-events phase calls it).
        void Process();

        // --- delivering events ---

        // Calls fn on every active and enabled component of obj that implements T, in
        // component order; true when there was one.
        template <typename T, typename F> static bool Execute(SceneObject* obj, F&& fn)
        {
            if (obj == nullptr || obj->IsDestroyed())
                return false;
            bool handled = false;
            for (T* handler : Handlers<T>(obj))
            {
                fn(*handler);
                handled = true;
            }
            return handled;
        }

        // Submit (the tutorials send it to a chosen object).
        template <typename T>
        requires std::is_same_v<T, ISubmit>
        static bool Execute(SceneObject* obj)
        {
            BaseEvent eventData;
            return Execute<ISubmit>(obj, [&eventData](ISubmit& handler) { handler.OnSubmit(eventData); });
        }

        // The object itself or its nearest parent with an active and enabled T.
        template <typename T> static SceneObject* GetEventHandler(SceneObject* obj)
        {
            for (SceneObject* at = obj; at != nullptr; at = at->Parent())
                if (!at->IsDestroyed() && !Handlers<T>(at).empty())
                    return at;
            return nullptr;
        }

        // Execute on GetEventHandler's object; returns that object (or null).
        template <typename T, typename F> static SceneObject* ExecuteHierarchy(SceneObject* obj, F&& fn)
        {
            SceneObject* handler = GetEventHandler<T>(obj);
            if (handler != nullptr)
                Execute<T>(handler, std::forward<F>(fn));
            return handler;
        }

    private:
        template <typename T> static std::vector<T*> Handlers(SceneObject* obj)
        {
            std::vector<T*> handlers;
            for (Component* component : obj->AllComponents())
                if (auto* handler = dynamic_cast<T*>(component))
                    if (component->IsActiveAndEnabled())
                        handlers.push_back(handler);
            return handlers;
        }

        void ProcessPress(SceneObject* current);
        void ProcessDrag();
        void ProcessRelease(SceneObject* current);
        void UpdateHover(SceneObject* current);
        void CancelPress();

        Runtime& m_Runtime;
        Runtime::HookId m_Hook = 0;
        bool m_Enabled = true;
        float m_DragThreshold = DefaultDragThreshold;
        std::vector<IRaycaster*> m_Raycasters;
        std::vector<RaycastResult> m_Hits;
        PointerEvent m_Pointer;
        bool m_Pressed = false;
        ObjectRef<SceneObject> m_Selected;
    };
} // namespace Engine::Input
