#pragma once

namespace Korvel::Framework::Screens
{
    // The layouts of the game's generic message popup.
    enum class GenericPopupType
    {
        Confirm = 0,
        Toast = 1,
        Ok = 2,
        RateUs = 3,
        TwoActions = 4,
    };
} // namespace Korvel::Framework::Screens
