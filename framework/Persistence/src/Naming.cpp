/*
 * Turns runtime type information and caught exceptions into readable text for messages. The
 * class-name functions take their names from TypeNames, and both ErrorText overloads put the full
 * type name before the message.
 */
#include "framework/Persistence/detail/Naming.h"

#include "engine/core/DescribeException.h"
#include "engine/reflect/TypeNames.h"

namespace Korvel::Framework::Persistence::detail
{
    std::string ShortClassName(const std::type_info& type)
    {
        const std::string last = Engine::Reflect::TypeNames::Simple(type);
        const size_t open = last.find('<');
        if (open == std::string::npos)
            return last;
        // N arguments are separated by N-1 commas, so the count starts at 1. Only commas at depth
        // 1 belong to the outer template: "Cache<int, Pair<int, bool>>" counts the first comma,
        // skips the one inside Pair and gives "Cache`2".
        int depth = 0;
        int arguments = 1;
        for (size_t i = open; i < last.size(); ++i)
        {
            const char c = last[i];
            if (c == '<' || c == '(')
                ++depth;
            else if (c == '>' || c == ')')
                --depth;
            else if (c == ',' && depth == 1)
                ++arguments;
        }
        return last.substr(0, open) + "`" + std::to_string(arguments);
    }

    std::string FullClassName(const std::type_info& type)
    {
        return Engine::Reflect::TypeNames::Full(type);
    }

    std::string ErrorText(const std::exception& error)
    {
        // typeid on a polymorphic reference yields the dynamic type, so a derived error is named
        // as itself.
        return Engine::Reflect::TypeNames::Full(typeid(error)) + ": " + error.what();
    }

    std::string ErrorText(const std::exception_ptr& error)
    {
        if (const std::type_info* type = Engine::ExceptionType(error); type != nullptr)
            return Engine::Reflect::TypeNames::Full(*type) + ": " + Engine::DescribeException(error);
        return Engine::DescribeException(error);
    }
} // namespace Korvel::Framework::Persistence::detail
