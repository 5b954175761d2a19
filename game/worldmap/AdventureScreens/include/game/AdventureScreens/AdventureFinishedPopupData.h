#pragma once

#include <functional>

namespace Scripts::Runtime::AdventureScreens
{
    // What ending the adventure does, should the player confirm it.
    struct AdventureFinishedPopupData
    {
        std::function<void()> OnConfirmed;
    };
} // namespace Scripts::Runtime::AdventureScreens
