#pragma once

#include "framework/Core/Errors.h"

#include <string>
#include <string_view>
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace Korvel::Framework::Core
{
#if defined(__cpp_lib_source_location)
    using CallerLocation = std::source_location;
#else
    // Clang before 15 has no std::source_location; the same from the builtins it does have.
    class CallerLocation
    {
    public:
        static constexpr CallerLocation current(const char* file = __builtin_FILE(),
                                                const char* function = __builtin_FUNCTION(),
                                                unsigned line = __builtin_LINE())
        {
            CallerLocation location;
            location.m_File = file;
            location.m_Function = function;
            location.m_Line = line;
            return location;
        }
        constexpr const char* file_name() const { return m_File; }
        constexpr const char* function_name() const { return m_Function; }
        constexpr unsigned line() const { return m_Line; }

    private:
        const char* m_File = "";
        const char* m_Function = "";
        unsigned m_Line = 0;
    };
#endif

    class Guard
    {
    public:
        // Returns when the service is present; otherwise throws ArgumentNullError with the
        // text "<member> service not registered in game context locator!! while calling
        // <source path> at <line>", all taken from the call site.
        template <typename T>
        static void ThrowIfNull(const T* argumentValue, CallerLocation location = CallerLocation::current())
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
