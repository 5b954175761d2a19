#pragma once

namespace Scripts::Runtime::CardScreens
{
    // Which kind of card a detail popup pages through.
    enum class CardDetailType
    {
        Hero = 0,
        Unit = 1,
        Spell = 2,
    };
} // namespace Scripts::Runtime::CardScreens
