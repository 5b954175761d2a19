#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"

namespace Engine::UI
{
    Selectable::Selectable(const Selectable& other)
        : Component(other), m_Interactable(other.m_Interactable), m_Transition(other.m_Transition),
          m_Colors(other.m_Colors), m_TargetGraphic(other.m_TargetGraphic)
    {
    }

    void Selectable::Awake()
    {
        // Without a target the graphic on the same object is tinted.
        if (m_TargetGraphic.Get() == nullptr)
            m_TargetGraphic = GetComponent<Graphic>();
    }

    void Selectable::OnEnable()
    {
        UpdateTint();
    }

    void Selectable::OnDisable()
    {
        m_Pressed = false;
        m_Hovered = false;
        UpdateTint();
    }

    void Selectable::SetInteractable(bool interactable)
    {
        m_Interactable = interactable;
        UpdateTint();
    }

    bool Selectable::IsInteractable() const
    {
        return m_Interactable && Owner() != nullptr && AlphaGroup::IsInteractableAt(Owner());
    }

    void Selectable::UpdateTint()
    {
        Graphic* target = m_TargetGraphic.Get();
        if (target == nullptr || m_Transition != Transition::ColorTint)
            return;
        Color tint = m_Colors.normalColor;
        if (!IsInteractable())
            tint = m_Colors.disabledColor;
        else if (m_Pressed && m_Hovered)
            tint = m_Colors.pressedColor;
        else if (m_Hovered)
            tint = m_Colors.highlightedColor;
        target->CrossFadeColor(tint * m_Colors.colorMultiplier, m_Colors.fadeDuration, true, true);
    }

    void Selectable::OnPointerDown(Input::PointerEvent& eventData)
    {
        if (eventData.button != 0)
            return;
        m_Pressed = true;
        m_Hovered = true;
        UpdateTint();
    }

    void Selectable::OnPointerUp(Input::PointerEvent& eventData)
    {
        if (eventData.button != 0)
            return;
        m_Pressed = false;
        UpdateTint();
    }

    void Selectable::OnPointerEnter(Input::PointerEvent&)
    {
        m_Hovered = true;
        UpdateTint();
    }

    void Selectable::OnPointerExit(Input::PointerEvent&)
    {
        m_Hovered = false;
        UpdateTint();
    }
} // namespace Engine::UI
