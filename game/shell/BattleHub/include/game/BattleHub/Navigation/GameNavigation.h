#pragma once

namespace Scripts::Runtime::UI::Navigation
{
    // The tabs of the navigation bar.
    enum class GameNavigation
    {
        Shop = 0,
        Cards = 1,
        Battle = 2,
        Trophy = 3,
        Map = 4,
    };
} // namespace Scripts::Runtime::UI::Navigation
