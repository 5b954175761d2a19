#pragma once

#include "engine/log/LogLevel.h"
#include "engine/log/Logger.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    // The engine console (its own logger is "Engine.Console"): where the framework's debug
    // appender forwards lines. Classes do not write here; each logs through its named logger.
    namespace Console
    {
        void Info(std::string_view message);
        void Warning(std::string_view message);
        void Error(std::string_view message);
        void Exception(const std::exception& error);
    } // namespace Console

    namespace Log
    {
        // The named logger for a class or area, named with its dotted full name
        // ("Engine.Storage.Prefs", "Korvel.Framework.Core.Foo", "Scripts.Runtime.Units.Unit");
        // created on first use, shared afterwards. Its level is the one the configuration in
        // force (LogConfig) gives its name. Every logger writes to the same sinks (stderr, an
        // optional file, test captures).
        Logger Get(const std::string& name);

        // The lowest level written to stderr (the captures see every line a logger lets through).
        void SetConsoleLevel(LogLevel level);

        // Also write every line to a rotating file (the data folder's logs/).
        void AddFileSink(const std::string& path);

        struct CapturedLine
        {
            std::string Logger;
            LogLevel Level;
            std::string Message;
        };

        // Records every line logged while it lives, from any thread. For tests.
        class ScopedCapture
        {
        public:
            ScopedCapture();
            ~ScopedCapture();
            ScopedCapture(const ScopedCapture&) = delete;
            ScopedCapture& operator=(const ScopedCapture&) = delete;

            std::vector<CapturedLine> Entries() const;
            // "level: message", e.g. "error: Missing settings child".
            std::vector<std::string> Lines() const;
            // Only the messages, in order.
            std::vector<std::string> Messages() const;
            bool Contains(std::string_view text) const;
            size_t Count(LogLevel level) const;
            void Clear();

        private:
            class Sink;
            std::shared_ptr<Sink> m_Sink;
        };
    } // namespace Log
} // namespace Engine
