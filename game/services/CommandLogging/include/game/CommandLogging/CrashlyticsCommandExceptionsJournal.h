#pragma once

#include "framework/Commands/ICommandEventJournal.h"

#include <cstdint>
#include <exception>
#include <string>

namespace Scripts::Runtime::Commands::Journals
{
    // Leaves a breadcrumb for each command started and finished and reports each command failure as
    // a non-fatal error with the custom key "Command" naming the command. Planning leaves nothing.
    // The crash-reporting service is not there on the desktop: each of its calls is a debug line
    // beginning "crash reports: " (the processor's own error path reports failures to the log).
    class CrashlyticsCommandExceptionsJournal : public Korvel::Framework::Commands::ICommandEventJournal
    {
    public:
        using Command = Korvel::Framework::Commands::Command;
        using HashString = Korvel::HashString;

        // 1 first.
        int32_t GetUniqueEventId() override;
        void Record_CommandProcessing(int32_t eventId, Command& command) override;
        void Record_CommandDisposed(int32_t eventId, Command& command) override;
        void Record_CommandNotPlaned(int32_t eventId, Command& command) override;
        void Record_CommandPlaned(int32_t eventId, Command& command) override;
        void Record_CommandExecute(int32_t eventId, Command& command, const HashString& category) override;
        void Record_CommandException(int32_t eventId, Command& command, const HashString& category,
                                     std::exception_ptr exception) override;
        void Record_CommandCloseException(int32_t eventId, Command& command, std::exception_ptr exception) override;
        void Record_CategoryProcessing(int32_t eventId, const HashString& category) override;
        void Record_CategoryFinished(int32_t categoryProcessId, const HashString& category) override;
        void Record_CommandExecutionFinished(int32_t runningCommandJournalId, Command& runningCommand,
                                             const HashString& category) override;

    protected:
        // The crash-reporting service's breadcrumb line, custom key and non-fatal report.
        virtual void Log(const std::string& message);
        virtual void LogKey(const std::string& key, const std::string& value);
        virtual void LogException(std::exception_ptr exception);

    private:
        int32_t m_UniqueId = 0;
    };
} // namespace Scripts::Runtime::Commands::Journals
