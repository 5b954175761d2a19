/*
 * Writes command and category events as records of the remote logger, with a readable title as the
 * message and the details as JSON. Command events share CreateCommandData, which collects the
 * command's own data, the event id and its condition status; the dispose and failure events add
 * one more key before sending. Ordinary events go out through Log, failures of a command through
 * LogError and failures on closing through LogWarning. The journal keeps nothing but its id
 * counter and a reference to the logger.
 */
#include "game/CommandLogging/RemoteCommandEventJournal.h"

#include "engine/core/DescribeException.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Json.h"
#include "framework/Commands/Command.h"
#include "game/Backend/IRemoteLogger.h"

#include <typeinfo>
#include <variant>

namespace Scripts::Runtime::Commands::Journals
{
    using Json = Engine::Reflect::Json::Any;

    namespace
    {
        // Calls itself for the children, so the JSON nests as deep as the conditions do: a parent
        // P with one leaf L gives one entry for P whose "Childs" array holds the entry for L.
        Json StatusTree(const std::vector<Korvel::Framework::Conditions::ConditionInfo>& nodes)
        {
            // Starts as an array, so an empty list is written as [] and not as null.
            Json tree = Json::array();
            for (const auto& node : nodes)
            {
                Json entry = Json::object();
                entry["Name"] = node.Name;
                entry["Status"] = node.Status;
                // "Childs" appears only where the node has a list: a leaf without one lacks the
                // key, while an empty list still shows as [].
                if (node.Childs.has_value())
                    entry["Childs"] = StatusTree(*node.Childs);
                tree.push_back(std::move(entry));
            }
            return tree;
        }

        // The status is either a plain text or a list of nodes, so readers of the record must
        // expect a JSON string or an array under the same key.
        Json ConditionStatus(const Korvel::Framework::Commands::Command::ConditionStatus& status)
        {
            if (const auto* text = std::get_if<std::string>(&status))
                return *text;
            return StatusTree(std::get<std::vector<Korvel::Framework::Conditions::ConditionInfo>>(status));
        }
    } // namespace

    RemoteCommandEventJournal::RemoteCommandEventJournal(Backend::IRemoteLogger& remoteLogger)
        : m_RemoteLogger(remoteLogger)
    {
    }

    Json RemoteCommandEventJournal::CreateCommandData(int32_t eventId, Command& command)
    {
        Json data = Json::object();
        // std::visit passes each value in the type it is held in, so a number is stored as a
        // number and not as text.
        for (const auto& [key, value] : command.DEBUG_GetJournalData())
            std::visit([&data, &key](const auto& held) { data[key] = held; }, value);
        // Set after the command's own data, so these two keys win if the command uses the same
        // names.
        data["EventId"] = eventId;
        data["ConditionInfo"] = ConditionStatus(command.DEBUG_GetConditionInfo());
        return data;
    }

    // Joins type and message, so a type Foo with the text "bar" gives "Foo: bar". If no type can
    // be told, the text stands alone.
    std::string RemoteCommandEventJournal::ExceptionText(std::exception_ptr exception)
    {
        const std::string text = Engine::DescribeException(exception);
        if (const std::type_info* type = Engine::ExceptionType(exception); type != nullptr)
            return Engine::DemangledName(*type) + ": " + text;
        return text;
    }

    int32_t RemoteCommandEventJournal::GetUniqueEventId()
    {
        // Counts for this journal alone, beginning at 1.
        return ++m_UniqueId;
    }

    void RemoteCommandEventJournal::Record_CategoryProcessing(int32_t, const HashString& category)
    {
        // Category records carry no data, and their id is not sent.
        m_RemoteLogger.Log("ProcessCategory - " + category.ToString() + " Start", nullptr);
    }

    void RemoteCommandEventJournal::Record_CategoryFinished(int32_t, const HashString& category)
    {
        m_RemoteLogger.Log("ProcessCategory - " + category.ToString() + " Finished", nullptr);
    }

    // The one event that sends nothing.
    void RemoteCommandEventJournal::Record_CommandProcessing(int32_t, Command&) {}

    void RemoteCommandEventJournal::Record_CommandDisposed(int32_t eventId, Command& command)
    {
        Json data = CreateCommandData(eventId, command);
        // A disposed command gets both trees: "ConditionInfo" for its execute condition and this
        // one for the condition that disposes of it.
        data["DisposedConditionInfo"] = ConditionStatus(command.DEBUG_GetDisposeConditionInfo());
        // The data is moved because this is its last use; the title reads the command, not the
        // data.
        m_RemoteLogger.Log("Command DISPOSED - " + command.CmdName(), std::move(data));
    }

    void RemoteCommandEventJournal::Record_CommandNotPlaned(int32_t eventId, Command& command)
    {
        m_RemoteLogger.Log("Command NOT PLANED - " + command.CmdName(), CreateCommandData(eventId, command));
    }

    void RemoteCommandEventJournal::Record_CommandPlaned(int32_t eventId, Command& command)
    {
        m_RemoteLogger.Log("Command PLANED - " + command.CmdName(), CreateCommandData(eventId, command));
    }

    void RemoteCommandEventJournal::Record_CommandExecute(int32_t eventId, Command& command, const HashString& category)
    {
        m_RemoteLogger.Log("Command EXECUTE - " + command.CmdName() + "[" + category.ToString() + "]",
                           CreateCommandData(eventId, command));
    }

    void RemoteCommandEventJournal::Record_CommandExecutionFinished(int32_t runningCommandJournalId,
                                                                    Command& runningCommand, const HashString& category)
    {
        // The id goes under the same "EventId" key as in the execute record, so the two can be
        // matched when the caller passes the same id.
        m_RemoteLogger.Log("Command EXECUTE FINISHED - " + runningCommand.CmdName() + "[" + category.ToString() + "]",
                           CreateCommandData(runningCommandJournalId, runningCommand));
    }

    void RemoteCommandEventJournal::Record_CommandException(int32_t eventId, Command& command,
                                                            const HashString& category, std::exception_ptr exception)
    {
        Json data = CreateCommandData(eventId, command);
        // Added on top of the common data, so a failure record also shows the state of the
        // conditions at the time it is written.
        data["Exception"] = ExceptionText(exception);
        m_RemoteLogger.LogError("Command EXCEPTION - " + command.CmdName() + "[" + category.ToString() + "]",
                                std::move(data));
    }

    void RemoteCommandEventJournal::Record_CommandCloseException(int32_t eventId, Command& command,
                                                                 std::exception_ptr exception)
    {
        Json data = CreateCommandData(eventId, command);
        data["Exception"] = ExceptionText(exception);
        // A warning rather than an error, and without a category in the title, since this event
        // brings none.
        m_RemoteLogger.LogWarning("Command CLOSE EXCEPTION - " + command.CmdName(), std::move(data));
    }
} // namespace Scripts::Runtime::Commands::Journals
