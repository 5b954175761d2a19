/*
 * Renders each log line to text during the logging call and posts the console write to the main
 * thread. Outside debug builds the line is dropped before any formatting.
 */
#include "VeyraDebugAppender.h"

#include "engine/async/MainThread.h"
#include "engine/log/Log.h"

namespace Korvel::Framework::Logging
{
    VeyraDebugAppender::VeyraDebugAppender(bool debugBuild, const std::string& layout) : m_DebugBuild(debugBuild)
    {
        set_pattern(layout);
    }

    void VeyraDebugAppender::sink_it_(const spdlog::details::log_msg& msg)
    {
        Append(msg);
    }

    void VeyraDebugAppender::Append(const spdlog::details::log_msg& loggingEvent)
    {
        if (!m_DebugBuild)
            return;
        // Rendered now because the message only views the caller's buffers, which may be gone when
        // the posted lambda runs; the lambda owns its text.
        spdlog::memory_buf_t rendered;
        formatter_->format(loggingEvent, rendered);
        std::string text(rendered.data(), rendered.size());
        // The formatter ends each line with a line break, which is stripped here.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        const bool error = loggingEvent.level == spdlog::level::err;
        Engine::MainThread::Post(
            [text = std::move(text), error]
            {
                if (error)
                    Engine::Console::Error(text);
                else
                    Engine::Console::Info(text);
            });
    }
} // namespace Korvel::Framework::Logging
