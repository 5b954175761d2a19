/*
 * Defines one diagnostic record and the batch it is posted in, with descriptions that tie each
 * member to its lower-case JSON key. The batch is wrapped in a record, so the request body is an
 * object with a "logs" array and not a bare array.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Backend
{
    struct LogItem
    {
        // "INFO", "WARN" or "ERROR".
        std::string Level;
        // UTC text, as GameBackendRemoteLogger::UtcTimestamp formats it.
        std::string Timestamp;
        std::string Message;
        // An object of named values.
        Engine::Reflect::Json::Any Data;
    };

    struct PostLogsRequestData
    {
        // Oldest first.
        std::vector<LogItem> Logs;
    };
} // namespace Scripts::Runtime::Backend

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::LogItem>()
{
    using T = Scripts::Runtime::Backend::LogItem;
    return Record<T>("LogItem")
        .Field("Level", &T::Level, "level")
        .Field("Timestamp", &T::Timestamp, "timestamp")
        .Field("Message", &T::Message, "message")
        .Field("Data", &T::Data, "data");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostLogsRequestData>()
{
    using T = Scripts::Runtime::Backend::PostLogsRequestData;
    return Record<T>("PostLogsRequestData").Field("Logs", &T::Logs, "logs");
}
