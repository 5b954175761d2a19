#pragma once

#include "engine/core/TypeInfo.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>

namespace Korvel::Framework::Logging
{
    // Hands out the named loggers and configures them from the logging configuration file
    // in the streaming-assets (content) folder.
    class LoggingConfiguration
    {
    public:
        static constexpr const char* FileName = "logging.json";

        // The streaming-assets folder, read on first use.
        static const std::string& ConfigPath();

        // Once, at start before the first scene: reads the file and applies it. A missing or
        // unreadable file is reported, and logging then runs unconfigured.
        static void Configure();

        // The logger of a class, named with its full name ("Korvel.Framework.Core.Foo").
        template <typename T> static std::shared_ptr<spdlog::logger> GetLogger()
        {
            return GetLogger(Engine::TypeInfo::Of<T>());
        }
        static std::shared_ptr<spdlog::logger> GetLogger(const Engine::TypeInfo& type);
        static std::shared_ptr<spdlog::logger> GetLogger(const std::string& name);

        // "Korvel::Framework::Core::Foo" -> "Korvel.Framework.Core.Foo".
        static std::string LoggerName(const Engine::TypeInfo& type);

        // Forgets the configuration and the path, so Configure runs again (test fixtures).
        static void Reset();
    };
} // namespace Korvel::Framework::Logging
