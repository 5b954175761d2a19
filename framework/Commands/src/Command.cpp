/*
 * Runs a command's work as a coroutine and reports its end through one of two stored callbacks.
 * Execute stores the category and the callbacks, RunAsync awaits OnExecuteAsync, and then either
 * Finish or Fail passes the category back. The condition methods stand apart from this: Execute
 * does not ask CanExecute, so the caller decides whether the command may run.
 */
#include "framework/Commands/Command.h"

#include <utility>

namespace Korvel::Framework::Commands
{
    namespace
    {
        const char* BoolText(bool value)
        {
            return value ? "True" : "False";
        }
    } // namespace

    Command::Command(int32_t priority, std::vector<HashString> categories, bool repeatable, bool blocking,
                     bool important)
        : m_Priority(priority), m_Categories(std::move(categories)), m_Repeatable(repeatable), m_Blocking(blocking),
          m_Important(important)
    {
    }

    Command::Command(int32_t priority, std::vector<HashString> categories)
        : Command(priority, std::move(categories), false, false, true)
    {
    }

    Command& Command::WithIsRepeatable(bool repeatable)
    {
        m_Repeatable = repeatable;
        return *this;
    }

    Command& Command::WithDisposeCondition(std::shared_ptr<Conditions::Condition> condition)
    {
        m_DisposeCondition = std::move(condition);
        return *this;
    }

    void Command::SetContexts(const CommandLocator& locator)
    {
        OnSetContexts(locator);
        if (m_Condition)
            m_Condition->SetContexts(locator);
        if (m_DisposeCondition)
            m_DisposeCondition->SetContexts(locator);
    }

    // An execute condition that throws here leaves the dispose condition unprepared, as nothing is
    // caught.
    void Command::PrepareCondition()
    {
        if (m_Condition)
            m_Condition->Prepare();
        if (m_DisposeCondition)
            m_DisposeCondition->Prepare();
    }

    bool Command::CanExecute()
    {
        return !m_Condition || m_Condition->IsTrue();
    }

    bool Command::ShouldBeDisposed()
    {
        return m_DisposeCondition && m_DisposeCondition->IsTrue();
    }

    void Command::Execute(const HashString& category, FinishAction onFinish, ErrorAction onError)
    {
        // Stored before the run starts, since a synchronous command reaches Finish or Fail before
        // RunAsync returns. There is one set of these fields per command, so starting it again
        // during a run replaces the callbacks of the run under way.
        m_StartedFromCategory = category;
        m_OnFinishAction = std::move(onFinish);
        m_OnErrorAction = std::move(onError);
        // Held by the run, a command cannot be freed under it (e.g. removed while it runs).
        RunAsync(*this, weak_from_this().lock()).Forget();
    }

    // The coroutine's frame holds keepAlive until the run ends. It is null for a command that no
    // shared_ptr owns; such a command has to be kept alive by other means.
    Engine::Task<> Command::RunAsync(Command& command, std::shared_ptr<Command> keepAlive)
    {
        (void)keepAlive;
        // The error is carried out of the try block so that Finish can stay outside it. Were
        // Finish inside, an exception from the finish callback would also reach Fail, and one run
        // would report both a finish and an error.
        std::exception_ptr error;
        try
        {
            co_await command.OnExecuteAsync();
        }
        catch (...)
        {
            error = std::current_exception();
        }
        if (error)
        {
            command.Fail(error);
            co_return;
        }
        command.Finish();
    }

    void Command::Fail(std::exception_ptr error)
    {
        if (m_OnErrorAction)
        {
            // A copy: the callback may start this command again, which replaces the stored one.
            const ErrorAction onError = m_OnErrorAction;
            onError(m_StartedFromCategory, std::move(error));
        }
    }

    void Command::Finish()
    {
        // Moved out and cleared before the call, so a second Finish does nothing, and a callback
        // that starts this command again can store a new action that is not wiped afterwards. The
        // explicit null is needed because a moved-from std::function has an unspecified value.
        FinishAction onFinish = std::move(m_OnFinishAction);
        m_OnFinishAction = nullptr;
        if (onFinish)
            onFinish(m_StartedFromCategory);
    }

    void Command::OnExecute() {}

    Engine::Task<> Command::OnExecuteAsync()
    {
        // An exception from OnExecute leaves this call directly instead of through a task;
        // RunAsync catches both, as it makes the call inside its try block.
        OnExecute();
        return Engine::Task<>::CompletedTask();
    }

    void Command::OnSetContexts(const CommandLocator& locator)
    {
        (void)locator;
    }

    std::string Command::CmdName() const
    {
        return std::string(TypeName());
    }

    std::string Command::JoinedCategories(std::string_view separator) const
    {
        std::string joined;
        for (size_t i = 0; i < m_Categories.size(); ++i)
        {
            if (i > 0)
                joined += separator;
            joined += m_Categories[i].ToString();
        }
        return joined;
    }

    Command::JournalData Command::DEBUG_GetJournalData() const
    {
        JournalData data;
        // TypeName gives a string_view, which JournalValue does not hold, hence the std::string.
        // The map keeps the order of these calls.
        data.Set("Type", std::string(TypeName()));
        data.Set("Priority", m_Priority);
        data.Set("Categories", JoinedCategories(" ; "));
        data.Set("Repeatable", m_Repeatable);
        data.Set("Blocking", m_Blocking);
        return data;
    }

    std::string Command::ToString() const
    {
        // A command named X with priority 5 and categories a and b, blocking but not repeatable,
        // gives "X_P5_Ca,b_RFalse_BTrue".
        return CmdName() + "_P" + std::to_string(m_Priority) + "_C" + JoinedCategories(",") + "_R" +
               BoolText(m_Repeatable) + "_B" + BoolText(m_Blocking);
    }

    Command::ConditionStatus Command::DEBUG_GetConditionInfo()
    {
        // The text mirrors CanExecute, which answers true without a condition. With one, the
        // status is taken at this moment, so it can differ from what the last planning pass saw.
        if (!m_Condition)
            return std::string("Condition is null == true");
        std::vector<Conditions::ConditionInfo> status;
        m_Condition->GetStatus(status);
        return status;
    }

    Command::ConditionStatus Command::DEBUG_GetDisposeConditionInfo()
    {
        // Here the missing condition reads as false, matching ShouldBeDisposed: a command without
        // a dispose condition is never up for disposal.
        if (!m_DisposeCondition)
            return std::string("Condition is null == false");
        std::vector<Conditions::ConditionInfo> status;
        m_DisposeCondition->GetStatus(status);
        return status;
    }
} // namespace Korvel::Framework::Commands
