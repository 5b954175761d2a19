/*
 * Labels an integer range as "3 - 5" when x is below y and otherwise as x alone, so {3, 3} gives
 * "3".
 */
#include "game/Utils/FormatingExtensions.h"

#include "engine/text/NumberFormat.h"

namespace Scripts::Runtime::Utils::FormatingExtensions
{
    std::string ToLabel(const Engine::Vector2Int& range)
    {
        if (range.x < range.y)
            return Engine::Text::Format("{0} - {1}", {range.x, range.y});
        return Engine::Text::Culture::Current().Format(range.x);
    }
} // namespace Scripts::Runtime::Utils::FormatingExtensions
