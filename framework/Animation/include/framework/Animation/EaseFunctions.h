#pragma once

namespace Korvel::Framework::Animation::TimeControler
{
    // The time controller's built-in eases; the numbers are stored in designer data.
    enum class EaseFunctions
    {
        Linear = 0,
        QuaterSin = 1,
        HalfSin = 2,
        Sin = 3,
        OutQuint = 4,
        OutElastic = 5,
        InOutCubic = 6,
        InCubic = 7,
        Digital = 8,
    };

    // What a start of the controller does; the numbers are stored in designer data.
    enum class PlayMode
    {
        FromBegin = 0,
        FromBeginOnce = 1,
        RandomInTime = 2,
        RandomInTimeOnce = 3,
        OnPlay = 4,
    };
} // namespace Korvel::Framework::Animation::TimeControler
