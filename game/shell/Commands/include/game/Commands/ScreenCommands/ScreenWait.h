#pragma once

#include <cstdint>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // What a show-screen command waits for after asking for its screen.
    enum class ScreenWait : int32_t
    {
        // The screen's show has ended; the screen may still be open.
        Show = 0,
        // The screen has left the stack again.
        Hide = 1,
    };
} // namespace Scripts::Runtime::Boothstrap::Commands

#include "engine/reflect/Enum.h"

template <> constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::Boothstrap::Commands::ScreenWait>()
{
    using E = Scripts::Runtime::Boothstrap::Commands::ScreenWait;
    return Enum<E>("ScreenWait").Value("Show", E::Show).Value("Hide", E::Hide);
}
