/*
 * Chooses which journal the command service writes to and swaps it while the game runs. Initialize
 * looks up the services and registers for flag changes, OnStart installs the first journal from
 * the flag's current value, and later changes arrive through HandleFeatureFlagChanged; both ways
 * end in Install. This service owns the journal while the command service is given a bare pointer,
 * so each replacement and the shutdown must change that pointer before the journal is destroyed.
 * The composite journal is a separate tool that Install does not use.
 */
#include "game/CommandLogging/LoggingConfigService.h"

#include "game/Backend/IFeatureFlagsService.h"
#include "game/Backend/IRemoteLogger.h"
#include "game/BoothstrapCore/ICommandService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CommandLogging/CrashlyticsCommandExceptionsJournal.h"
#include "game/CommandLogging/RemoteCommandEventJournal.h"

#include <stdexcept>

namespace Scripts::Runtime::Commands
{
    using Korvel::Framework::Commands::ICommandEventJournal;
    using Multiple = LoggingConfigService::MultipleCommandEventJournal;

    Multiple::MultipleCommandEventJournal(std::vector<std::shared_ptr<ICommandEventJournal>> journals)
        : m_Journals(std::move(journals))
    {
        // Checks the member, since the parameter has been moved from. GetUniqueEventId relies on
        // this check, because front() on an empty vector is undefined.
        if (m_Journals.empty())
            throw std::invalid_argument("MultipleCommandEventJournal needs at least one journal.");
    }

    int32_t Multiple::GetUniqueEventId()
    {
        // Only the first journal's counter advances. The others receive these ids in their Record_
        // calls and are never asked for their own.
        return m_Journals.front()->GetUniqueEventId();
    }

    void Multiple::Record_CommandProcessing(int32_t eventId, Command& command)
    {
        // The journals are called in the order they were given, here and in the methods below. An
        // exception thrown by one leaves the loop, so those after it miss the event.
        for (const auto& journal : m_Journals)
            journal->Record_CommandProcessing(eventId, command);
    }

    void Multiple::Record_CommandDisposed(int32_t eventId, Command& command)
    {
        for (const auto& journal : m_Journals)
            journal->Record_CommandDisposed(eventId, command);
    }

    void Multiple::Record_CommandNotPlaned(int32_t eventId, Command& command)
    {
        for (const auto& journal : m_Journals)
            journal->Record_CommandNotPlaned(eventId, command);
    }

    void Multiple::Record_CommandPlaned(int32_t eventId, Command& command)
    {
        for (const auto& journal : m_Journals)
            journal->Record_CommandPlaned(eventId, command);
    }

    void Multiple::Record_CommandExecute(int32_t eventId, Command& command, const HashString& category)
    {
        for (const auto& journal : m_Journals)
            journal->Record_CommandExecute(eventId, command, category);
    }

    void Multiple::Record_CommandException(int32_t eventId, Command& command, const HashString& category,
                                           std::exception_ptr exception)
    {
        // Copies of an exception_ptr refer to the same exception, so each journal can inspect it
        // in turn.
        for (const auto& journal : m_Journals)
            journal->Record_CommandException(eventId, command, category, exception);
    }

    void Multiple::Record_CommandCloseException(int32_t eventId, Command& command, std::exception_ptr exception)
    {
        for (const auto& journal : m_Journals)
            journal->Record_CommandCloseException(eventId, command, exception);
    }

    void Multiple::Record_CategoryProcessing(int32_t eventId, const HashString& category)
    {
        for (const auto& journal : m_Journals)
            journal->Record_CategoryProcessing(eventId, category);
    }

    void Multiple::Record_CategoryFinished(int32_t categoryProcessId, const HashString& category)
    {
        for (const auto& journal : m_Journals)
            journal->Record_CategoryFinished(categoryProcessId, category);
    }

    void Multiple::Record_CommandExecutionFinished(int32_t runningCommandJournalId, Command& runningCommand,
                                                   const HashString& category)
    {
        for (const auto& journal : m_Journals)
            journal->Record_CommandExecutionFinished(runningCommandJournalId, runningCommand, category);
    }

    void LoggingConfigService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_CommandService = locator.Get<ICommandService>();
        m_RemoteLogger = locator.Get<Backend::IRemoteLoggerService>();
        m_FeatureFlagsService = locator.Get<Backend::IFeatureFlagsService>();
        // Checked before registering, so a failed Initialize leaves no listener behind. After it
        // succeeds, the other methods use the pointers without testing them.
        if (m_CommandService == nullptr || m_RemoteLogger == nullptr || m_FeatureFlagsService == nullptr)
            throw std::logic_error("LoggingConfigService needs the command service, the remote logger and the "
                                   "feature flags.");
        m_FeatureFlagsService->RegisterListener(this);
    }

    void LoggingConfigService::DeInitialize()
    {
        // The null tests let this run on a service that was never initialized.
        if (m_FeatureFlagsService != nullptr)
            m_FeatureFlagsService->UnregisterListener(this);
        // The pointer is cleared before the journal is destroyed below. If no journal was ever
        // installed, the command service is left alone.
        if (m_Journal != nullptr && m_CommandService != nullptr)
            m_CommandService->SetEventJournal(nullptr);
        m_Journal.reset();
    }

    void LoggingConfigService::OnStart()
    {
        // Listeners hear only of changes, so the value already in force has to be asked for here.
        // Initialize must have run before.
        Install(m_FeatureFlagsService->IsFeatureEnabled(RemoteLogsFlag));
    }

    void LoggingConfigService::HandleFeatureFlagChanged(const std::string& flagKey, bool newValue)
    {
        // Changes of every flag arrive here; the others are ignored. The new value is used as
        // passed, without asking the flag service again.
        if (flagKey == RemoteLogsFlag)
            Install(newValue);
    }

    // Replaces the journal even if the same kind is already installed. With "remote_logs" switched
    // on, newValue is true and a remote journal takes over; switched off, a breadcrumb journal
    // does.
    void LoggingConfigService::Install(bool remote)
    {
        // Built in a local first, so if the construction throws, the installed journal stays as it
        // was.
        std::unique_ptr<ICommandEventJournal> journal;
        if (remote)
            journal = std::make_unique<Journals::RemoteCommandEventJournal>(*m_RemoteLogger);
        else
            journal = std::make_unique<Journals::CrashlyticsCommandExceptionsJournal>();
        // The new journal is in place before the old one goes.
        m_CommandService->SetEventJournal(journal.get());
        // Moving the unique_ptr keeps the object's address, so the pointer just handed over stays
        // valid; the assignment destroys the old journal.
        m_Journal = std::move(journal);
    }
} // namespace Scripts::Runtime::Commands
