#pragma once

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

#include <array>
#include <bitset>
#include <vector>

union SDL_Event;

namespace Engine
{
    class Window;
}

namespace Engine::Input
{
    // One thing the player did, as the window or a test reports it.
    struct InputEvent
    {
        enum class Kind
        {
            MouseMove,
            MouseDown,
            MouseUp,
            Scroll,
            KeyDown,
            KeyUp,
        };
        Kind kind = Kind::MouseMove;
        Vector2 position;
        int button = 0;
        Vector2 scroll;
        Key key = Key::None;
    };

    // The input of one runtime (a runtime extension). At the platform-events phase it
    // starts a new frame (what went down or up last frame is forgotten), applies what an
    // injector queued since, then takes the window's events as they are pumped.
    class InputState
    {
    public:
        static constexpr int ButtonCount = 3;

        explicit InputState(Runtime& runtime);
        ~InputState();
        InputState(const InputState&) = delete;
        InputState& operator=(const InputState&) = delete;

        // The current runtime's input; throws std::logic_error without a runtime.
        static InputState& Current();
        static InputState* Find();

        // Takes the window's events from now on (mouse positions flipped to bottom-left
        // screen points).
        void AttachWindow(Window& window);
        void DetachWindow();

        // The screen's size in pixels, through whose middle the second emulated touch is
        // mirrored (taken from the window when one is attached).
        void SetScreenSize(Vector2 size) { m_ScreenSize = size; }
        Vector2 ScreenSize() const { return m_ScreenSize; }

        // Applied at the next platform-events phase.
        void Queue(const InputEvent& event);
        // Applied now, into the current frame.
        void Apply(const InputEvent& event);

        bool ButtonDown(int button) const;
        bool ButtonUp(int button) const;
        bool ButtonHeld(int button) const;
        Vector2 MousePosition() const { return m_Mouse; }
        Vector2 MouseDelta() const { return m_Mouse - m_MouseAtFrameStart; }
        Vector2 ScrollDelta() const { return m_Scroll; }
        bool KeyDown(Key key) const { return m_KeysDown.test(Index(key)); }
        bool KeyUp(Key key) const { return m_KeysUp.test(Index(key)); }
        bool KeyHeld(Key key) const { return m_KeysHeld.test(Index(key)); }
        bool AnyKeyDown() const { return m_KeysDown.any() || m_ButtonsDown.any(); }
        std::vector<Touch> Touches() const;

        // The frame step (the platform-events phase calls it).
        void BeginFrame();

    private:
        static size_t Index(Key key) { return static_cast<size_t>(key); }
        void OnSdlEvent(const SDL_Event& event);
        Vector2 FromWindow(int x, int y) const;

        Runtime& m_Runtime;
        Runtime::HookId m_Hook = 0;
        Window* m_Window = nullptr;
        std::vector<InputEvent> m_Queued;
        Vector2 m_ScreenSize{540, 960};
        Vector2 m_Mouse;
        Vector2 m_MouseAtFrameStart;
        Vector2 m_Scroll;
        std::bitset<ButtonCount> m_ButtonsHeld;
        std::bitset<ButtonCount> m_ButtonsDown;
        std::bitset<ButtonCount> m_ButtonsUp;
        std::bitset<static_cast<size_t>(Key::Count)> m_KeysHeld;
        std::bitset<static_cast<size_t>(Key::Count)> m_KeysDown;
        std::bitset<static_cast<size_t>(Key::Count)> m_KeysUp;
    };
} // namespace Engine::Input
