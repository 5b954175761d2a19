/*
 * Turns a horizontal drag into at most one left or right event: OnBeginDrag arms the gesture, and
 * OnDrag disarms it when it fires.
 */
#include "game/UI/CombatScreen/PageSwipe.h"

#include "engine/input/PointerEvent.h"
#include "engine/render/Screen.h"

#include <cmath>

namespace Scripts::UI::CombatScreen
{
    void PageSwipe::OnBeginDrag(Engine::Input::PointerEvent& eventData)
    {
        (void)eventData;
        m_DragBegin = true;
    }

    void PageSwipe::OnDrag(Engine::Input::PointerEvent& eventData)
    {
        if (!m_DragBegin)
            return;
        const float distance = eventData.position.x - eventData.pressPosition.x;
        const float width = static_cast<float>(Engine::Screen::Width());
        // The threshold is a share of the screen width: 300 of 1000 pixels is 0.3. A zero width is
        // rejected before the division.
        if (width <= 0 || std::abs(distance) / width < m_DragDistance)
            return;
        m_DragBegin = false;
        if (distance > 0)
            OnDragRight.Invoke();
        else
            OnDragLeft.Invoke();
    }
} // namespace Scripts::UI::CombatScreen
