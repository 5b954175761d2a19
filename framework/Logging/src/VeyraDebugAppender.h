#pragma once

#include <spdlog/sinks/base_sink.h>

#include <mutex>
#include <string>

namespace Korvel::Framework::Logging
{
    // Forwards a logger's lines to the engine console, in debug builds only. The write is
    // handed to the main thread's next frame, never done inside the logging call: an error
    // line as an error, every other level (warnings included) as an information line.
    class VeyraDebugAppender final : public spdlog::sinks::base_sink<std::mutex>
    {
    public:
        static constexpr const char* Name = "VeyraDebugAppender";
        static constexpr bool IsDebugBuild =
#ifdef NDEBUG
            false;
#else
            true;
#endif

        // The layout is the pattern the line is rendered with.
        explicit VeyraDebugAppender(bool debugBuild = IsDebugBuild, const std::string& layout = "[%n] %v");

        void Append(const spdlog::details::log_msg& loggingEvent);

    protected:
        void sink_it_(const spdlog::details::log_msg& msg) override;
        void flush_() override {}

    private:
        bool m_DebugBuild;
    };
} // namespace Korvel::Framework::Logging
