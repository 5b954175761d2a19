/*
 * Gives each command category a fixed number; the numbers have gaps, so they can't index a dense
 * array.
 */
#pragma once

#include <cstdint>

namespace Scripts::Runtime::Commands
{
    enum class CommandCategories : int32_t
    {
        PreApplicationStart = 0,
        ApplicationStarted = 1,
        EnterMainScreen = 3,
        EnterMapScreen = 4,
        EnterCardScreen = 5,
        NoInternetPopup = 27,
    };
} // namespace Scripts::Runtime::Commands
