#pragma once

namespace Engine
{
    // How important a log line is, lowest first; Off is above every line.
    enum class LogLevel
    {
        Trace,
        Debug,
        Info,
        Warning,
        Error,
        Critical,
        Off,
    };
} // namespace Engine
