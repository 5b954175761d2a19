/*
 * Routes messages to one replaceable process-wide sink, or to stderr when none is set. SetSink and
 * Write share the sink under a mutex, and ReportException turns an exception into text and sends
 * it through Write as an error.
 */
#include "engine/core/Diagnostics.h"

#include "engine/core/DescribeException.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace Engine::Diagnostics
{
    namespace
    {
        std::mutex& SinkMutex()
        {
            static std::mutex mutex;
            return mutex;
        }

        Sink& CurrentSink()
        {
            static Sink sink;
            return sink;
        }

        const char* LevelName(Level level)
        {
            switch (level)
            {
            case Level::Debug:
                return "debug";
            case Level::Info:
                return "info";
            case Level::Warning:
                return "warning";
            case Level::Error:
                return "error";
            }
            return "error";
        }
    } // namespace

    void SetSink(Sink sink)
    {
        std::lock_guard lock(SinkMutex());
        CurrentSink() = std::move(sink);
    }

    void Write(Level level, std::string_view message)
    {
        // The sink is copied under the lock and called after it is released. std::mutex is not
        // recursive, so a sink that itself calls Write or SetSink would otherwise deadlock.
        Sink sink;
        {
            std::lock_guard lock(SinkMutex());
            sink = CurrentSink();
        }
        if (sink)
        {
            sink(level, message);
            return;
        }
        // Without a sink, debug and info messages are dropped. The explicit length is needed
        // because a string_view need not end in a null character.
        if (level >= Level::Warning)
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }

    void ReportException(std::exception_ptr error, std::string_view where)
    {
        Write(Level::Error, "Exception in " + std::string(where) + ": " + DescribeException(error));
    }
} // namespace Engine::Diagnostics
