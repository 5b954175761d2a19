#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI
{
    // A selectable that raises onClick when clicked (or sent submit) while it is active
    // and interactable.
    class Button : public Behaviour<Button, Selectable>, public Input::IPointerClick, public Input::ISubmit
    {
    public:
        UiEvent<> onClick;

        void OnPointerClick(Input::PointerEvent& eventData) override;
        void OnSubmit(Input::BaseEvent& eventData) override;

        // A click from code (the tutorials' and tests' "press this").
        void Press();
    };

    // A selectable with an on/off state; a click flips it.
    class Toggle : public Behaviour<Toggle, Selectable>, public Input::IPointerClick, public Input::ISubmit
    {
    public:
        UiEvent<bool> onValueChanged;

        bool IsOn() const { return m_IsOn; }
        // Raises onValueChanged when the state changes.
        void SetIsOn(bool on);
        void SetIsOnWithoutNotify(bool on);
        // Shown while on.
        Graphic* GetGraphic() const { return m_Graphic.Get(); }
        void SetGraphic(Graphic* graphic);

        void OnPointerClick(Input::PointerEvent& eventData) override;
        void OnSubmit(Input::BaseEvent& eventData) override;

    private:
        void Show();

        bool m_IsOn = false;
        ObjectRef<Graphic> m_Graphic;
    };
} // namespace Engine::UI
