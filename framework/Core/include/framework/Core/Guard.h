#pragma once

#include "framework/Core/Errors.h"

#include <source_location>
#include <string>
#include <string_view>

namespace Korvel::Framework::Core
{
    class Guard
    {
    public:
        // Returns when the service is present; otherwise throws ArgumentNullError with the
        // text "<member> service not registered in game context locator!! while calling
        // <source path> at <line>", all taken from the call site.
        template <typename T>
        static void ThrowIfNull(const T* argumentValue, std::source_location location = std::source_location::current())
        {
            if (argumentValue != nullptr)
                return;
            Throw(MemberName(location.function_name()), location.file_name(), static_cast<int>(location.line()));
        }

        // The same with the call site given explicitly.
        template <typename T>
        static void ThrowIfNull(const T* argumentValue, std::string_view argumentName, std::string_view sourceFilePath,
                                int sourceLineNumber)
        {
            if (argumentValue != nullptr)
                return;
            Throw(argumentName, sourceFilePath, sourceLineNumber);
        }

        // The plain member name in a compiler's function signature:
        // "void Game::Shop::Initialize(IGameContext&)" gives "Initialize".
        static std::string MemberName(std::string_view functionSignature);

    private:
        [[noreturn]] static void Throw(std::string_view memberName, std::string_view sourceFilePath,
                                       int sourceLineNumber);
    };
} // namespace Korvel::Framework::Core
