#pragma once

namespace Korvel::Framework::Screens
{
    // Names a screen class for the stack: TScreen is the screen class, TData the type of the one
    // value a screen with data is shown with (none for a screen without data). Only the type
    // parameters mean anything; every screen class holds its single id in its static ID.
    template <typename TScreen, typename... TData> class ScreenId final
    {
        static_assert(sizeof...(TData) <= 1, "a screen is shown with at most one data value");
    };
} // namespace Korvel::Framework::Screens
