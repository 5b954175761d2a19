#include "engine/log/Log.h"

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <map>

namespace Engine
{
    namespace
    {
        struct LogState
        {
            std::mutex Mutex;
            std::shared_ptr<spdlog::sinks::dist_sink_mt> Sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
            std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> Stderr =
                std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
            std::map<std::string, std::shared_ptr<spdlog::logger>> Loggers;

            LogState()
            {
                Stderr->set_level(spdlog::level::info);
                Stderr->set_pattern("[%H:%M:%S.%e] [%^%l%$] [%n] %v");
                Sinks->add_sink(Stderr);
            }
        };

        LogState& State()
        {
            // Never destroyed: loggers may be used from static destructors and worker threads.
            static LogState* state = new LogState();
            return *state;
        }

        std::shared_ptr<spdlog::logger>& ConsoleLogger()
        {
            static std::shared_ptr<spdlog::logger>* logger = new std::shared_ptr<spdlog::logger>(Log::Get("Console"));
            return *logger;
        }
    }

    namespace Console
    {
        void Info(std::string_view message) { ConsoleLogger()->info("{}", message); }
        void Warning(std::string_view message) { ConsoleLogger()->warn("{}", message); }
        void Error(std::string_view message) { ConsoleLogger()->error("{}", message); }
        void Exception(const std::exception& error) { ConsoleLogger()->error("Exception: {}", error.what()); }
    }

    namespace Log
    {
        std::shared_ptr<spdlog::logger> Get(const std::string& name)
        {
            auto& state = State();
            std::lock_guard lock(state.Mutex);
            auto found = state.Loggers.find(name);
            if (found != state.Loggers.end())
                return found->second;
            auto logger = std::make_shared<spdlog::logger>(name, state.Sinks);
            logger->set_level(spdlog::level::trace);
            logger->flush_on(spdlog::level::warn);
            state.Loggers.emplace(name, logger);
            return logger;
        }

        void SetConsoleLevel(spdlog::level::level_enum level) { State().Stderr->set_level(level); }

        void AddFileSink(const std::string& path)
        {
            auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, 4 * 1024 * 1024, 3);
            sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] [%n] %v");
            State().Sinks->add_sink(sink);
        }

        class ScopedCapture::Sink final : public spdlog::sinks::base_sink<std::mutex>
        {
        public:
            std::vector<CapturedLine> Snapshot()
            {
                std::lock_guard lock(mutex_);
                return m_Lines;
            }

            void Clear()
            {
                std::lock_guard lock(mutex_);
                m_Lines.clear();
            }

        protected:
            void sink_it_(const spdlog::details::log_msg& msg) override
            {
                m_Lines.push_back(CapturedLine{std::string(msg.logger_name.begin(), msg.logger_name.end()), msg.level,
                                               std::string(msg.payload.begin(), msg.payload.end())});
            }
            void flush_() override {}

        private:
            std::vector<CapturedLine> m_Lines;
        };

        ScopedCapture::ScopedCapture()
            : m_Sink(std::make_shared<Sink>())
        {
            State().Sinks->add_sink(m_Sink);
        }

        ScopedCapture::~ScopedCapture() { State().Sinks->remove_sink(m_Sink); }

        std::vector<CapturedLine> ScopedCapture::Entries() const { return m_Sink->Snapshot(); }

        std::vector<std::string> ScopedCapture::Lines() const
        {
            std::vector<std::string> lines;
            for (const auto& entry : m_Sink->Snapshot())
            {
                const auto level = spdlog::level::to_string_view(entry.Level);
                lines.push_back(std::string(level.begin(), level.end()) + ": " + entry.Message);
            }
            return lines;
        }

        std::vector<std::string> ScopedCapture::Messages() const
        {
            std::vector<std::string> messages;
            for (const auto& entry : m_Sink->Snapshot())
                messages.push_back(entry.Message);
            return messages;
        }

        bool ScopedCapture::Contains(std::string_view text) const
        {
            const auto entries = m_Sink->Snapshot();
            return std::any_of(entries.begin(), entries.end(),
                               [&](const CapturedLine& line) { return line.Message.find(text) != std::string::npos; });
        }

        size_t ScopedCapture::Count(spdlog::level::level_enum level) const
        {
            const auto entries = m_Sink->Snapshot();
            return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                                     [&](const CapturedLine& line) { return line.Level == level; }));
        }

        void ScopedCapture::Clear() { m_Sink->Clear(); }
    }
}
