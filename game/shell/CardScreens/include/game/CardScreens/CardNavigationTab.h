#pragma once

namespace Scripts::Runtime::CardScreens
{
    // The tabs of the card management screen.
    enum class CardNavigationTab
    {
        Army = 0,
        Spells = 1,
        Heroes = 2,
    };
} // namespace Scripts::Runtime::CardScreens
