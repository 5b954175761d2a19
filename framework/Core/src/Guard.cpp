#include "framework/Core/Guard.h"

namespace Korvel::Framework::Core
{
    std::string Guard::MemberName(std::string_view signature)
    {
        // The qualified name ends at the first '(' outside template brackets; inside a
        // lambda the signature continues after the enclosing member's parameter list, so
        // the enclosing member is found, as a caller-member name would give.
        size_t end = signature.size();
        int depth = 0;
        for (size_t i = 0; i < signature.size(); ++i)
        {
            const char c = signature[i];
            if (c == '<')
                ++depth;
            else if (c == '>' && depth > 0)
                --depth;
            else if (c == '(' && depth == 0)
            {
                end = i;
                break;
            }
        }
        std::string_view qualified = signature.substr(0, end);

        // Drop template arguments at the end ("Get<Foo>" -> "Get").
        if (!qualified.empty() && qualified.back() == '>')
        {
            int nesting = 0;
            for (size_t i = qualified.size(); i-- > 0;)
            {
                if (qualified[i] == '>')
                    ++nesting;
                else if (qualified[i] == '<' && --nesting == 0)
                {
                    qualified = qualified.substr(0, i);
                    break;
                }
            }
        }

        // The last name after the scope operator or the return type.
        size_t start = 0;
        depth = 0;
        for (size_t i = qualified.size(); i-- > 0;)
        {
            const char c = qualified[i];
            if (c == '>')
                ++depth;
            else if (c == '<' && depth > 0)
                --depth;
            else if (depth == 0 && (c == ':' || c == ' ' || c == '*' || c == '&'))
            {
                start = i + 1;
                break;
            }
        }
        return std::string(qualified.substr(start));
    }

    void Guard::Throw(std::string_view memberName, std::string_view sourceFilePath, int sourceLineNumber)
    {
        std::string text(memberName);
        text += " service not registered in game context locator!! while calling ";
        text += sourceFilePath;
        text += " at ";
        text += std::to_string(sourceLineNumber);
        throw ArgumentNullError(text);
    }
} // namespace Korvel::Framework::Core
