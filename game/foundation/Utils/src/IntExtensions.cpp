/*
 * Formats numbers without decimals, grouped by thousands under the current culture, and then turns
 * the commas into spaces.
 */
#include "game/Utils/IntExtensions.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>

namespace Scripts::Runtime::Utils::IntExtensions
{
    namespace
    {
        std::string CommasToSpaces(std::string text)
        {
            // "1,234,567" becomes "1 234 567"; a culture that groups with another character keeps
            // that character.
            std::replace(text.begin(), text.end(), ',', ' ');
            return text;
        }
    } // namespace

    std::string WhiteSpaceFormat(int32_t num)
    {
        return CommasToSpaces(Engine::Text::NumberFormat::Format(static_cast<int64_t>(num), "#,##0",
                                                                 Engine::Text::Culture::Current(), 32));
    }

    std::string WhiteSpaceFormat(float num)
    {
        return CommasToSpaces(Engine::Text::NumberFormat::Format(num, "#,##0", Engine::Text::Culture::Current()));
    }
} // namespace Scripts::Runtime::Utils::IntExtensions
