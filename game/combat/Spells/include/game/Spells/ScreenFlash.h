#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <utility>

namespace Scripts::Runtime::Spells
{
    // The battle's full-screen flash as the spells reach it without knowing the battle display:
    // the display's full-screen effect sets it while it exists; without one a flash does nothing.
    class ScreenFlash
    {
    public:
        using Flasher = std::function<void(float length, Engine::Color color)>;

        static void Set(Flasher flasher) { Current() = std::move(flasher); }
        static void Clear() { Current() = nullptr; }
        static void Flash(float length, Engine::Color color)
        {
            if (const Flasher& flasher = Current())
                flasher(length, color);
        }

    private:
        static Flasher& Current()
        {
            static Flasher flasher;
            return flasher;
        }
    };
} // namespace Scripts::Runtime::Spells
