/*
 * Builds the named loggers on spdlog. Log::Get hands out handles to entries kept in one
 * process-wide LogState, and their spdlog loggers share one distributing sink, so a sink added
 * there later also reaches loggers that already exist. A line passes two filters: its logger's
 * level, checked before formatting, and then the level of each sink behind the distributor. The
 * state's mutex guards the logger table and the configuration, while the sinks do their own
 * locking.
 */
#include "engine/log/Log.h"
#include "engine/log/LogSinks.h"

#include "LogState.h"

#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>

namespace Engine
{
    LogState::LogState()
    {
        // This limits stderr alone: a debug line that its logger lets through still reaches the
        // captures and the file, whose sinks keep spdlog's default level of trace.
        Stderr->set_level(spdlog::level::info);
        Stderr->set_pattern("[%H:%M:%S.%e] [%^%l%$] [%n] %v");
        Sinks->add_sink(Stderr);
    }

    LogState& LogState::Get()
    {
        static LogState* state = new LogState();
        return *state;
    }

    spdlog::level::level_enum ToSpdlog(LogLevel level)
    {
        switch (level)
        {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Critical:
            return spdlog::level::critical;
        case LogLevel::Off:
            break;
        }
        return spdlog::level::off;
    }

    LogLevel FromSpdlog(spdlog::level::level_enum level)
    {
        switch (level)
        {
        case spdlog::level::trace:
            return LogLevel::Trace;
        case spdlog::level::debug:
            return LogLevel::Debug;
        case spdlog::level::info:
            return LogLevel::Info;
        case spdlog::level::warn:
            return LogLevel::Warning;
        case spdlog::level::err:
            return LogLevel::Error;
        case spdlog::level::critical:
            return LogLevel::Critical;
        default:
            return LogLevel::Off;
        }
    }

    const std::string& Logger::Name() const
    {
        static const std::string none;
        return m_Entry != nullptr ? m_Entry->Name : none;
    }

    LogLevel Logger::Level() const
    {
        return m_Entry != nullptr ? FromSpdlog(m_Entry->Native->level()) : LogLevel::Off;
    }

    bool Logger::ShouldLog(LogLevel level) const
    {
        // Off has to be refused here: as a line level it ranks above every logger level in
        // spdlog's comparison, so a line written at Off would come out.
        return m_Entry != nullptr && level != LogLevel::Off && m_Entry->Native->should_log(ToSpdlog(level));
    }

    void Logger::Emit(LogLevel level, std::string_view message) const
    {
        // The text is already formatted, and this spdlog overload takes it as it is, so braces
        // left in it aren't read as placeholders. There is no null check because Write gets here
        // only after ShouldLog has found an entry.
        m_Entry->Native->log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
    }

    namespace
    {
        const Logger& ConsoleLogger()
        {
            // Looked up once, which spares each console line the lock and the map search. The
            // handle points at the shared entry, so later level changes still take effect.
            static const Logger logger = Log::Get("Engine.Console");
            return logger;
        }
    } // namespace

    namespace Console
    {
        void Info(std::string_view message)
        {
            // The message is an argument and not the format, so a text such as "{x}" is written
            // literally.
            ConsoleLogger().Info("{}", message);
        }
        void Warning(std::string_view message)
        {
            ConsoleLogger().Warning("{}", message);
        }
        void Error(std::string_view message)
        {
            ConsoleLogger().Error("{}", message);
        }
        void Exception(const std::exception& error)
        {
            ConsoleLogger().Error("Exception: {}", error.what());
        }
    } // namespace Console

    namespace Log
    {
        Logger Get(const std::string& name)
        {
            auto& state = LogState::Get();
            // Search and insertion share one lock, so two threads asking for the same new name get
            // the same entry. LogConfig::Apply takes this lock too: a new logger either reads the
            // new configuration here or is already in the table when Apply walks it.
            std::lock_guard lock(state.Mutex);
            auto found = state.Loggers.find(name);
            if (found != state.Loggers.end())
                return Logger(found->second.get());
            auto native = std::make_shared<spdlog::logger>(name, state.Sinks);
            native->set_level(ToSpdlog(state.Config.LevelFor(name)));
            native->flush_on(spdlog::level::warn);
            auto& entry = state.Loggers[name];
            entry = std::make_unique<detail::LoggerEntry>(detail::LoggerEntry{name, std::move(native)});
            return Logger(entry.get());
        }

        void SetConsoleLevel(LogLevel level)
        {
            LogState::Get().Stderr->set_level(ToSpdlog(level));
        }

        void AddFileSink(const std::string& path)
        {
            // The file rotates at 4 MiB (4 * 1024 * 1024 = 4194304 bytes), with up to three older
            // files kept beside the current one.
            auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, 4 * 1024 * 1024, 3);
            // A later LogConfig::Apply with a pattern replaces this one, because the distributor
            // passes a pattern on to all its sinks.
            sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] [%n] %v");
            LogState::Get().Sinks->add_sink(sink);
        }

        void AddSink(const Logger& logger, std::shared_ptr<spdlog::sinks::sink> sink)
        {
            if (logger == Logger())
                return;
            auto& state = LogState::Get();
            std::lock_guard lock(state.Mutex);
            // A handle from Get is found under its name, since entries stay in the table for good.
            // The lock covers that table; a logger walks its own sink list without it.
            state.Loggers.find(logger.Name())->second->Native->sinks().push_back(std::move(sink));
        }

        void RemoveSink(const Logger& logger, const std::shared_ptr<spdlog::sinks::sink>& sink)
        {
            if (logger == Logger())
                return;
            auto& state = LogState::Get();
            std::lock_guard lock(state.Mutex);
            auto& sinks = state.Loggers.find(logger.Name())->second->Native->sinks();
            sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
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
            // Runs with mutex_ already held by base_sink, so it must not lock it again. The name
            // and payload are views that last only for this call, hence the copies.
            void sink_it_(const spdlog::details::log_msg& msg) override
            {
                m_Lines.push_back(CapturedLine{std::string(msg.logger_name.begin(), msg.logger_name.end()),
                                               FromSpdlog(msg.level),
                                               std::string(msg.payload.begin(), msg.payload.end())});
            }
            void flush_() override {}

        private:
            std::vector<CapturedLine> m_Lines;
        };

        ScopedCapture::ScopedCapture() : m_Sink(std::make_shared<Sink>())
        {
            LogState::Get().Sinks->add_sink(m_Sink);
        }

        ScopedCapture::~ScopedCapture()
        {
            // Removal waits for the distributor's lock, so no shared line is still being recorded
            // once it returns.
            LogState::Get().Sinks->remove_sink(m_Sink);
        }

        std::vector<CapturedLine> ScopedCapture::Entries() const
        {
            return m_Sink->Snapshot();
        }

        std::vector<std::string> ScopedCapture::Lines() const
        {
            std::vector<std::string> lines;
            for (const auto& entry : m_Sink->Snapshot())
            {
                const auto level = spdlog::level::to_string_view(ToSpdlog(entry.Level));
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
            // Searches the messages, not logger names or levels. An empty text matches as soon as
            // one line was captured.
            return std::any_of(entries.begin(), entries.end(),
                               [&](const CapturedLine& line) { return line.Message.find(text) != std::string::npos; });
        }

        size_t ScopedCapture::Count(LogLevel level) const
        {
            const auto entries = m_Sink->Snapshot();
            return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                                     [&](const CapturedLine& line) { return line.Level == level; }));
        }

        void ScopedCapture::Clear()
        {
            m_Sink->Clear();
        }
    } // namespace Log
} // namespace Engine
