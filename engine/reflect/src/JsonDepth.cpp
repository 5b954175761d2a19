/*
 * Counts open brackets in one pass over the raw text and stops at the first one past the limit:
 * with depth 2, "[[1]]" passes and "[[[1]]]" does not. It does not check that brackets match.
 */
#include "engine/reflect/JsonDepth.h"

namespace Engine::Reflect
{
    bool NestedDeeperThan(std::string_view text, size_t depth)
    {
        size_t open = 0;
        bool inString = false;
        for (size_t i = 0; i < text.size(); ++i)
        {
            const char c = text[i];
            if (inString)
            {
                // Skips the escaped character, so \" does not end the string and expose its
                // brackets to the count.
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            }
            else if (c == '"')
                inString = true;
            else if (c == '[' || c == '{')
            {
                if (++open > depth)
                    return true;
            }
            else if ((c == ']' || c == '}') && open > 0)
                --open;
        }
        return false;
    }
} // namespace Engine::Reflect
