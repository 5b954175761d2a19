#include "framework/Commands/CommandProcessor.h"

#include "framework/Core/DependencyLocator.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Commands
{
    namespace
    {
        // What commands see while the processor has no locator: nothing is filed.
        const CommandLocator& EmptyLocator()
        {
            static const Core::DependencyLocator<Engine::RootType> empty(false);
            return empty;
        }

        template <typename List> void EraseFirst(List& list, const std::shared_ptr<Command>& command)
        {
            const auto found = std::find(list.begin(), list.end(), command);
            if (found != list.end())
                list.erase(found);
        }
    } // namespace

    CommandProcessor::CommandProcessor() = default;
    CommandProcessor::~CommandProcessor()
    {
        m_Lifetime.Cancel();
    }

    void CommandProcessor::RegisterDependencyLocator(const CommandLocator* locator)
    {
        m_DependencyLocator = locator;
    }

    void CommandProcessor::RegisterEventJournal(ICommandEventJournal* journal)
    {
        m_EventJournal = journal;
    }

    const CommandLocator& CommandProcessor::Locator() const
    {
        return m_DependencyLocator != nullptr ? *m_DependencyLocator : EmptyLocator();
    }

    void CommandProcessor::RegisterCommands(const std::vector<std::shared_ptr<Command>>& commands, bool initialize)
    {
        for (const auto& command : commands)
            RegisterCommand(command, initialize);
    }

    void CommandProcessor::RegisterCommand(const std::shared_ptr<Command>& command, bool initialize)
    {
        if (!command)
            throw std::invalid_argument("Value cannot be null. (Parameter 'command')");
        m_AllCommands.push_back(command);
        if (initialize)
            command->SetContexts(Locator());
        for (const HashString& category : command->Categories())
            AddCommand(category, command);
    }

    void CommandProcessor::AddCommand(const HashString& category, const std::shared_ptr<Command>& command)
    {
        auto& list = m_Commands[category];
        list.push_back(command);
        // Any order among equal priorities would do; a stable sort keeps registration order.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    }

    void CommandProcessor::InitializeCommand(Command& command)
    {
        command.SetContexts(Locator());
    }

    void CommandProcessor::Initialize()
    {
        const auto commands = m_AllCommands;
        for (const auto& command : commands)
            command->SetContexts(Locator());
    }

    void CommandProcessor::Clear()
    {
        m_Commands.clear();
        m_AllCommands.clear();
        m_CommandQueue.clear();
        m_RunningCommand.reset();
        m_DependencyLocator = nullptr;
        m_RunningCommandJournalId = -1;
    }

    std::vector<std::shared_ptr<Command>> CommandProcessor::CommandsOf(const HashString& category) const
    {
        const auto found = m_Commands.find(category);
        return found != m_Commands.end() ? found->second : std::vector<std::shared_ptr<Command>>();
    }

    int32_t CommandProcessor::GetJournalId()
    {
        return m_EventJournal != nullptr ? m_EventJournal->GetUniqueEventId() : -1;
    }

    void CommandProcessor::Process(const HashString& category)
    {
        const int32_t passId = GetJournalId();
        if (m_EventJournal != nullptr)
            m_EventJournal->Record_CategoryProcessing(passId, category);

        const auto found = m_Commands.find(category);
        if (found != m_Commands.end())
        {
            // The list stays in place while it is walked (new categories do not move it); only
            // disposals change it, and the walk accounts for them.
            std::vector<std::shared_ptr<Command>>& list = found->second;
            ptrdiff_t count = static_cast<ptrdiff_t>(list.size());
            bool enqueued = false;
            for (ptrdiff_t index = 0; index < count && index < static_cast<ptrdiff_t>(list.size()); ++index)
            {
                const std::shared_ptr<Command> command = list[static_cast<size_t>(index)];
                command->PrepareCondition();
                const int32_t eventId = GetJournalId();
                if (m_EventJournal != nullptr)
                    m_EventJournal->Record_CommandProcessing(eventId, *command);

                if (command->GetDisposeCondition() && command->ShouldBeDisposed())
                {
                    RemoveCommand(command);
                    if (!command->Repeatable())
                    {
                        // The next command moved into this place.
                        --index;
                        --count;
                    }
                    if (m_EventJournal != nullptr)
                        m_EventJournal->Record_CommandDisposed(eventId, *command);
                }
                else if (!command->CanExecute())
                {
                    if (m_EventJournal != nullptr)
                        m_EventJournal->Record_CommandNotPlaned(eventId, *command);
                }
                else
                {
                    if (m_EventJournal != nullptr)
                        m_EventJournal->Record_CommandPlaned(eventId, *command);
                    if (!IsInQueueOrRunning(*command))
                    {
                        m_CommandQueue.push_back(command);
                        enqueued = true;
                    }
                }
            }
            if (enqueued)
                Execute(category, false);
        }

        if (m_EventJournal != nullptr)
            m_EventJournal->Record_CategoryFinished(passId, category);
    }

    void CommandProcessor::Execute(const HashString& category, bool forced)
    {
        if (m_RunningCommand || m_CommandQueue.empty())
            return;
        std::shared_ptr<Command> command;
        bool canExecute = false;
        do
        {
            command = m_CommandQueue.front();
            m_CommandQueue.pop_front();
            canExecute = command->CanExecute();
        } while (!canExecute && !m_CommandQueue.empty());
        if (!canExecute && !forced)
            return;

        m_RunningCommand = command;
        m_RunningCommandJournalId = GetJournalId();
        if (m_EventJournal != nullptr)
            m_EventJournal->Record_CommandExecute(m_RunningCommandJournalId, *command, category);

        const Engine::CancellationToken gone = m_Lifetime.Token();
        command->Execute(
            category,
            [this, gone](const HashString& finishedCategory)
            {
                if (!gone.IsCancellationRequested())
                    CommandFinished(finishedCategory);
            },
            [this, gone](const HashString& failedCategory, std::exception_ptr error)
            {
                if (!gone.IsCancellationRequested())
                    OnCommandError(failedCategory, std::move(error));
            });
    }

    void CommandProcessor::CommandFinished(const HashString& category)
    {
        if (!m_RunningCommand)
        {
            LoggingConfiguration::GetLogger<CommandProcessor>().Error(
                "CommandProcessor: CommandFinished called but no running command.");
            return;
        }
        const std::shared_ptr<Command> running = m_RunningCommand;
        CommandExecutionEnd(running);
        if (m_EventJournal != nullptr)
            m_EventJournal->Record_CommandExecutionFinished(m_RunningCommandJournalId, *running, category);
        m_RunningCommand.reset();
        m_RunningCommandJournalId = -1;
        OnRunningCommandSlotFreed.Invoke();
        if (!m_CommandQueue.empty())
            Execute(category, false);
    }

    void CommandProcessor::OnCommandError(const HashString& category, std::exception_ptr exception)
    {
        if (!m_RunningCommand)
        {
            LoggingConfiguration::GetLogger<CommandProcessor>().Error(
                "CommandProcessor: OnCommandError called but no running command.");
            return;
        }
        const std::shared_ptr<Command> running = m_RunningCommand;
        if (m_EventJournal != nullptr)
            m_EventJournal->Record_CommandException(m_RunningCommandJournalId, *running, category, exception);
        // A failed blocking command leaves the queue as it is.
        RemoveCommand(running);
        m_RunningCommand.reset();
        m_RunningCommandJournalId = -1;
        OnRunningCommandSlotFreed.Invoke();
        if (!m_CommandQueue.empty())
            Execute(category, false);
    }

    void CommandProcessor::CommandExecutionEnd(const std::shared_ptr<Command>& command)
    {
        if (!command)
            return;
        if (command->Blocking())
            m_CommandQueue.clear();
        RemoveCommand(command);
    }

    void CommandProcessor::RemoveCommand(const std::shared_ptr<Command>& command)
    {
        if (command->Repeatable())
            return;
        EraseFirst(m_AllCommands, command);
        for (auto& [category, list] : m_Commands)
            EraseFirst(list, command);
    }

    bool CommandProcessor::IsInQueueOrRunning(const Command& command) const
    {
        if (m_RunningCommand.get() == &command)
            return true;
        return std::any_of(m_CommandQueue.begin(), m_CommandQueue.end(),
                           [&command](const auto& queued) { return queued.get() == &command; });
    }

    bool CommandProcessor::IsSomethingBlockingRunning() const
    {
        if (m_RunningCommand && m_RunningCommand->Blocking())
            return true;
        return std::any_of(m_CommandQueue.begin(), m_CommandQueue.end(),
                           [](const auto& queued) { return queued->Blocking(); });
    }
} // namespace Korvel::Framework::Commands
