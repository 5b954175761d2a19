#pragma once

#include "framework/Commands/HashString.h"

#include <cstdint>
#include <exception>

namespace Korvel::Framework::Commands
{
    class Command;

    // The observer the command processor reports every step of planning and running to. Ids come
    // from the journal's own counter: one per category pass, one per examined command, one per run.
    class ICommandEventJournal
    {
    public:
        virtual ~ICommandEventJournal() = default;

        virtual int32_t GetUniqueEventId() = 0;
        // A command examined in a pass, after its conditions were prepared.
        virtual void Record_CommandProcessing(int32_t eventId, Command& command) = 0;
        // Its dispose condition held.
        virtual void Record_CommandDisposed(int32_t eventId, Command& command) = 0;
        // Its execute condition was false.
        virtual void Record_CommandNotPlaned(int32_t eventId, Command& command) = 0;
        // It was eligible (also when it already waited or ran).
        virtual void Record_CommandPlaned(int32_t eventId, Command& command) = 0;
        // A run starts; the id is the run's.
        virtual void Record_CommandExecute(int32_t eventId, Command& command, const HashString& category) = 0;
        // The run failed.
        virtual void Record_CommandException(int32_t eventId, Command& command, const HashString& category,
                                             std::exception_ptr exception) = 0;
        // For a command closed by force with an exception; the processor never calls it.
        virtual void Record_CommandCloseException(int32_t eventId, Command& command, std::exception_ptr exception) = 0;
        // A category pass starts; the id is the pass's.
        virtual void Record_CategoryProcessing(int32_t eventId, const HashString& category) = 0;
        virtual void Record_CategoryFinished(int32_t categoryProcessId, const HashString& category) = 0;
        virtual void Record_CommandExecutionFinished(int32_t runningCommandJournalId, Command& runningCommand,
                                                     const HashString& category) = 0;
    };
} // namespace Korvel::Framework::Commands
