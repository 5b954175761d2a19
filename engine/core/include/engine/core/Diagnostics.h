#pragma once

#include <exception>
#include <functional>
#include <string_view>

// Where the core reports what goes wrong inside the object model (a hook that
// throws, a call on a destroyed object). The core has no logger of its own; the
// runtime routes these lines to the engine log.
namespace Engine::Diagnostics
{
    enum class Level
    {
        Debug,
        Info,
        Warning,
        Error,
    };

    using Sink = std::function<void(Level, std::string_view)>;

    // Replaces the sink; an empty sink restores the default (warnings and errors to stderr).
    void SetSink(Sink sink);
    void Write(Level level, std::string_view message);

    // Writes an exception caught while running `where` (a hook name, a callback) as an error.
    void ReportException(std::exception_ptr error, std::string_view where);
} // namespace Engine::Diagnostics
