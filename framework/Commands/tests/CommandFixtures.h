#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/DescribeException.h"
#include "framework/Commands/Command.h"
#include "framework/Commands/Conditions/Condition.h"
#include "framework/Commands/ICommandEventJournal.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace CommandTesting
{
    using Korvel::HashString;
    using Korvel::Framework::Commands::Command;
    using Korvel::Framework::Commands::CommandLocator;
    using Korvel::Framework::Conditions::Condition;

    // Every call, in order, written as "<what>(<id>, <command>[, <category>])".
    class RecordingJournal final : public Korvel::Framework::Commands::ICommandEventJournal
    {
    public:
        int32_t GetUniqueEventId() override { return ++m_Next; }
        void Record_CommandProcessing(int32_t id, Command& command) override { Add("Processing", id, command); }
        void Record_CommandDisposed(int32_t id, Command& command) override { Add("Disposed", id, command); }
        void Record_CommandNotPlaned(int32_t id, Command& command) override { Add("NotPlaned", id, command); }
        void Record_CommandPlaned(int32_t id, Command& command) override { Add("Planed", id, command); }
        void Record_CommandExecute(int32_t id, Command& command, const HashString& category) override
        {
            Add("Execute", id, command, &category);
        }
        void Record_CommandException(int32_t id, Command& command, const HashString& category,
                                     std::exception_ptr exception) override
        {
            Calls.push_back("Exception(" + std::to_string(id) + ", " + command.CmdName() + ", " + category.ToString() +
                            ", " + Engine::DescribeException(exception) + ")");
        }
        void Record_CommandCloseException(int32_t id, Command& command, std::exception_ptr) override
        {
            Add("CloseException", id, command);
        }
        void Record_CategoryProcessing(int32_t id, const HashString& category) override
        {
            Calls.push_back("CategoryProcessing(" + std::to_string(id) + ", " + category.ToString() + ")");
        }
        void Record_CategoryFinished(int32_t id, const HashString& category) override
        {
            Calls.push_back("CategoryFinished(" + std::to_string(id) + ", " + category.ToString() + ")");
        }
        void Record_CommandExecutionFinished(int32_t id, Command& command, const HashString& category) override
        {
            Add("ExecutionFinished", id, command, &category);
        }

        std::vector<std::string> Calls;

    private:
        void Add(const char* what, int32_t id, Command& command, const HashString* category = nullptr)
        {
            std::string call = std::string(what) + "(" + std::to_string(id) + ", " + command.CmdName();
            if (category != nullptr)
                call += ", " + category->ToString();
            Calls.push_back(call + ")");
        }

        int32_t m_Next = 0;
    };

    // A leaf whose answer is set from outside; it counts how often it was asked and can throw.
    class FlagCondition final : public Condition
    {
    public:
        explicit FlagCondition(bool value, std::string name = "FlagCondition") : Value(value), m_Name(std::move(name))
        {
        }

        bool IsTrue() override
        {
            ++Asked;
            if (Throws)
                throw std::runtime_error("the condition broke");
            return Value;
        }
        void Prepare() override
        {
            ++Prepared;
            if (Trace != nullptr)
                Trace->push_back(m_Name + ".Prepare");
        }
        void SetContexts(const CommandLocator&) override
        {
            if (Trace != nullptr)
                Trace->push_back(m_Name + ".SetContexts");
        }
        std::string_view TypeName() const override { return m_Name; }

        bool Value;
        bool Throws = false;
        int Asked = 0;
        int Prepared = 0;
        std::vector<std::string>* Trace = nullptr;

    private:
        std::string m_Name;
    };

    // A command whose run is a task the test completes or fails, or that ends at once.
    class TestCommand final : public Command
    {
    public:
        TestCommand(std::string name, int32_t priority, std::vector<HashString> categories, bool repeatable = false,
                    bool blocking = false)
            : Command(priority, std::move(categories), repeatable, blocking, true), m_Name(std::move(name))
        {
        }

        void SetCondition(std::shared_ptr<Condition> condition) { m_Condition = std::move(condition); }

        std::string_view TypeName() const override { return m_Name; }

        // Null: the run ends at once; else the run awaits the source's task.
        std::unique_ptr<Engine::TaskCompletionSource<>> Pending;
        // Thrown from the body instead of running.
        bool Throws = false;
        // Called at the start of each run.
        std::function<void()> OnRun;
        int Runs = 0;

    protected:
        Engine::Task<> OnExecuteAsync() override
        {
            ++Runs;
            if (OnRun)
                OnRun();
            if (Throws)
                throw std::runtime_error(m_Name + " broke");
            if (Pending)
                return Pending->GetTask();
            return Engine::Task<>::CompletedTask();
        }

    private:
        std::string m_Name;
    };

    inline std::vector<HashString> Keys(std::initializer_list<const char*> names)
    {
        std::vector<HashString> keys;
        for (const char* name : names)
            keys.emplace_back(name);
        return keys;
    }
} // namespace CommandTesting
