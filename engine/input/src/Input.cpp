/*
 * Free functions that answer input queries from the InputState of the running engine. Apart from
 * TouchSupported, they look that state up on each call and so throw std::logic_error when no
 * engine is running. Most simply forward, while the axis and touch functions add name lookup,
 * scaling and range checks.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

#include <stdexcept>
#include <string>

namespace Engine::Input
{
    bool GetMouseButtonDown(int button)
    {
        return InputState::Current().ButtonDown(button);
    }
    bool GetMouseButtonUp(int button)
    {
        return InputState::Current().ButtonUp(button);
    }
    bool GetMouseButton(int button)
    {
        return InputState::Current().ButtonHeld(button);
    }
    Vector2 MousePosition()
    {
        return InputState::Current().MousePosition();
    }
    Vector2 MouseScrollDelta()
    {
        return InputState::Current().ScrollDelta();
    }

    int TouchCount()
    {
        return static_cast<int>(InputState::Current().Touches().size());
    }

    // Valid indices run from 0 to TouchCount() - 1. The negative test has to come before the cast
    // to size_t, which would turn -1 into a huge index.
    Touch GetTouch(int index)
    {
        const auto touches = InputState::Current().Touches();
        if (index < 0 || index >= static_cast<int>(touches.size()))
            throw std::out_of_range("Index out of bounds.");
        return touches[static_cast<size_t>(index)];
    }

    // Touches are derived from the left mouse button, not from a touch device.
    bool TouchSupported()
    {
        return false;
    }

    float GetAxisRaw(std::string_view name)
    {
        const InputState& state = InputState::Current();
        // Either key of a pair counts once, so LeftArrow and A together still give -1. Opposite
        // keys cancel out: A and D give -1 + 1 = 0.
        auto axis = [&state](Key negative, Key altNegative, Key positive, Key altPositive)
        {
            float value = 0;
            if (state.KeyHeld(negative) || state.KeyHeld(altNegative))
                value -= 1;
            if (state.KeyHeld(positive) || state.KeyHeld(altPositive))
                value += 1;
            return value;
        };
        // Two wheel notches in one frame give 0.2. Names are matched exactly, including case, and
        // an unknown one throws.
        if (name == "Mouse ScrollWheel")
            return state.ScrollDelta().y * 0.1f;
        if (name == "Horizontal")
            return axis(Key::LeftArrow, Key::A, Key::RightArrow, Key::D);
        if (name == "Vertical")
            return axis(Key::DownArrow, Key::S, Key::UpArrow, Key::W);
        if (name == "Mouse X")
            return state.MouseDelta().x * 0.1f;
        if (name == "Mouse Y")
            return state.MouseDelta().y * 0.1f;
        throw std::invalid_argument("Input Axis " + std::string(name) + " is not setup.");
    }

    // No smoothing is applied, so key axes jump straight between -1, 0 and 1.
    float GetAxis(std::string_view name)
    {
        return GetAxisRaw(name);
    }

    bool GetKeyDown(Key key)
    {
        return InputState::Current().KeyDown(key);
    }
    bool GetKeyUp(Key key)
    {
        return InputState::Current().KeyUp(key);
    }
    bool GetKey(Key key)
    {
        return InputState::Current().KeyHeld(key);
    }
    bool AnyKeyDown()
    {
        return InputState::Current().AnyKeyDown();
    }
} // namespace Engine::Input
