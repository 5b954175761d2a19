#pragma once

#include "engine/log/LogConfig.h"
#include "engine/log/LogLevel.h"

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Engine
{
    namespace detail
    {
        struct LoggerEntry
        {
            std::string Name;
            std::shared_ptr<spdlog::logger> Native;
        };
    } // namespace detail

    // Everything behind the named loggers, under one lock, so that a logger created while a
    // configuration is applied still gets its level.
    struct LogState
    {
        std::mutex Mutex;
        std::shared_ptr<spdlog::sinks::dist_sink_mt> Sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
        std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> Stderr =
            std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        // Entries are never removed: handles point at them.
        std::map<std::string, std::unique_ptr<detail::LoggerEntry>, std::less<>> Loggers;
        LogConfig Config;

        LogState();

        // Never destroyed: loggers may be used from static destructors and worker threads.
        static LogState& Get();
    };

    spdlog::level::level_enum ToSpdlog(LogLevel level);
    LogLevel FromSpdlog(spdlog::level::level_enum level);
} // namespace Engine
