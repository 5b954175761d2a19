/*
 * Turns command events into calls of the crash reporter: starts and successful finishes become
 * breadcrumbs, while failures also set a key and record an error. The Record_ methods only build
 * the texts; everything leaves through the three virtual methods Log, LogKey and LogException, so
 * a subclass can redirect the output by overriding them. Event ids are handed out but not written,
 * so a start and its finish can be matched only by command name and category.
 */
#include "game/CommandLogging/CrashlyticsCommandExceptionsJournal.h"

#include "engine/platform/CrashReporter.h"
#include "framework/Commands/Command.h"
#include "game/CommandLogging/RemoteCommandEventJournal.h"

namespace Scripts::Runtime::Commands::Journals
{
    namespace CrashReporter = Engine::Platform::CrashReporter;

    int32_t CrashlyticsCommandExceptionsJournal::GetUniqueEventId()
    {
        // Incremented before it is returned, so a counter at 0 gives 1 and then 2. The counter is
        // a plain integer without locking.
        return ++m_UniqueId;
    }

    // These six events are ignored on purpose, but the overrides have to exist because the journal
    // interface asks for them.
    void CrashlyticsCommandExceptionsJournal::Record_CommandProcessing(int32_t, Command&) {}
    void CrashlyticsCommandExceptionsJournal::Record_CommandDisposed(int32_t, Command&) {}
    void CrashlyticsCommandExceptionsJournal::Record_CommandNotPlaned(int32_t, Command&) {}
    void CrashlyticsCommandExceptionsJournal::Record_CommandPlaned(int32_t, Command&) {}
    void CrashlyticsCommandExceptionsJournal::Record_CategoryProcessing(int32_t, const HashString&) {}
    void CrashlyticsCommandExceptionsJournal::Record_CategoryFinished(int32_t, const HashString&) {}

    void CrashlyticsCommandExceptionsJournal::Record_CommandExecute(int32_t, Command& command,
                                                                    const HashString& category)
    {
        Log("Command Started " + command.CmdName() + " in category " + category.ToString());
    }

    void CrashlyticsCommandExceptionsJournal::Record_CommandExecutionFinished(int32_t, Command& runningCommand,
                                                                              const HashString& category)
    {
        Log("Command Finished Successfully " + runningCommand.CmdName() + " in category " + category.ToString());
    }

    void CrashlyticsCommandExceptionsJournal::Record_CommandException(int32_t, Command& command,
                                                                      const HashString& category,
                                                                      std::exception_ptr exception)
    {
        // The key and the breadcrumb go before the report, so that both are in place when the
        // error is recorded.
        LogKey("Command", command.CmdName());
        Log("Command Exception " + command.CmdName() + " in category " + category.ToString());
        LogException(exception);
    }

    void CrashlyticsCommandExceptionsJournal::Record_CommandCloseException(int32_t, Command& command,
                                                                           std::exception_ptr exception)
    {
        // The same order as in Record_CommandException. This event brings no category, so the text
        // names the command alone.
        LogKey("Command", command.CmdName());
        Log("Command Force close Exception " + command.CmdName());
        LogException(exception);
    }

    void CrashlyticsCommandExceptionsJournal::Log(const std::string& message)
    {
        CrashReporter::Log(message);
    }

    void CrashlyticsCommandExceptionsJournal::LogKey(const std::string& key, const std::string& value)
    {
        CrashReporter::SetCustomKey(key, value);
    }

    void CrashlyticsCommandExceptionsJournal::LogException(std::exception_ptr exception)
    {
        // The reporter gets text, not the exception itself. The text comes from the remote
        // journal's static helper, so both journals describe a failure in the same words.
        CrashReporter::RecordException(RemoteCommandEventJournal::ExceptionText(exception));
    }
} // namespace Scripts::Runtime::Commands::Journals
