/*
 * Tells a click from a hold by comparing a press's duration and world-space travel with limits.
 * OnPointerDown stores the start, Update raises HOLD at most once per press, and OnPointerUp
 * raises CLICK for a short one. DOWN and UP are raised whatever the outcome.
 */
#include "framework/Components/SaveMouseDown.h"

#include "framework/CanvasScaler/CanvasScalerCustom.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"

namespace Korvel::Framework::Components
{
    void SaveMouseDown::Awake()
    {
        // The limit is scaled in place, so each run multiplies it again: 10 at a scale of 0.5
        // becomes 5.
        if (auto* scaler = Core::CanvasScaler::CanvasScalerCustom::Instance.Get())
            DISTANCE *= scaler->m_CanvasScaleX;
    }

    void SaveMouseDown::OnEnable()
    {
        m_MouseDown = false;
        m_CanDispatchHold = false;
    }

    Engine::Vector3 SaveMouseDown::PointerWorldPosition()
    {
        const Engine::Vector2 pointer = Engine::Input::MousePosition();
        const Engine::Render::Camera* camera = Engine::Render::Camera::Main();
        if (camera == nullptr)
            return {pointer.x, pointer.y, 0};
        return camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    }

    bool SaveMouseDown::WithinDistance() const
    {
        const Engine::Vector3 now = PointerWorldPosition();
        const Engine::Vector2 travel{now.x - m_StartPosition.x, now.y - m_StartPosition.y};
        return travel.Magnitude() <= DISTANCE;
    }

    void SaveMouseDown::OnPointerDown(Engine::Input::PointerEvent&)
    {
        DOWN->Invoke(this);
        m_MouseDown = true;
        m_CanDispatchHold = true;
        m_StartTime = Engine::Time::UnscaledTime();
        m_StartPosition = PointerWorldPosition();
    }

    void SaveMouseDown::Update()
    {
        if (m_CanDispatchHold && Engine::Time::UnscaledTime() - m_StartTime >= HOLD_TIME)
        {
            // Cleared before the distance test, so a pointer that is too far away at this moment
            // gets no hold by coming back later.
            m_CanDispatchHold = false;
            if (WithinDistance())
                HOLD->Invoke(this);
        }
        if (m_MouseDown && Engine::Input::GetMouseButtonUp(0))
        {
            m_MouseDown = false;
            m_CanDispatchHold = false;
        }
    }

    void SaveMouseDown::OnPointerUp(Engine::Input::PointerEvent&)
    {
        UP->Invoke(this);
        // A click needs m_MouseDown still set, so on release this has to run before Update clears
        // it.
        if (m_MouseDown && Engine::Time::UnscaledTime() - m_StartTime < DRAG_TIME && WithinDistance())
        {
            m_MouseDown = false;
            m_CanDispatchHold = false;
            CLICK->Invoke(this);
            m_Trigger.Invoke();
        }
    }
} // namespace Korvel::Framework::Components
