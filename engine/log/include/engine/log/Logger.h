#pragma once

#include "engine/log/LogLevel.h"

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine
{
    namespace detail
    {
        struct LoggerEntry;
    }

    // An argument made only when its line is written: a description that costs work to build
    // (log.Debug("moved to {}", Lazy([&] { return Describe(cell); }))) costs nothing while the
    // level is off. Formats as what the callable returns, with the same format options.
    template <typename Make> struct LazyArgument
    {
        Make Value;
    };

    template <typename Make> LazyArgument<std::decay_t<Make>> Lazy(Make&& make)
    {
        return {std::forward<Make>(make)};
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

// The format options are kept and applied to the made value when the line is written (the value's own
// formatter, as a plain argument of that type would get).
template <typename Make> struct fmt::formatter<Engine::LazyArgument<Make>>
{
    constexpr auto parse(fmt::format_parse_context& context)
    {
        auto it = context.begin();
        m_Length = 0;
        m_Format[m_Length++] = '{';
        m_Format[m_Length++] = ':';
        for (; it != context.end() && *it != '}'; ++it)
        {
            if (m_Length + 1 >= sizeof(m_Format))
            {
                context.on_error("log argument format too long");
                break;
            }
            m_Format[m_Length++] = *it;
        }
        m_Format[m_Length++] = '}';
        return it;
    }

    template <typename Context> auto format(const Engine::LazyArgument<Make>& argument, Context& context) const
    {
        return fmt::format_to(context.out(), fmt::runtime(fmt::string_view(m_Format, m_Length)), argument.Value());
    }

private:
    char m_Format[40] = {};
    size_t m_Length = 0;
};
