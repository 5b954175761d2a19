/*
 * Turns clicks of button 0 and submit events into a button's onClick or a toggle's flip, only
 * while the component is active, enabled and interactable. SetIsOn stores the new state first,
 * then updates the graphic, then tells listeners, so a listener already sees the new value.
 */
#include "engine/ui/Button.h"

namespace Engine::UI
{
    void Button::Press()
    {
        if (!IsActiveAndEnabled() || !IsInteractable())
            return;
        onClick.Invoke();
    }

    void Button::OnPointerClick(Input::PointerEvent& eventData)
    {
        if (eventData.button != 0)
            return;
        Press();
    }

    void Button::OnSubmit(Input::BaseEvent&)
    {
        Press();
    }

    void Toggle::SetIsOn(bool on)
    {
        if (m_IsOn == on)
            return;
        m_IsOn = on;
        Show();
        onValueChanged.Invoke(m_IsOn);
    }

    void Toggle::SetIsOnWithoutNotify(bool on)
    {
        m_IsOn = on;
        Show();
    }

    void Toggle::SetGraphic(Graphic* graphic)
    {
        m_Graphic = graphic;
        Show();
    }

    void Toggle::Show()
    {
        // Only the tint's alpha changes, so a graphic that is off stays enabled and keeps its own
        // colour.
        if (Graphic* graphic = m_Graphic.Get())
            graphic->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, 0, true);
    }

    void Toggle::OnPointerClick(Input::PointerEvent& eventData)
    {
        if (eventData.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
            return;
        SetIsOn(!m_IsOn);
    }

    void Toggle::OnSubmit(Input::BaseEvent&)
    {
        if (IsActiveAndEnabled() && IsInteractable())
            SetIsOn(!m_IsOn);
    }
} // namespace Engine::UI
