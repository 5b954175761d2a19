/*
 * Opens an SDL window where a real display exists and turns SDL's events into calls on the
 * Runtime. TryOpen reports failure with a null result and a reason in `error`, having undone
 * whatever it had started. A window that did open holds one use of SDL's video subsystem until its
 * destructor runs.
 */
#include "engine/runtime/Window.h"

#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace Engine
{
    Window::Window(SDL_Window* window) : m_Window(window) {}

    // The window goes before the subsystem it belongs to. SDL counts subsystem uses, so this gives
    // back the one TryOpen took and leaves video running for other holders.
    Window::~Window()
    {
        if (m_Window != nullptr)
            SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::unique_ptr<Window> Window::TryOpen(const std::string& title, int width, int height, std::string& error)
    {
        // Without a display server SDL would probe its drivers noisily; say so once instead.
        const char* chosen = std::getenv("SDL_VIDEODRIVER");
        // An empty SDL_VIDEODRIVER counts as unset. A driver chosen by name skips this check and
        // is judged by the name test below.
        if ((chosen == nullptr || *chosen == '\0') && std::getenv("DISPLAY") == nullptr &&
            std::getenv("WAYLAND_DISPLAY") == nullptr)
        {
            error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
            return nullptr;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        {
            error = std::string("no video device (") + SDL_GetError() + ")";
            return nullptr;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string_view name = driver != nullptr ? driver : "";
        // SDL can start successfully on drivers that show nothing, so success alone does not prove
        // there is a display. From here on each failure must also quit the subsystem.
        if (name.empty() || name == "dummy" || name == "offscreen" || name == "evdev")
        {
            error = "no display (video driver '" + std::string(name) + "')";
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
        SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                              height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
        if (window == nullptr)
        {
            // The error text is copied before the quit, which could replace it.
            error = std::string("the window could not be created (") + SDL_GetError() + ")";
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
        return std::unique_ptr<Window>(new Window(window));
    }

    int Window::Width() const
    {
        int width = 0;
        SDL_GetWindowSize(m_Window, &width, nullptr);
        return width;
    }

    int Window::Height() const
    {
        int height = 0;
        SDL_GetWindowSize(m_Window, nullptr, &height);
        return height;
    }

    void Window::PumpEvents(Runtime& runtime)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
        {
            // Listeners get each event first, including those the window handles itself.
            RawEvents.Invoke(event);
            if (event.type == SDL_QUIT)
            {
                // Does not stop the draining: events queued behind the quit are still delivered.
                runtime.RequestQuit();
            }
            else if (event.type == SDL_WINDOWEVENT)
            {
                switch (event.window.event)
                {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    runtime.SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    runtime.SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    runtime.SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    runtime.SetPaused(false);
                    break;
                default:
                    break;
                }
            }
        }
    }
} // namespace Engine
