#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

#include <string_view>

// What the player does this frame, read from anywhere: the snapshot of the current
// runtime's input, taken at the platform-events phase from the window's events or from
// an InputInjector. Positions are screen points (bottom-left origin).
namespace Engine::Input
{
    enum class TouchPhase
    {
        Began,
        Moved,
        Stationary,
        Ended,
        Canceled,
    };

    struct Touch
    {
        int fingerId = 0;
        Vector2 position;
        // Movement since the previous frame.
        Vector2 deltaPosition;
        TouchPhase phase = TouchPhase::Began;
        int tapCount = 1;
    };

    // Button 0 is the left (primary) button, 1 the right, 2 the middle one.
    bool GetMouseButtonDown(int button);
    bool GetMouseButtonUp(int button);
    bool GetMouseButton(int button);
    Vector2 MousePosition();
    // This frame's wheel movement in notches (x sideways, y away from the player positive).
    Vector2 MouseScrollDelta();

    // Touches are made from the mouse: one while the primary button is held (and on the
    // frames it goes down and up), and a second, mirrored through the middle of the
    // screen, while left control is also held (for pinching).
    int TouchCount();
    // Throws std::out_of_range for an index at or above TouchCount().
    Touch GetTouch(int index);
    bool TouchSupported();

    // "Mouse ScrollWheel" (0.1 a notch), "Horizontal" and "Vertical" (-1, 0 or 1 from the
    // arrow keys and A/D, W/S). Throws std::invalid_argument for another name.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name);

    bool GetKeyDown(Key key);
    bool GetKeyUp(Key key);
    bool GetKey(Key key);
    bool AnyKeyDown();
} // namespace Engine::Input
