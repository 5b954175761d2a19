#pragma once

#include "engine/async/Task.h"
#include "engine/core/InsertionOrderedMap.h"
#include "framework/Commands/CommandLocator.h"
#include "framework/Commands/Conditions/Condition.h"
#include "framework/Commands/HashString.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Korvel::Framework::Commands
{
    // A unit of deferred work (a popup, a tutorial, a migration of saved data): it belongs to
    // categories, carries a priority and is gated by an execute condition and, optionally, a
    // dispose condition. The processor holds commands through shared_ptr, and a run keeps its
    // command alive until it ends.
    class Command : public std::enable_shared_from_this<Command>
    {
    public:
        using FinishAction = std::function<void(const HashString& category)>;
        using ErrorAction = std::function<void(const HashString& category, std::exception_ptr error)>;
        using JournalValue = std::variant<bool, int32_t, int64_t, double, std::string>;
        using JournalData = Engine::InsertionOrderedMap<std::string, JournalValue>;
        // Either the text a missing condition stands for or the condition's status tree.
        using ConditionStatus = std::variant<std::string, std::vector<Conditions::ConditionInfo>>;

        Command(int32_t priority, std::vector<HashString> categories, bool repeatable, bool blocking, bool important);
        // Important, neither repeatable nor blocking.
        Command(int32_t priority, std::vector<HashString> categories);
        virtual ~Command() = default;

        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

        // Higher runs first.
        int32_t Priority() const { return m_Priority; }
        const std::vector<HashString>& Categories() const { return m_Categories; }
        // Stays registered after it ran, failed or was disposed.
        bool Repeatable() const { return m_Repeatable; }
        void SetRepeatable(bool repeatable) { m_Repeatable = repeatable; }
        // Holds the pipeline: while it runs or waits, the game defers further categories, and
        // its finish empties the processor's queue.
        bool Blocking() const { return m_Blocking; }
        void SetBlocking(bool blocking) { m_Blocking = blocking; }
        // Kept with the command; nothing in the pipeline reads it.
        bool Important() const { return m_Important; }

        Command& WithIsRepeatable(bool repeatable);
        Command& WithDisposeCondition(std::shared_ptr<Conditions::Condition> condition);

        // OnSetContexts, then the execute condition's, then the dispose condition's.
        void SetContexts(const CommandLocator& locator);
        void PrepareCondition();
        // True without an execute condition.
        bool CanExecute();
        // False without a dispose condition.
        bool ShouldBeDisposed();

        // Starts a run without waiting for it: OnExecuteAsync is awaited, then Finish is called;
        // a failure (thrown at once or by the task) goes to `onError` instead, and Finish is not
        // called. Work that completes synchronously has finished when this returns. What the
        // finish itself throws goes to the unobserved-error report.
        void Execute(const HashString& category, FinishAction onFinish, ErrorAction onError);

        // Hands the stored finish callback the run's category, once per Execute.
        void Finish();

        // The class name unless a command names itself otherwise.
        virtual std::string CmdName() const;
        // "Type", "Priority", "Categories" (joined with " ; "), "Repeatable", "Blocking".
        virtual JournalData DEBUG_GetJournalData() const;
        // "<CmdName>_P<priority>_C<categories joined with ,>_R<True|False>_B<True|False>".
        std::string ToString() const;

        // "Condition is null == true" without an execute condition, else its status tree.
        ConditionStatus DEBUG_GetConditionInfo();
        // "Condition is null == false" without a dispose condition, else its status tree.
        ConditionStatus DEBUG_GetDisposeConditionInfo();

        const std::shared_ptr<Conditions::Condition>& GetCondition() const { return m_Condition; }
        const std::shared_ptr<Conditions::Condition>& GetDisposeCondition() const { return m_DisposeCondition; }

        // The class name, stated by each command class.
        virtual std::string_view TypeName() const = 0;

    protected:
        // The synchronous body; does nothing here.
        virtual void OnExecute();
        // The run's work; here OnExecute and a completed task. A command overrides one of the two.
        virtual Engine::Task<> OnExecuteAsync();
        // Where a command takes its services from the locator; does nothing here.
        virtual void OnSetContexts(const CommandLocator& locator);

        std::shared_ptr<Conditions::Condition> m_Condition;
        std::shared_ptr<Conditions::Condition> m_DisposeCondition;

    private:
        static Engine::Task<> RunAsync(Command& command, std::shared_ptr<Command> keepAlive);
        void Fail(std::exception_ptr error);
        std::string JoinedCategories(std::string_view separator) const;

        int32_t m_Priority;
        std::vector<HashString> m_Categories;
        bool m_Repeatable;
        bool m_Blocking;
        bool m_Important;
        FinishAction m_OnFinishAction;
        ErrorAction m_OnErrorAction;
        HashString m_StartedFromCategory;
    };
} // namespace Korvel::Framework::Commands
