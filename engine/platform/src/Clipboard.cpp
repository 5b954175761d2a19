/*
 * Reads and writes the system clipboard through SDL while the current runtime has a window, and
 * otherwise a mutex-guarded string in memory. The choice is made anew on each call, so text stored
 * without a window is not returned once there is one.
 */
#include "engine/platform/Clipboard.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include <mutex>

namespace Engine::Platform
{
    namespace
    {
        std::mutex s_Lock;
        std::string s_Memory;

        bool HasWindow()
        {
            const Runtime* runtime = Runtime::Current();
            return runtime != nullptr && runtime->GetWindow() != nullptr;
        }
    } // namespace

    std::string Clipboard::GetText()
    {
        if (HasWindow())
        {
            char* text = SDL_GetClipboardText();
            std::string result = text != nullptr ? text : "";
            // SDL passes ownership of the text to the caller, so it is freed once copied; SDL_free
            // accepts null.
            SDL_free(text);
            return result;
        }
        std::lock_guard<std::mutex> lock(s_Lock);
        return s_Memory;
    }

    void Clipboard::SetText(const std::string& text)
    {
        if (HasWindow())
        {
            if (SDL_SetClipboardText(text.c_str()) != 0)
                Log::Get("Engine.Platform.Clipboard").Warning("The clipboard could not be set: {}", SDL_GetError());
            return;
        }
        std::lock_guard<std::mutex> lock(s_Lock);
        s_Memory = text;
    }

    void Clipboard::Reset()
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        // Clears only the text in memory; the system clipboard is left as it is.
        s_Memory.clear();
    }
} // namespace Engine::Platform
