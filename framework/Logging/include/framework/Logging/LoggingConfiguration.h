#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/log/Logger.h"

#include <string>
#include <typeinfo>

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

        // The logger of a class, named with its full name ("Korvel.Framework.Core.Foo"): the
        // engine's named logger of that name, with the debug appender when the file attaches it.
        // Named from typeid, not TypeInfo::Of: a class that inherits its parent's declared bases can ask too.
        template <typename T> static Engine::Logger GetLogger() { return GetLogger(LoggerName(typeid(T))); }
        static Engine::Logger GetLogger(const Engine::TypeInfo& type);
        static Engine::Logger GetLogger(const std::string& name);

        // "Korvel::Framework::Core::Foo" -> "Korvel.Framework.Core.Foo".
        static std::string LoggerName(const Engine::TypeInfo& type);
        static std::string LoggerName(const std::type_info& type);

        // Forgets the configuration and the path, so Configure runs again (test fixtures).
        static void Reset();
    };
} // namespace Korvel::Framework::Logging
