#pragma once

#include <string>
#include <vector>

namespace Engine::Platform
{
    // The device's browser. The desktop stand-in opens nothing: it logs the address and keeps it,
    // so tests can see what the player was sent to.
    class Browser
    {
    public:
        static void OpenURL(const std::string& url);

        // The addresses opened since the last reset, oldest first.
        static std::vector<std::string> Opened();
        static void Reset();
    };
} // namespace Engine::Platform
