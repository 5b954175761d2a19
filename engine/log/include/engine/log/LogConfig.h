#pragma once

#include "engine/log/LogLevel.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    class LogConfigError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The logging configuration file (content/logging.json):
    //
    //     {
    //         "pattern": "[%H:%M:%S.%e] [%^%l%$] [%n] %v",
    //         "level": "info",
    //         "loggers": { "Korvel.Framework": "warning", "Korvel.Framework.Core.ConnectivityService": "debug" },
    //         "appenders": { "SomeAppender": [ "Korvel.Framework" ] }
    //     }
    //
    // Every member is optional. A logger takes the level of the longest entry of "loggers" that
    // is its name or a dotted prefix of it, otherwise "level", otherwise everything is written.
    // Levels: trace, debug, info, warning (or warn), error, critical, off.
    class LogConfig
    {
    public:
        std::string Pattern;
        std::optional<LogLevel> DefaultLevel;
        std::map<std::string, LogLevel, std::less<>> Levels;
        // Appender name -> the loggers (names or dotted prefixes) it is attached to. The
        // engine only reads them; whoever owns an appender attaches it.
        std::map<std::string, std::vector<std::string>, std::less<>> Appenders;

        // Throws LogConfigError naming what is wrong.
        static LogConfig Parse(std::string_view text);
        static LogConfig Load(const std::string& path);

        LogLevel LevelFor(std::string_view loggerName) const;
        // Whether the appender is attached to the logger (by its name or a dotted prefix).
        bool AppenderApplies(std::string_view appender, std::string_view loggerName) const;

        // Makes this the configuration in force: sets the pattern of the shared sinks and the
        // level of every named logger (Log::Get), those created before and after this call.
        void Apply() const;

        static LogConfig Current();
        // Back to no configuration: every logger writes every level again. For tests.
        static void Reset();

        // True when `name` is `prefix` or starts with `prefix` followed by a dot.
        static bool NameMatches(std::string_view prefix, std::string_view name);
    };
} // namespace Engine
