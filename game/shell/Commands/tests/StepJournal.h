/*
 * Turns a command processor's journal callbacks into a list of short strings that a test can
 * compare. Plan, run, fail and dispose events each append one line to Steps in the order the
 * processor reports them. The other callbacks are deliberately empty, so a close exception or a
 * category event leaves no line behind.
 */
#pragma once

#include "framework/Commands/Command.h"
#include "framework/Commands/ICommandEventJournal.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace CommandsTesting
{
    // What the processor planned, ran and took out, in order.
    class StepJournal final : public Korvel::Framework::Commands::ICommandEventJournal
    {
    public:
        // Ids start at 1 because the counter is raised before it is returned. The record methods
        // ignore the id, so two events of the same kind for one command give equal lines.
        int32_t GetUniqueEventId() override { return ++m_Next; }
        void Record_CommandProcessing(int32_t, Korvel::Framework::Commands::Command&) override {}
        void Record_CommandDisposed(int32_t, Korvel::Framework::Commands::Command& command) override
        {
            Steps.push_back("dispose " + Name(command));
        }
        void Record_CommandNotPlaned(int32_t, Korvel::Framework::Commands::Command&) override {}
        void Record_CommandPlaned(int32_t, Korvel::Framework::Commands::Command& command) override
        {
            Steps.push_back("plan " + Name(command));
        }
        void Record_CommandExecute(int32_t, Korvel::Framework::Commands::Command& command,
                                   const Korvel::HashString&) override
        {
            // For a command named A with priority 5 the line is "run A_P5"; the verb is what tells
            // a run from a plan.
            Steps.push_back("run " + Name(command));
        }
        void Record_CommandException(int32_t, Korvel::Framework::Commands::Command& command, const Korvel::HashString&,
                                     std::exception_ptr) override
        {
            Steps.push_back("fail " + Name(command));
        }
        void Record_CommandCloseException(int32_t, Korvel::Framework::Commands::Command&, std::exception_ptr) override
        {
        }
        void Record_CategoryProcessing(int32_t, const Korvel::HashString&) override {}
        void Record_CategoryFinished(int32_t, const Korvel::HashString&) override {}
        void Record_CommandExecutionFinished(int32_t, Korvel::Framework::Commands::Command&,
                                             const Korvel::HashString&) override
        {
        }

        std::vector<std::string> Steps;

    private:
        static std::string Name(Korvel::Framework::Commands::Command& command)
        {
            // The priority is part of the name, so a test also notices a command that runs at an
            // unexpected priority.
            return command.CmdName() + "_P" + std::to_string(command.Priority());
        }
        int32_t m_Next = 0;
    };
} // namespace CommandsTesting
