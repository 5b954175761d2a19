/*
 * Collects log entries in a buffer, each with a level, a UTC time, a message and a JSON object.
 * The three public methods differ only in the level they pass on; Add does the work. It asks for
 * the session id anew for each entry, so entries written before and after a change of session
 * carry different ids.
 */
#include "game/Backend/GameBackendRemoteLogger.h"

#include "engine/reflect/Json.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Scripts::Runtime::Backend
{
    GameBackendRemoteLogger::GameBackendRemoteLogger(SessionIdSource sessionId) : m_SessionId(std::move(sessionId)) {}

    void GameBackendRemoteLogger::Log(const std::string& message, Engine::Reflect::Json::Any data)
    {
        Add("INFO", message, std::move(data));
    }

    void GameBackendRemoteLogger::LogWarning(const std::string& message, Engine::Reflect::Json::Any data)
    {
        Add("WARN", message, std::move(data));
    }

    void GameBackendRemoteLogger::LogError(const std::string& message, Engine::Reflect::Json::Any data)
    {
        Add("ERROR", message, std::move(data));
    }

    std::string GameBackendRemoteLogger::UtcTimestamp()
    {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t seconds = system_clock::to_time_t(now);
        // Both parts come from the one clock reading, so the milliseconds belong to the printed
        // second: 1500 ms after the epoch gives .500.
        const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                      utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
        return text;
    }

    void GameBackendRemoteLogger::Add(const char* level, const std::string& message, Engine::Reflect::Json::Any data)
    {
        // The id is stored under a key, so a payload that is no object, such as an array, gives
        // way to an empty one.
        if (!data.is_object())
            data = Engine::Reflect::Json::Any::object();
        data["SessionId"] = m_SessionId ? m_SessionId() : std::string();
        m_LogBuffer.push_back(LogItem{level, UtcTimestamp(), message, std::move(data)});
    }
} // namespace Scripts::Runtime::Backend
