#pragma once

#include "engine/log/Logger.h"

#include <spdlog/sinks/sink.h>

#include <memory>

namespace Engine::Log
{
    // For code that owns a spdlog sink of its own (a debug appender) and so links spdlog
    // itself: the sink also gets the lines of one logger, after the shared sinks. Not
    // thread-safe against that logger writing at the same time.
    void AddSink(const Logger& logger, std::shared_ptr<spdlog::sinks::sink> sink);
    void RemoveSink(const Logger& logger, const std::shared_ptr<spdlog::sinks::sink>& sink);
} // namespace Engine::Log
