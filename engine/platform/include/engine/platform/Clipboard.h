#pragma once

#include <string>

namespace Engine::Platform
{
    // The system clipboard: SDL's while the current runtime has a window, otherwise (tests,
    // --headless) a text kept in memory for the process.
    class Clipboard
    {
    public:
        // The clipboard's text; empty when it holds none.
        static std::string GetText();
        static void SetText(const std::string& text);

        // Empties the memory clipboard (test fixtures).
        static void Reset();
    };
} // namespace Engine::Platform
