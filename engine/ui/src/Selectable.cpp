/*
 * Turns pointer events and enabled changes into the look of one target graphic. The pointer
 * handlers, OnEnable, OnDisable and SetInteractable update their flags, if any, and then call
 * UpdateTint, which works out the state afresh and passes it to DoStateTransition. The state
 * itself is not stored, only the flags behind it, so new code that changes a flag must call
 * UpdateTint afterwards.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"

namespace Engine::UI
{
    // The pressed and hovered flags are not taken from the source, so a copy made while the
    // original is held down does not inherit the press.
    Selectable::Selectable(const Selectable& other)
        : Component(other), m_Interactable(other.m_Interactable), m_Transition(other.m_Transition),
          m_Colors(other.m_Colors), m_SpriteState(other.m_SpriteState), m_TargetGraphic(other.m_TargetGraphic)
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
        // The owner is tested before AlphaGroup is asked about it; a component without an owner
        // counts as not interactable.
        return m_Interactable && Owner() != nullptr && AlphaGroup::IsInteractableAt(Owner());
    }

    SelectionState Selectable::CurrentSelectionState() const
    {
        // Tested first, so a control that is not interactable shows Disabled even while hovered or
        // pressed.
        if (!IsInteractable())
            return SelectionState::Disabled;
        // Both flags are needed: moving off with the button held shows Normal, and coming back
        // shows Pressed again, since OnPointerExit leaves m_Pressed set.
        if (m_Pressed && m_Hovered)
            return SelectionState::Pressed;
        if (m_Hovered)
            return SelectionState::Highlighted;
        return SelectionState::Normal;
    }

    void Selectable::UpdateTint()
    {
        DoStateTransition(CurrentSelectionState());
    }

    void Selectable::DoStateTransition(SelectionState state)
    {
        Graphic* target = m_TargetGraphic.Get();
        if (target == nullptr)
            return;
        if (m_Transition == Transition::SpriteSwap)
        {
            auto* image = dynamic_cast<Image*>(target);
            if (image == nullptr)
                return;
            // Stays null for Normal, so going back to Normal replaces the earlier state's override
            // with an empty pointer.
            std::shared_ptr<Render::Sprite> shown;
            switch (state)
            {
            case SelectionState::Highlighted:
                shown = m_SpriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                shown = m_SpriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                shown = m_SpriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                shown = m_SpriteState.disabledSprite;
                break;
            case SelectionState::Normal:
                break;
            }
            image->SetOverrideSprite(std::move(shown));
            return;
        }
        if (m_Transition != Transition::ColorTint)
            return;
        Color tint = m_Colors.normalColor;
        switch (state)
        {
        case SelectionState::Disabled:
            tint = m_Colors.disabledColor;
            break;
        case SelectionState::Pressed:
            tint = m_Colors.pressedColor;
            break;
        case SelectionState::Highlighted:
            tint = m_Colors.highlightedColor;
            break;
        case SelectionState::Selected:
            tint = m_Colors.selectedColor;
            break;
        case SelectionState::Normal:
            break;
        }
        target->CrossFadeColor(tint * m_Colors.colorMultiplier, m_Colors.fadeDuration, true, true);
    }

    void Selectable::OnPointerDown(Input::PointerEvent& eventData)
    {
        if (eventData.button != 0)
            return;
        m_Pressed = true;
        // Without this, a press that arrived with no enter event before it would show Normal
        // rather than Pressed.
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
