/*
 * Turns the mouse state of each frame into hover, press, click, drag and scroll events on scene
 * objects. A UiEvents phase hook runs Process, which reads InputState, raycasts, takes the front
 * hit as the current object, and then handles hover, press, drag, release and scroll in that
 * order. The steps share m_Pointer, which carries the position and the press and drag targets from
 * frame to frame, and m_Pressed, which stays true from a press until its release or cancel.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/InputState.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Input
{
    EventSystem::EventSystem(Runtime& runtime) : m_Runtime(runtime)
    {
        // The lambda captures this, so the hook must not outlive the object; the stored handle
        // lets the destructor remove it.
        m_Hook = runtime.AddPhaseHook(FramePhase::UiEvents, [this] { Process(); });
    }

    EventSystem::~EventSystem()
    {
        m_Runtime.RemovePhaseHook(m_Hook);
    }

    EventSystem& EventSystem::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("The event system is used without a running engine.");
        return runtime->Extension<EventSystem>();
    }

    void EventSystem::SetEnabled(bool enabled)
    {
        if (m_Enabled == enabled)
            return;
        m_Enabled = enabled;
        // Process no longer runs once disabled, so it would miss the release. Ending the press
        // here still gives the pressed object its up event and a running drag its end event.
        if (!enabled)
            CancelPress();
    }

    void EventSystem::AddRaycaster(IRaycaster* raycaster)
    {
        // A second entry for the same raycaster would make RaycastAll cast it twice, so duplicates
        // are dropped along with null.
        if (raycaster == nullptr ||
            std::find(m_Raycasters.begin(), m_Raycasters.end(), raycaster) != m_Raycasters.end())
            return;
        m_Raycasters.push_back(raycaster);
        // Stable: raycasters of one priority keep their registration order.
        std::stable_sort(m_Raycasters.begin(), m_Raycasters.end(),
                         [](const IRaycaster* a, const IRaycaster* b) { return a->Priority() < b->Priority(); });
    }

    void EventSystem::RemoveRaycaster(IRaycaster* raycaster)
    {
        m_Raycasters.erase(std::remove(m_Raycasters.begin(), m_Raycasters.end(), raycaster), m_Raycasters.end());
        // Both stored results may still name this raycaster as their module. They are emptied so
        // that no pointer to it stays behind.
        for (auto* result : {&m_Pointer.pointerCurrentRaycast, &m_Pointer.pointerPressRaycast})
            if (result->module == raycaster)
                *result = {};
    }

    // Clears the list first, so Process can reuse m_Hits every frame. A raycaster added during the
    // pass is first asked in the next one.
    void EventSystem::RaycastAll(const PointerEvent& eventData, std::vector<RaycastResult>& results)
    {
        results.clear();
        // A raycaster may remove itself while casting; walk a copy.
        const std::vector<IRaycaster*> raycasters = m_Raycasters;
        for (IRaycaster* raycaster : raycasters)
            raycaster->Raycast(eventData, results);
    }

    // The argument is ignored because one pointer is tracked. The answer comes from the raycast
    // stored by the last Process, not from a new one.
    bool EventSystem::IsPointerOverUI(int) const
    {
        return IsUserInterfaceHit(m_Pointer.pointerCurrentRaycast);
    }

    void EventSystem::Process()
    {
        if (!m_Enabled)
            return;
        InputState* input = InputState::Find();
        if (input == nullptr)
            return;

        m_Pointer.Reset();
        // The old position has to be read before it is overwritten: going from x 105 to x 115
        // between two runs gives a delta of 10.
        const Vector2 previous = m_Pointer.position;
        m_Pointer.position = input->MousePosition();
        m_Pointer.delta = m_Pointer.position - previous;
        m_Pointer.scrollDelta = input->ScrollDelta();
        m_Pointer.button = 0;

        RaycastAll(m_Pointer, m_Hits);
        // Without a hit the result is empty and current is null, which makes UpdateHover end an
        // earlier hover.
        m_Pointer.pointerCurrentRaycast = m_Hits.empty() ? RaycastResult{} : m_Hits.front();
        SceneObject* current = m_Pointer.pointerCurrentRaycast.object.Get();
        UpdateHover(current);

        // Press is checked before release, so a button pressed and let go within one frame still
        // opens a press and then closes it with a click.
        if (input->ButtonDown(0))
            ProcessPress(current);
        if (m_Pressed)
            ProcessDrag();
        // A release without an open press, such as one that follows CancelPress, is ignored.
        if (input->ButtonUp(0) && m_Pressed)
            ProcessRelease(current);

        if (m_Pointer.scrollDelta.SqrMagnitude() > 0)
            ExecuteHierarchy<IScroll>(current, [this](IScroll& handler) { handler.OnScroll(m_Pointer); });
    }

    // Acts only when the hovered object changes. pointerEnter is switched between the two calls,
    // so exit handlers still find the old object there and enter handlers find the new one.
    void EventSystem::UpdateHover(SceneObject* current)
    {
        SceneObject* entered = m_Pointer.pointerEnter.Get();
        if (entered == current)
            return;
        if (entered != nullptr)
            ExecuteHierarchy<IPointerExit>(entered,
                                           [this](IPointerExit& handler) { handler.OnPointerExit(m_Pointer); });
        m_Pointer.pointerEnter = current;
        if (current != nullptr)
            ExecuteHierarchy<IPointerEnter>(current,
                                            [this](IPointerEnter& handler) { handler.OnPointerEnter(m_Pointer); });
    }

    void EventSystem::ProcessPress(SceneObject* current)
    {
        m_Pressed = true;
        m_Pointer.eligibleForClick = true;
        // The movement that brought the pointer to the press is not part of a drag.
        m_Pointer.delta = {};
        m_Pointer.dragging = false;
        m_Pointer.pressPosition = m_Pointer.position;
        m_Pointer.pointerPressRaycast = m_Pointer.pointerCurrentRaycast;

        SceneObject* pressed = ExecuteHierarchy<IPointerDown>(current, [this](IPointerDown& handler)
                                                              { handler.OnPointerDown(m_Pointer); });
        // An object that handles clicks but not pointer-down can still be pressed: the nearest
        // click handler takes the press instead.
        if (pressed == nullptr)
            pressed = GetEventHandler<IPointerClick>(current);

        const float now = Time::UnscaledTime();
        if (pressed != nullptr && pressed == m_Pointer.pointerPress.Get() && now - m_Pointer.clickTime < 0.3f)
            ++m_Pointer.clickCount;
        else
            m_Pointer.clickCount = 1;
        m_Pointer.clickTime = now;

        m_Pointer.pointerPress = pressed;
        m_Pointer.rawPointerPress = current;
        // The drag target is looked up apart from the press target, so a button inside a scroll
        // view can take the press while the view takes the drag.
        m_Pointer.pointerDrag = GetEventHandler<IDrag>(current);
        m_Selected = pressed;
    }

    // Begins the drag once the pointer is far enough from the press position, then sends drag
    // events in frames with movement. The frame that begins the drag goes on to the last step, so
    // the first drag event can follow at once.
    void EventSystem::ProcessDrag()
    {
        SceneObject* drag = m_Pointer.pointerDrag.Get();
        if (drag == nullptr)
            return;
        if (!m_Pointer.dragging)
        {
            const Vector2 moved = m_Pointer.position - m_Pointer.pressPosition;
            // Squared lengths are compared: with a threshold of 10, a move of 5 gives 25 < 100 and
            // waits, while 15 gives 225 and begins the drag.
            if (moved.SqrMagnitude() < m_DragThreshold * m_DragThreshold)
                return;
            Execute<IBeginDrag>(drag, [this](IBeginDrag& handler) { handler.OnBeginDrag(m_Pointer); });
            m_Pointer.dragging = true;
            // A press that another object took ends when the drag starts: no click.
            SceneObject* pressed = m_Pointer.pointerPress.Get();
            if (pressed != drag)
            {
                if (pressed != nullptr)
                    Execute<IPointerUp>(pressed, [this](IPointerUp& handler) { handler.OnPointerUp(m_Pointer); });
                m_Pointer.eligibleForClick = false;
                // With the press target gone, ProcessRelease sends neither a second up event nor a
                // click.
                m_Pointer.pointerPress = nullptr;
                m_Pointer.rawPointerPress = nullptr;
            }
        }
        // The drag handler may have been destroyed by begin-drag.
        drag = m_Pointer.pointerDrag.Get();
        if (m_Pointer.dragging && drag != nullptr && m_Pointer.IsPointerMoving())
            Execute<IDrag>(drag, [this](IDrag& handler) { handler.OnDrag(m_Pointer); });
    }

    // Sends up, click and end-drag in that order, and resets the press state only afterwards, so a
    // click handler can still see that a drag was running.
    void EventSystem::ProcessRelease(SceneObject* current)
    {
        SceneObject* pressed = m_Pointer.pointerPress.Get();
        if (pressed != nullptr)
            Execute<IPointerUp>(pressed, [this](IPointerUp& handler) { handler.OnPointerUp(m_Pointer); });

        SceneObject* clickHandler = GetEventHandler<IPointerClick>(current);
        // The click handler is looked up from the object now under the pointer. Pressing A and
        // releasing over B gives A an up event but no click, while moving between two children of
        // one button still clicks it.
        if (pressed != nullptr && pressed == clickHandler && m_Pointer.eligibleForClick)
            Execute<IPointerClick>(pressed, [this](IPointerClick& handler) { handler.OnPointerClick(m_Pointer); });

        SceneObject* drag = m_Pointer.pointerDrag.Get();
        if (drag != nullptr && m_Pointer.dragging)
            Execute<IEndDrag>(drag, [this](IEndDrag& handler) { handler.OnEndDrag(m_Pointer); });

        m_Pressed = false;
        m_Pointer.eligibleForClick = false;
        m_Pointer.dragging = false;
        m_Pointer.pointerPress = nullptr;
        m_Pointer.rawPointerPress = nullptr;
        m_Pointer.pointerDrag = nullptr;
    }

    // Closes an open press like ProcessRelease, but never sends a click. Without an open press it
    // does nothing.
    void EventSystem::CancelPress()
    {
        if (!m_Pressed)
            return;
        SceneObject* pressed = m_Pointer.pointerPress.Get();
        if (pressed != nullptr)
            Execute<IPointerUp>(pressed, [this](IPointerUp& handler) { handler.OnPointerUp(m_Pointer); });
        SceneObject* drag = m_Pointer.pointerDrag.Get();
        if (drag != nullptr && m_Pointer.dragging)
            Execute<IEndDrag>(drag, [this](IEndDrag& handler) { handler.OnEndDrag(m_Pointer); });
        m_Pressed = false;
        m_Pointer.eligibleForClick = false;
        m_Pointer.dragging = false;
        m_Pointer.pointerPress = nullptr;
        m_Pointer.rawPointerPress = nullptr;
        m_Pointer.pointerDrag = nullptr;
    }
} // namespace Engine::Input
