/*
 * Keeps the mouse, button, key and scroll state that the rest of the input code reads. Events from
 * SDL arrive through OnSdlEvent and are applied at once, while queued ones wait for BeginFrame;
 * both go through Apply. BeginFrame runs ahead of the window's event pump and clears the down, up
 * and scroll values, which therefore last one frame, but leaves the held sets alone. Touches are
 * derived from the left button and the mouse position.
 */
#include "engine/input/InputState.h"

#include "engine/runtime/Window.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine::Input
{
    namespace
    {
        // The three ranges rely on letters, digits and function keys being consecutive in both
        // enumerations: SDLK_c is SDLK_a + 2 and becomes Key::A + 2. Keys without a mapping become
        // None, which Apply drops.
        Key FromSdl(SDL_Keycode code)
        {
            if (code >= SDLK_a && code <= SDLK_z)
                return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
            if (code >= SDLK_0 && code <= SDLK_9)
                return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
            if (code >= SDLK_F1 && code <= SDLK_F12)
                return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
            switch (code)
            {
            case SDLK_ESCAPE:
            // The Android back button acts as Escape.
            case SDLK_AC_BACK:
                return Key::Escape;
            // Both Enter keys share one held bit, so letting go of either ends Key::Return.
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                return Key::Return;
            case SDLK_SPACE:
                return Key::Space;
            case SDLK_MINUS:
            case SDLK_KP_MINUS:
                return Key::Minus;
            case SDLK_BACKSPACE:
                return Key::Backspace;
            case SDLK_TAB:
                return Key::Tab;
            case SDLK_DELETE:
                return Key::Delete;
            case SDLK_LEFT:
                return Key::LeftArrow;
            case SDLK_RIGHT:
                return Key::RightArrow;
            case SDLK_UP:
                return Key::UpArrow;
            case SDLK_DOWN:
                return Key::DownArrow;
            case SDLK_HOME:
                return Key::Home;
            case SDLK_END:
                return Key::End;
            case SDLK_PAGEUP:
                return Key::PageUp;
            case SDLK_PAGEDOWN:
                return Key::PageDown;
            case SDLK_LSHIFT:
                return Key::LeftShift;
            case SDLK_RSHIFT:
                return Key::RightShift;
            case SDLK_LCTRL:
                return Key::LeftControl;
            case SDLK_RCTRL:
                return Key::RightControl;
            case SDLK_LALT:
                return Key::LeftAlt;
            case SDLK_RALT:
                return Key::RightAlt;
            default:
                return Key::None;
            }
        }

        // SDL numbers the middle button before the right one, whereas here right is 1 and middle
        // is 2, so the value cannot just be shifted. Other buttons give -1, which ValidButton
        // refuses.
        int ButtonFromSdl(uint8_t button)
        {
            switch (button)
            {
            case SDL_BUTTON_LEFT:
                return 0;
            case SDL_BUTTON_RIGHT:
                return 1;
            case SDL_BUTTON_MIDDLE:
                return 2;
            default:
                return -1;
            }
        }

        bool ValidButton(int button)
        {
            return button >= 0 && button < InputState::ButtonCount;
        }
        // None and Count are markers, not keys, and must not be used as an index into the key
        // sets.
        bool ValidKey(Key key)
        {
            return key > Key::None && key < Key::Count;
        }
    } // namespace

    InputState::InputState(Runtime& runtime) : m_Runtime(runtime)
    {
        // Before the window is pumped (the phase's own work, order 0).
        m_Hook = runtime.AddPhaseHook(
            FramePhase::PlatformEvents, [this] { BeginFrame(); }, -10);
    }

    InputState::~InputState()
    {
        // The window's event list holds a handler bound to this object, so an attached window must
        // still exist at this point.
        DetachWindow();
        m_Runtime.RemovePhaseHook(m_Hook);
    }

    InputState& InputState::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("Input is read without a running engine.");
        return runtime->Extension<InputState>();
    }

    // Unlike Current, gives null when no engine is running, for callers such as
    // EventSystem::Process that just skip the frame.
    InputState* InputState::Find()
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? &runtime->Extension<InputState>() : nullptr;
    }

    void InputState::AttachWindow(Window& window)
    {
        // Detaching first keeps a single handler registered, even when the same window is attached
        // twice; with two, each scroll event would count double.
        DetachWindow();
        m_Window = &window;
        window.RawEvents.Add(Event<const SDL_Event&>::Handler(this, &InputState::OnSdlEvent));
        int w = 0;
        int h = 0;
        SDL_GetWindowSizeInPixels(window.Handle(), &w, &h);
        // A size of zero leaves the previous m_ScreenSize in place.
        if (w > 0 && h > 0)
            m_ScreenSize = {static_cast<float>(w), static_cast<float>(h)};
    }

    void InputState::DetachWindow()
    {
        if (m_Window == nullptr)
            return;
        m_Window->RawEvents.Remove(Event<const SDL_Event&>::Handler(this, &InputState::OnSdlEvent));
        m_Window = nullptr;
    }

    // Events wait for BeginFrame because a press applied between frames would lose its down flag
    // to the reset there before the frame could read it.
    void InputState::Queue(const InputEvent& event)
    {
        m_Queued.push_back(event);
    }

    void InputState::BeginFrame()
    {
        m_ButtonsDown.reset();
        m_ButtonsUp.reset();
        m_KeysDown.reset();
        m_KeysUp.reset();
        m_Scroll = {};
        // Taken before the batch is applied, so it marks where the pointer stood before this
        // frame's moves.
        m_MouseAtFrameStart = m_Mouse;
        std::vector<InputEvent> queued;
        // The swap empties the queue, so that afterwards it can take the moves put off to the next
        // frame.
        queued.swap(m_Queued);
        // A button goes down where it happened: while it is still held at the end of the batch,
        // the pointer's later moves wait for the next frame, so a quick flick's press lands on
        // what was under it, not where the flick went. A press let go within the batch is kept
        // whole, a click of one frame.
        size_t held = queued.size();
        // Finds the press still open at the end of the batch; held == queued.size() means there is
        // none. For move, down, move it ends as 1, so the last move waits. For move, down, move,
        // up it goes to 1 and back to 4, so all four events are applied now.
        for (size_t index = 0; index < queued.size(); ++index)
        {
            const InputEvent& event = queued[index];
            if (event.kind == InputEvent::Kind::MouseDown && ValidButton(event.button) && held == queued.size())
                held = index;
            else if (event.kind == InputEvent::Kind::MouseUp)
                held = queued.size();
        }
        std::vector<InputEvent> later;
        for (size_t index = 0; index < queued.size(); ++index)
        {
            // Only moves are put off. Scroll and key events after the press still count for this
            // frame.
            if (index > held && queued[index].kind == InputEvent::Kind::MouseMove)
                later.push_back(queued[index]);
            else
                Apply(queued[index]);
        }
        // The delayed moves go to the front, so they stay ahead of anything queued later.
        m_Queued.insert(m_Queued.begin(), later.begin(), later.end());
    }

    // Down and up flags mark changes of the held state: a second down while held sets no new down
    // flag, and an up without a held button or key sets no up flag. Both flags can be set in the
    // same frame, which is how a quick click shows.
    void InputState::Apply(const InputEvent& event)
    {
        switch (event.kind)
        {
        case InputEvent::Kind::MouseMove:
            m_Mouse = event.position;
            break;
        case InputEvent::Kind::MouseDown:
            if (!ValidButton(event.button))
                break;
            // Button events carry their own position, so the pointer is right even if no move came
            // before them.
            m_Mouse = event.position;
            // The held bit must be tested before it is set below, or no press would ever count as
            // new.
            if (!m_ButtonsHeld.test(static_cast<size_t>(event.button)))
                m_ButtonsDown.set(static_cast<size_t>(event.button));
            m_ButtonsHeld.set(static_cast<size_t>(event.button));
            break;
        case InputEvent::Kind::MouseUp:
            if (!ValidButton(event.button))
                break;
            m_Mouse = event.position;
            if (m_ButtonsHeld.test(static_cast<size_t>(event.button)))
                m_ButtonsUp.set(static_cast<size_t>(event.button));
            m_ButtonsHeld.reset(static_cast<size_t>(event.button));
            break;
        case InputEvent::Kind::Scroll:
            // Several wheel events in one frame add up.
            m_Scroll += event.scroll;
            break;
        case InputEvent::Kind::KeyDown:
            if (!ValidKey(event.key))
                break;
            if (!m_KeysHeld.test(Index(event.key)))
                m_KeysDown.set(Index(event.key));
            m_KeysHeld.set(Index(event.key));
            break;
        case InputEvent::Kind::KeyUp:
            if (!ValidKey(event.key))
                break;
            if (m_KeysHeld.test(Index(event.key)))
                m_KeysUp.set(Index(event.key));
            m_KeysHeld.reset(Index(event.key));
            break;
        }
    }

    // Converts SDL window coordinates, counted from the top left, to pixels counted from the
    // bottom left. In an 800x600 window with 1600x1200 pixels, (10, 0) becomes (10.5 * 2, 599.5 *
    // 2) = (21, 1199). A window must be attached.
    Vector2 InputState::FromWindow(int x, int y) const
    {
        int w = 0;
        int h = 0;
        int pw = 0;
        int ph = 0;
        SDL_GetWindowSize(m_Window->Handle(), &w, &h);
        SDL_GetWindowSizeInPixels(m_Window->Handle(), &pw, &ph);
        // A window size of zero falls back to a scale of 1 rather than dividing by zero.
        const float sx = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
        const float sy = h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.0f;
        // Pixel centres, counted up from the bottom edge.
        return {(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(h - y) - 0.5f) * sy};
    }

    // Applies events directly, since the window is pumped after BeginFrame and the flags set here
    // last until the next one. Event types not listed are ignored.
    void InputState::OnSdlEvent(const SDL_Event& event)
    {
        InputEvent input;
        switch (event.type)
        {
        case SDL_MOUSEMOTION:
            input.kind = InputEvent::Kind::MouseMove;
            input.position = FromWindow(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            input.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
            input.button = ButtonFromSdl(event.button.button);
            input.position = FromWindow(event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            input.kind = InputEvent::Kind::Scroll;
            input.scroll = {event.wheel.preciseX, event.wheel.preciseY};
            // SDL reports reversed values for a flipped wheel, so the sign is turned back to give
            // one meaning for both settings.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                input.scroll = input.scroll * -1.0f;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats sent by the system while a key is held are no new presses.
            if (event.key.repeat != 0)
                return;
            input.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            input.key = FromSdl(event.key.keysym.sym);
            break;
        default:
            return;
        }
        Apply(input);
    }

    bool InputState::ButtonDown(int button) const
    {
        return ValidButton(button) && m_ButtonsDown.test(static_cast<size_t>(button));
    }

    bool InputState::ButtonUp(int button) const
    {
        return ValidButton(button) && m_ButtonsUp.test(static_cast<size_t>(button));
    }

    bool InputState::ButtonHeld(int button) const
    {
        return ValidButton(button) && m_ButtonsHeld.test(static_cast<size_t>(button));
    }

    // Presents the left button as a finger. A press, a move, a pause and a release in successive
    // frames give Began, Moved, Stationary and Ended, and the frame after that gives an empty
    // list. Holding LeftControl adds a second finger for pinch gestures.
    std::vector<Touch> InputState::Touches() const
    {
        std::vector<Touch> touches;
        const bool held = m_ButtonsHeld.test(0);
        if (!held && !m_ButtonsUp.test(0) && !m_ButtonsDown.test(0))
            return touches;
        Touch touch;
        touch.fingerId = 0;
        touch.position = m_Mouse;
        // The way the pointer travelled to reach the press is not finger movement.
        touch.deltaPosition = m_ButtonsDown.test(0) ? Vector2{} : MouseDelta();
        // Down is tested first, so a press and release within one frame reads as Began.
        if (m_ButtonsDown.test(0))
            touch.phase = TouchPhase::Began;
        else if (!held)
            touch.phase = TouchPhase::Ended;
        else if (touch.deltaPosition.SqrMagnitude() > 0)
            touch.phase = TouchPhase::Moved;
        else
            touch.phase = TouchPhase::Stationary;
        touches.push_back(touch);

        if (m_KeysHeld.test(Index(Key::LeftControl)))
        {
            // The second finger mirrors the first through the middle of the screen.
            Touch second = touch;
            second.fingerId = 1;
            // On an 800x600 screen a touch at (100, 200) puts the second finger at (700, 400), and
            // it moves the opposite way.
            second.position = m_ScreenSize - touch.position;
            second.deltaPosition = touch.deltaPosition * -1.0f;
            touches.push_back(second);
        }
        return touches;
    }
} // namespace Engine::Input
