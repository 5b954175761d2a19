#pragma once

namespace Korvel::Framework::Scrolling::Infinity
{
    enum class DetemineLocationType
    {
        // A row keeps its own cross-axis coordinate.
        BaseOnObjectCreate = 0,
        // Rows take the configured cross-axis coordinate.
        OverrideLocation = 1,
    };
} // namespace Korvel::Framework::Scrolling::Infinity
