/*
 * Queues synthetic mouse and key events on an InputState, which takes them up in its next
 * BeginFrame, so nothing changes until a frame runs. The injector keeps its own pointer position,
 * since the state does not yet show moves that are still queued.
 */
#include "engine/input/InputInjector.h"

namespace Engine::Input
{
    InputInjector::InputInjector() : InputInjector(InputState::Current()) {}

    // Starting from the state's position lets a press without a prior move land where the pointer
    // already is. The state must outlive the injector.
    InputInjector::InputInjector(InputState& state) : m_State(state), m_Position(state.MousePosition()) {}

    void InputInjector::MoveMouse(Vector2 position)
    {
        InputEvent event;
        event.kind = InputEvent::Kind::MouseMove;
        event.position = position;
        m_State.Queue(event);
        // Button events carry this position, and applying them moves the mouse there.
        m_Position = position;
    }

    void InputInjector::PressMouse(int button)
    {
        InputEvent event;
        event.kind = InputEvent::Kind::MouseDown;
        event.position = m_Position;
        event.button = button;
        m_State.Queue(event);
    }

    void InputInjector::ReleaseMouse(int button)
    {
        InputEvent event;
        event.kind = InputEvent::Kind::MouseUp;
        event.position = m_Position;
        event.button = button;
        m_State.Queue(event);
    }

    void InputInjector::PressAt(Vector2 position, int button)
    {
        MoveMouse(position);
        PressMouse(button);
    }

    void InputInjector::Scroll(Vector2 notches)
    {
        InputEvent event;
        event.kind = InputEvent::Kind::Scroll;
        event.scroll = notches;
        m_State.Queue(event);
    }

    void InputInjector::PressKey(Key key)
    {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyDown;
        event.key = key;
        m_State.Queue(event);
    }

    void InputInjector::ReleaseKey(Key key)
    {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyUp;
        event.key = key;
        m_State.Queue(event);
    }
} // namespace Engine::Input
