#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Korvel::Framework::Components
{
    // Tells a click from a hold on a scene object with a collider. Presses come from the
    // event system's collider hits; times are unscaled, so a slowed battle does not
    // stretch them.
    class SaveMouseDown : public Engine::Behaviour<SaveMouseDown>,
                          public Engine::Input::IPointerDown,
                          public Engine::Input::IPointerUp
    {
    public:
        // Longest press that still counts as a click, in seconds.
        static constexpr float DRAG_TIME = 0.7f;

        float HOLD_TIME = 0.25f;
        // Largest pointer travel in world units for a click or a hold.
        float DISTANCE = 15;

        // Raised with this component as sender (the arguments are empty).
        Engine::Transient<Engine::Event<SaveMouseDown*>> CLICK;
        Engine::Transient<Engine::Event<SaveMouseDown*>> DOWN;
        Engine::Transient<Engine::Event<SaveMouseDown*>> UP;
        Engine::Transient<Engine::Event<SaveMouseDown*>> HOLD;
        // Designer-bound; runs after CLICK.
        Engine::UI::UiEvent<> m_Trigger;

        void SetHoldTime(float seconds) { HOLD_TIME = seconds; }

        void OnPointerDown(Engine::Input::PointerEvent& eventData) override;
        void OnPointerUp(Engine::Input::PointerEvent& eventData) override;

    protected:
        void Awake() override;
        void OnEnable() override;
        void Update() override;

    private:
        static Engine::Vector3 PointerWorldPosition();
        bool WithinDistance() const;

        bool m_MouseDown = false;
        bool m_CanDispatchHold = false;
        float m_StartTime = 0;
        Engine::Vector3 m_StartPosition;
    };
} // namespace Korvel::Framework::Components
