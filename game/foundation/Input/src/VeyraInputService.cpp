/*
 * Turns polled mouse and touch state into begin-drag, drag, drag-finished and click events. A
 * press stores its position and whether it was over the interface, later calls measure the
 * distance from it, and the release picks the closing event and clears the state. OnStart supplies
 * the event system; until then the default drag threshold applies and the pointer never counts as
 * over the interface.
 */
#include "game/Input/VeyraInputService.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"

namespace Scripts::Runtime::Input
{
    namespace
    {
        Engine::Vector3 Pointer()
        {
            const Engine::Vector2 position = Engine::Input::MousePosition();
            return {position.x, position.y, 0.0f};
        }
    } // namespace

    void VeyraInputService::OnStart()
    {
        m_EventSystem = &Engine::Input::EventSystem::Current();
    }

    float VeyraInputService::Horizontal() const
    {
        return Engine::Input::GetAxis("Horizontal");
    }

    float VeyraInputService::Vertical() const
    {
        return Engine::Input::GetAxis("Vertical");
    }

    Engine::Vector3 VeyraInputService::MousePosition() const
    {
        return Pointer();
    }

    bool VeyraInputService::IsPointerOverUI() const
    {
        if (m_EventSystem == nullptr)
            return false;
        if (m_EventSystem->IsPointerOverUI())
            return true;
        // When the plain query says no, the first touch is asked about by its finger id.
        return Engine::Input::TouchCount() > 0 && m_EventSystem->IsPointerOverUI(Engine::Input::GetTouch(0).fingerId);
    }

    float VeyraInputService::DragThreshold() const
    {
        return m_EventSystem != nullptr ? m_EventSystem->DragThreshold()
                                        : Engine::Input::EventSystem::DefaultDragThreshold;
    }

    void VeyraInputService::HandleMouseInput()
    {
        // Leaves before any state is touched, so a press recorded earlier is still tracked
        // afterwards.
        if (m_Suppressed)
            return;
        const float threshold = DragThreshold();
        if (Engine::Input::GetMouseButtonDown(0))
        {
            m_MouseDown = true;
            m_Position = Pointer();
            m_isOverUi = IsPointerOverUI();
        }
        // A second touch only holds back the drag events; the press stays recorded and the release
        // below still ends it.
        if (m_MouseDown && Engine::Input::TouchCount() <= 1)
        {
            const Engine::Vector3 current = Pointer();
            // Once m_Dragging is above zero the distance no longer matters: with a threshold of
            // 10, a press at x = 200 moved to 230 and back to 203 still reports drags.
            if (Engine::Vector3::Distance(m_Position, current) >= threshold || m_Dragging > 0.0f)
            {
                if (m_Dragging <= 0.0f)
                    m_OnBeginDrag.Invoke(PointerData{current, m_isOverUi});
                m_OnDrag.Invoke(m_Position, current);
                // The fixed step, not the frame's time: only "a drag has begun" is read.
                m_Dragging += Engine::Time::FixedDeltaTime();
            }
        }
        if (Engine::Input::GetMouseButtonUp(0))
        {
            if (m_MouseDown)
            {
                const Engine::Vector3 current = Pointer();
                const PointerData data{current, m_isOverUi};
                // Goes by the distance at the release, not by whether a drag began.
                if (Engine::Vector3::Distance(m_Position, current) < threshold)
                    m_OnClick.Invoke(data);
                else
                    m_OnDragFinished.Invoke(data);
            }
            m_MouseDown = false;
            m_Dragging = 0.0f;
            m_isOverUi = false;
            m_Position = Engine::Vector3();
        }
    }
} // namespace Scripts::Runtime::Input
