/*
 * Hands out loggers by name and attaches one shared debug appender to those the logging
 * configuration selects. GetLogger records each name it hands out and tries to attach the appender
 * at once; Configure loads the file a single time, then goes back over the recorded names, so a
 * logger taken early ends up like one taken late. Both paths meet in AttachAppender and share one
 * mutex-guarded state. Reset takes the appender off again and clears that state, after which
 * Configure can run anew.
 */
#include "framework/Logging/LoggingConfiguration.h"

#include "VeyraDebugAppender.h"

#include "engine/log/Log.h"
#include "engine/log/LogConfig.h"
#include "engine/log/LogSinks.h"
#include "engine/reflect/TypeNames.h"
#include "engine/storage/DataPaths.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

namespace Korvel::Framework::Logging
{
    namespace
    {
        struct ConfigurationState
        {
            // Guards the fields below. It is not recursive, so code holding it must not call
            // ConfigPath or GetLogger, which lock it themselves.
            std::mutex Mutex;
            std::optional<std::string> ConfigPath;
            bool Configured = false;
            std::shared_ptr<VeyraDebugAppender> Appender;
            // Loggers handed out, and those the appender was added to (once each).
            std::set<std::string> HandedOut;
            std::set<std::string> WithAppender;
        };

        ConfigurationState& State()
        {
            // Allocated once and never deleted, so code that logs while static objects are being
            // destroyed still finds a live mutex and state.
            static ConfigurationState* state = new ConfigurationState();
            return *state;
        }

        // The engine console writes through a logger of its own; forwarding it would loop.
        bool MayCarryAppender(const std::string& name)
        {
            return name != "Engine.Console";
        }

        // The caller must hold the state's mutex. A name that is turned down is not recorded in
        // WithAppender, so a later call can still attach it.
        void AttachAppender(ConfigurationState& state, const std::string& name, const Engine::Logger& logger)
        {
            if (!MayCarryAppender(name) || state.WithAppender.count(name) != 0)
                return;
            if (!Engine::LogConfig::Current().AppenderApplies(VeyraDebugAppender::Name, name))
                return;
            if (!state.Appender)
                state.Appender = std::make_shared<VeyraDebugAppender>();
            Engine::Log::AddSink(logger, state.Appender);
            state.WithAppender.insert(name);
        }
    } // namespace

    const std::string& LoggingConfiguration::ConfigPath()
    {
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        // The folder is looked up on first use and kept; a later change of the streaming path is
        // not seen until Reset.
        if (!state.ConfigPath)
            state.ConfigPath = Engine::Storage::DataPaths::Streaming().string();
        return *state.ConfigPath;
    }

    std::string LoggingConfiguration::LoggerName(const Engine::TypeInfo& type)
    {
        return Engine::Reflect::TypeNames::Full(type);
    }

    std::string LoggingConfiguration::LoggerName(const std::type_info& type)
    {
        return Engine::Reflect::TypeNames::Full(type);
    }

    void LoggingConfiguration::Configure()
    {
        const std::string path = ConfigPath() + "/" + FileName;
        {
            // The lock lives in its own scope because the GetLogger calls below take the same
            // mutex.
            auto& state = State();
            std::lock_guard lock(state.Mutex);
            if (state.Configured)
                return;
            // Set before the file is read, so a missing or malformed file also uses up the one
            // run; later calls return early until Reset.
            state.Configured = true;
        }
        GetLogger<LoggingConfiguration>().Info("Logging configuration: {}{}", path,
                                               VeyraDebugAppender::IsDebugBuild ? " (debug build)"
                                                                                : " (release build)");
        if (!std::filesystem::exists(path))
        {
            GetLogger<LoggingConfiguration>().Warning("Logging configuration {} not found; logging runs unconfigured.",
                                                      path);
            return;
        }
        try
        {
            Engine::LogConfig::Load(path).Apply();
        }
        catch (const Engine::LogConfigError& error)
        {
            GetLogger<LoggingConfiguration>().Error("{}; logging runs unconfigured.", error.what());
            return;
        }
        // Covers loggers handed out before the file was applied. The lock is held here, so the
        // loop attaches directly instead of going through GetLogger.
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        for (const auto& name : state.HandedOut)
            AttachAppender(state, name, Engine::Log::Get(name));
    }

    Engine::Logger LoggingConfiguration::GetLogger(const Engine::TypeInfo& type)
    {
        return GetLogger(LoggerName(type));
    }

    Engine::Logger LoggingConfiguration::GetLogger(const std::string& name)
    {
        auto logger = Engine::Log::Get(name);
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        // Recorded even when the appender does not apply yet, since Configure walks this set
        // later; a repeated name changes nothing.
        state.HandedOut.insert(name);
        AttachAppender(state, name, logger);
        return logger;
    }

    void LoggingConfiguration::Reset()
    {
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        // Must run before the clearing below: it needs both the names and the very appender
        // pointer that was added.
        for (const auto& name : state.WithAppender)
            Engine::Log::RemoveSink(Engine::Log::Get(name), state.Appender);
        state.WithAppender.clear();
        state.HandedOut.clear();
        state.Appender.reset();
        state.ConfigPath.reset();
        state.Configured = false;
        Engine::LogConfig::Reset();
    }
} // namespace Korvel::Framework::Logging
