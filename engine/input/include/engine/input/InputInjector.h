#pragma once

#include "engine/input/InputState.h"

namespace Engine::Input
{
    // Feeds the input snapshot in tests and scripted runs. Everything queued is applied
    // at the next platform-events phase, so a press and a move queued together show in
    // the same frame.
    class InputInjector
    {
    public:
        // The current runtime's input.
        InputInjector();
        explicit InputInjector(InputState& state);

        void MoveMouse(Vector2 position);
        void PressMouse(int button = 0);
        void ReleaseMouse(int button = 0);
        // Move then press (pointer down at a point).
        void PressAt(Vector2 position, int button = 0);
        void Scroll(Vector2 notches);
        void PressKey(Key key);
        void ReleaseKey(Key key);

    private:
        InputState& m_State;
        // Where presses happen: the last position this injector moved to (or the
        // state's mouse position when it has not moved yet).
        Vector2 m_Position;
    };
} // namespace Engine::Input
