#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Event.h"
#include "framework/Commands/Command.h"
#include "framework/Commands/CommandLocator.h"
#include "framework/Commands/HashString.h"
#include "framework/Commands/ICommandEventJournal.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Korvel::Framework::Commands
{
    // Keeps the registered commands by category, plans a category on request (which of its
    // commands are eligible now), queues the eligible ones and runs them strictly one at a time,
    // reporting every step to the journal when there is one. Main thread only; re-entrant: a
    // command that finishes inside Execute frees its slot and starts the next one there and then.
    class CommandProcessor
    {
    public:
        CommandProcessor();
        ~CommandProcessor();
        CommandProcessor(const CommandProcessor&) = delete;
        CommandProcessor& operator=(const CommandProcessor&) = delete;

        // The locator handed to each command's SetContexts; it must outlive its use here.
        void RegisterDependencyLocator(const CommandLocator* locator);
        // Sets or replaces the journal; null stops journaling.
        void RegisterEventJournal(ICommandEventJournal* journal);

        void RegisterCommands(const std::vector<std::shared_ptr<Command>>& commands, bool initialize);
        // Lists the command in every one of its categories (no duplicate check); with
        // `initialize` its contexts are set first. A null command is refused (std::invalid_argument).
        void RegisterCommand(const std::shared_ptr<Command>& command, bool initialize);
        // Appends to the category's list and sorts it by priority, highest first.
        void AddCommand(const HashString& category, const std::shared_ptr<Command>& command);
        void InitializeCommand(Command& command);
        // Sets the contexts of every registered command, in registration order.
        void Initialize();
        // Forgets every command, the queue, the running command (without finishing it) and the
        // locator; the journal and the slot-freed subscribers stay.
        void Clear();

        // Plans the category's commands, queues the eligible ones and starts the first when
        // something was queued. A condition that throws ends the pass there, and the error goes on
        // to the caller.
        void Process(const HashString& category);
        // Starts the next queued command whose condition still holds, unless one runs; a queued
        // command whose condition no longer holds is dropped from the queue (it stays registered).
        // With `forced` the last one taken runs regardless.
        void Execute(const HashString& category, bool forced);

        // The finish and error callbacks of every run.
        void CommandFinished(const HashString& category);
        void OnCommandError(const HashString& category, std::exception_ptr exception);

        // After a finish: a blocking command empties the queue; then it is removed.
        void CommandExecutionEnd(const std::shared_ptr<Command>& command);
        // Takes a command that is not repeatable out of every list.
        void RemoveCommand(const std::shared_ptr<Command>& command);
        bool IsInQueueOrRunning(const Command& command) const;
        bool IsSomethingBlockingRunning() const;
        // A new id from the journal, -1 without one.
        int32_t GetJournalId();

        // Raised whenever the running command's slot is freed (after a finish and after a
        // failure), before the next queued command starts.
        Engine::Event<> OnRunningCommandSlotFreed;

        const std::shared_ptr<Command>& RunningCommand() const { return m_RunningCommand; }
        int32_t RunningCommandJournalId() const { return m_RunningCommandJournalId; }
        size_t QueuedCount() const { return m_CommandQueue.size(); }
        const std::vector<std::shared_ptr<Command>>& AllCommands() const { return m_AllCommands; }
        // The category's list in planning order; empty for a category without one.
        std::vector<std::shared_ptr<Command>> CommandsOf(const HashString& category) const;

    private:
        const CommandLocator& Locator() const;

        const CommandLocator* m_DependencyLocator = nullptr;
        // Probed by key; every list is searched on removal, where the order does not show.
        std::unordered_map<HashString, std::vector<std::shared_ptr<Command>>, HashString::Hasher> m_Commands;
        std::vector<std::shared_ptr<Command>> m_AllCommands;
        std::deque<std::shared_ptr<Command>> m_CommandQueue;
        std::shared_ptr<Command> m_RunningCommand;
        ICommandEventJournal* m_EventJournal = nullptr;
        int32_t m_RunningCommandJournalId = -1;
        // Callbacks of runs that outlive the processor find it gone through this.
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Korvel::Framework::Commands
