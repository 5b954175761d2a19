#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    // The local stand-ins of outside services (and of the parts of the game not built yet) say
    // what the real one would have done. That is detail for a developer, so it goes to the debug
    // level; the start lists the stand-ins that spoke in one line instead.
    class StandIns
    {
    public:
        // "<service>: <what>" at debug level, on the "Scripts.Runtime.Boothstrap.StandIns" logger.
        static void Say(std::string_view service, std::string_view what);
        // The services that have spoken, in the order they first did.
        static std::vector<std::string> InUse();
        // Forgets them (test fixtures).
        static void Reset();
    };
} // namespace Scripts::Runtime::Boothstrap
