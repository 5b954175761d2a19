#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine
{
    class Runtime;

    // The game's window. Its events reach the runtime at the platform-events phase:
    // close = quit request, focus gained/lost = focus hooks, minimised/restored = pause.
    // Other modules (input) listen to the raw events.
    class Window
    {
    public:
        ~Window();
        Window(const Window&) = delete;
        Window& operator=(const Window&) = delete;

        // Opens a window on the display; null with `error` filled when there is no usable
        // display (no video device, or only a dummy/offscreen video driver).
        static std::unique_ptr<Window> TryOpen(const std::string& title, int width, int height, std::string& error);

        SDL_Window* Handle() const { return m_Window; }
        int Width() const;
        int Height() const;

        // Raised for every SDL event before the window's own handling (input listens here).
        Event<const SDL_Event&> RawEvents;

        // The platform-events step: drains the SDL event queue into the runtime.
        void PumpEvents(Runtime& runtime);

    private:
        explicit Window(SDL_Window* window);
        SDL_Window* m_Window;
    };
} // namespace Engine
