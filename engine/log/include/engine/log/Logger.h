#pragma once

#include "engine/log/LogLevel.h"

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

namespace Engine
{
    namespace detail
    {
        struct LoggerEntry;
    }

    // A named logger (Log::Get): a cheap handle, every copy writes to the same logger, which
    // lives as long as the program. Messages are fmt format strings, checked when compiled;
    // a line below the logger's level is not even formatted. A default handle writes nothing.
    class Logger
    {
    public:
        Logger() = default;
        explicit Logger(detail::LoggerEntry* entry) : m_Entry(entry) {}

        // Whether the handle names a logger (a default one does not).
        explicit operator bool() const { return m_Entry != nullptr; }
        const std::string& Name() const;
        LogLevel Level() const;
        bool ShouldLog(LogLevel level) const;

        template <typename... Args> void Trace(fmt::format_string<Args...> format, Args&&... args) const
        {
            Write(LogLevel::Trace, format, std::forward<Args>(args)...);
        }
        template <typename... Args> void Debug(fmt::format_string<Args...> format, Args&&... args) const
        {
            Write(LogLevel::Debug, format, std::forward<Args>(args)...);
        }
        template <typename... Args> void Info(fmt::format_string<Args...> format, Args&&... args) const
        {
            Write(LogLevel::Info, format, std::forward<Args>(args)...);
        }
        template <typename... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) const
        {
            Write(LogLevel::Warning, format, std::forward<Args>(args)...);
        }
        template <typename... Args> void Error(fmt::format_string<Args...> format, Args&&... args) const
        {
            Write(LogLevel::Error, format, std::forward<Args>(args)...);
        }
        template <typename... Args> void Critical(fmt::format_string<Args...> format, Args&&... args) const
        {
            Write(LogLevel::Critical, format, std::forward<Args>(args)...);
        }

        template <typename... Args> void Write(LogLevel level, fmt::format_string<Args...> format, Args&&... args) const
        {
            if (ShouldLog(level))
                Emit(level, fmt::vformat(format, fmt::make_format_args(args...)));
        }

        friend bool operator==(const Logger&, const Logger&) = default;

    private:
        void Emit(LogLevel level, std::string_view message) const;

        detail::LoggerEntry* m_Entry = nullptr;
    };
} // namespace Engine
