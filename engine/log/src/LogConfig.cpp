/*
 * Reads the logging configuration from JSON, answers which level a logger gets and whether an
 * appender applies to it, and puts a configuration in force. Load feeds Parse, which throws at the
 * first mistake and so never returns a half-read configuration. Apply stores a copy in the shared
 * LogState, where Log::Get consults it for new loggers, and updates the existing ones under the
 * same lock. Levels and appenders both match names through NameMatches, so a prefix means the same
 * in either.
 */
#include "engine/log/LogConfig.h"

#include "LogState.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <sstream>

namespace Engine
{
    namespace
    {
        LogLevel ParseLevel(const nlohmann::json& value, const std::string& where)
        {
            if (!value.is_string())
                throw LogConfigError("logging configuration: " + where + " must be a level name");
            const auto& text = value.get_ref<const std::string&>();
            static const std::pair<const char*, LogLevel> names[] = {
                {"trace", LogLevel::Trace},       {"debug", LogLevel::Debug},  {"info", LogLevel::Info},
                {"warning", LogLevel::Warning},   {"warn", LogLevel::Warning}, {"error", LogLevel::Error},
                {"critical", LogLevel::Critical}, {"off", LogLevel::Off},
            };
            // The comparison is exact, so "Info" is refused, while "warn" and "warning" give the
            // same level.
            for (const auto& [name, level] : names)
                if (text == name)
                    return level;
            throw LogConfigError("logging configuration: " + where + " has an unknown level \"" + text + "\"");
        }
    } // namespace

    bool LogConfig::NameMatches(std::string_view prefix, std::string_view name)
    {
        if (name.size() < prefix.size() || name.substr(0, prefix.size()) != prefix)
            return false;
        // The size test comes first to keep the index in range. With the prefix "Korvel.Framework"
        // (16 characters), "Korvel.FrameworkExtra" has an E at index 16 and fails, while
        // "Korvel.Framework.Core" has the dot there and matches.
        return name.size() == prefix.size() || name[prefix.size()] == '.';
    }

    LogConfig LogConfig::Parse(std::string_view text)
    {
        nlohmann::json root;
        try
        {
            root = nlohmann::json::parse(text.begin(), text.end());
        }
        // Any of the parser's errors: a number too large for a double is an out_of_range.
        catch (const nlohmann::json::exception& error)
        {
            throw LogConfigError(std::string("logging configuration: not valid JSON: ") + error.what());
        }
        if (!root.is_object())
            throw LogConfigError("logging configuration: the top level must be an object");

        LogConfig config;
        for (const auto& [key, value] : root.items())
        {
            if (key == "pattern")
            {
                if (!value.is_string())
                    throw LogConfigError("logging configuration: \"pattern\" must be a string");
                config.Pattern = value.get<std::string>();
            }
            else if (key == "level")
            {
                config.DefaultLevel = ParseLevel(value, "\"level\"");
            }
            else if (key == "loggers")
            {
                if (!value.is_object())
                    throw LogConfigError("logging configuration: \"loggers\" must be an object");
                for (const auto& [name, level] : value.items())
                    config.Levels[name] = ParseLevel(level, "logger \"" + name + "\"");
            }
            else if (key == "appenders")
            {
                if (!value.is_object())
                    throw LogConfigError("logging configuration: \"appenders\" must be an object");
                for (const auto& [appender, loggers] : value.items())
                {
                    if (!loggers.is_array())
                        throw LogConfigError("logging configuration: appender \"" + appender +
                                             "\" must list logger names");
                    // Made before the names are read, so an appender with an empty list still gets
                    // an entry, one that applies to no logger.
                    auto& names = config.Appenders[appender];
                    for (const auto& name : loggers)
                    {
                        if (!name.is_string())
                            throw LogConfigError("logging configuration: appender \"" + appender +
                                                 "\" must list logger names");
                        names.push_back(name.get<std::string>());
                    }
                }
            }
            else
            {
                // Refusing unknown members makes a misspelt one, such as "levels", show up instead
                // of being ignored.
                throw LogConfigError("logging configuration: unknown member \"" + key + "\"");
            }
        }
        return config;
    }

    LogConfig LogConfig::Load(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw LogConfigError("logging configuration: cannot read " + path);
        std::ostringstream text;
        // An empty file gives an empty text, which Parse refuses as invalid JSON.
        text << file.rdbuf();
        return Parse(text.str());
    }

    LogLevel LogConfig::LevelFor(std::string_view loggerName) const
    {
        const std::string* best = nullptr;
        LogLevel level = DefaultLevel.value_or(LogLevel::Trace);
        for (const auto& [prefix, prefixLevel] : Levels)
        {
            // Two different prefixes of one name can't have the same length, so the result doesn't
            // depend on the map's order. For "Korvel.Framework.Core.Foo", an entry
            // "Korvel.Framework.Core" (21 characters) wins over "Korvel.Framework" (16).
            if (NameMatches(prefix, loggerName) && (best == nullptr || prefix.size() > best->size()))
            {
                best = &prefix;
                level = prefixLevel;
            }
        }
        return level;
    }

    bool LogConfig::AppenderApplies(std::string_view appender, std::string_view loggerName) const
    {
        const auto found = Appenders.find(appender);
        if (found == Appenders.end())
            return false;
        for (const auto& prefix : found->second)
            if (NameMatches(prefix, loggerName))
                return true;
        return false;
    }

    void LogConfig::Apply() const
    {
        auto& state = LogState::Get();
        std::lock_guard lock(state.Mutex);
        // A copy: changing this object afterwards has no effect until it is applied again.
        state.Config = *this;
        // An empty pattern leaves the sinks with the one they have. Otherwise every shared sink
        // attached now gets this pattern, a log file included, but a sink added later keeps its
        // own.
        if (!Pattern.empty())
            state.Sinks->set_pattern(Pattern);
        // LevelFor takes no lock, which matters here because the mutex is held and isn't
        // recursive.
        for (const auto& [name, entry] : state.Loggers)
            entry->Native->set_level(ToSpdlog(LevelFor(name)));
    }

    LogConfig LogConfig::Current()
    {
        auto& state = LogState::Get();
        std::lock_guard lock(state.Mutex);
        return state.Config;
    }

    void LogConfig::Reset()
    {
        auto& state = LogState::Get();
        std::lock_guard lock(state.Mutex);
        state.Config = LogConfig{};
        // Trace is also what LevelFor gives for the empty configuration, so existing and new
        // loggers agree. The sinks keep their pattern and their own levels.
        for (const auto& [name, entry] : state.Loggers)
            entry->Native->set_level(spdlog::level::trace);
    }
} // namespace Engine
