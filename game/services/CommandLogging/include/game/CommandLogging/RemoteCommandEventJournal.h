#pragma once

#include "engine/reflect/JsonFwd.h"
#include "framework/Commands/ICommandEventJournal.h"

#include <cstdint>
#include <exception>

namespace Scripts::Runtime::Backend
{
    class IRemoteLogger;
}

namespace Scripts::Runtime::Commands::Journals
{
    // Sends the whole planning trace to the game backend as log records, each with the command's
    // journal data, its event id and the status tree of its execute condition (taken at the call,
    // so every condition in it is asked again).
    class RemoteCommandEventJournal final : public Korvel::Framework::Commands::ICommandEventJournal
    {
    public:
        using Command = Korvel::Framework::Commands::Command;
        using HashString = Korvel::HashString;

        // The logger must outlive the journal.
        explicit RemoteCommandEventJournal(Backend::IRemoteLogger& remoteLogger);

        // The command's journal data plus "EventId" and "ConditionInfo".
        static Engine::Reflect::Json::Any CreateCommandData(int32_t eventId, Command& command);
        // The exception's type and message.
        static std::string ExceptionText(std::exception_ptr exception);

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

    private:
        int32_t m_UniqueId = 0;
        Backend::IRemoteLogger& m_RemoteLogger;
    };
} // namespace Scripts::Runtime::Commands::Journals
