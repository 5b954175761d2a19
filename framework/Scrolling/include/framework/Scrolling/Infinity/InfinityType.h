/*
 * Gives fixed numeric values to a list's scroll axis and to the direction of travel along each
 * axis.
 */
#pragma once

namespace Korvel::Framework::Scrolling::Infinity
{
    enum class InfinityType
    {
        Vertical = 0,
        Horizontal = 1,
    };

    enum class VerticalType
    {
        TopToBottom = 0,
        BottomToTop = 1,
    };

    enum class HorizontalType
    {
        LeftToRight = 0,
        RigthToLeft = 1,
    };
} // namespace Korvel::Framework::Scrolling::Infinity
