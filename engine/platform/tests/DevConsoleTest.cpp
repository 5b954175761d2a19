/*
 * Tests a console that turns text lines into typed command calls, and an email composer that
 * records mails. The fixture registers three commands whose handlers append to a shared list, so a
 * test can compare a line with what it ran. A line that cannot be run makes Execute return false
 * and log the reason, whereas an exception from a handler passes through to the caller.
 */
#include "engine/platform/DevConsole.h"
#include "engine/log/Log.h"
#include "engine/platform/EmailComposer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Engine::Platform::DevConsole;

namespace
{
    class DevConsoleTest : public ::testing::Test
    {
    protected:
        DevConsoleTest()
        {
            DevConsole::Reset();
            // The template arguments fix how many words a command takes and how each is parsed;
            // int32_t is listed as "int".
            console.AddCommand<int32_t, int32_t>(
                "unit_card", "Command which adds x unit cards",
                [this](int32_t id, int32_t count)
                { calls.push_back("unit_card " + std::to_string(id) + " " + std::to_string(count)); });
            console.AddCommand<std::string>("add_offer", "Command to add offer",
                                            [this](std::string id) { calls.push_back("add_offer " + id); });
            console.AddCommand<>("debug", "Start debug overview", [this] { calls.push_back("debug"); });
        }
        // The handlers capture the fixture, so the reset happens while it still exists.
        ~DevConsoleTest() override { DevConsole::Reset(); }

        DevConsole& console = DevConsole::Current();
        std::vector<std::string> calls;
    };

    TEST_F(DevConsoleTest, LinesRunTheirCommandWithTypedArguments)
    {
        struct Case
        {
            std::string Line;
            bool Runs;
            std::vector<std::string> Calls;
            // A part of the expected log text; when empty, the log is not checked.
            std::string Logged;
        };
        // Words split at runs of spaces and tabs, so the second row yields -2 and +4 and is
        // recorded as "unit_card -2 4". Blank lines and # notes count as success but call nothing.
        // 99999999999 exceeds the int32_t maximum of 2147483647 and is refused instead of
        // wrapping.
        const std::vector<Case> cases = {
            {"unit_card 3 10", true, {"unit_card 3 10"}, ""},
            {"  unit_card\t-2  +4 ", true, {"unit_card -2 4"}, ""},
            {"add_offer starter_pack", true, {"add_offer starter_pack"}, ""},
            {"debug", true, {"debug"}, ""},
            {"", true, {}, ""},
            {"# a note", true, {}, ""},
            {"unit_card 3", false, {}, "Console command 'unit_card' takes 2 argument(s), got 1."},
            {"unit_card 3 many", false, {}, "Console command 'unit_card' argument 2 'many' is not an integer."},
            {"unit_card 3 99999999999", false, {}, "is not an integer"},
            {"debug now", false, {}, "takes 0 argument(s), got 1"},
            {"fly", false, {}, "Unknown console command 'fly'."},
        };
        for (const Case& c : cases)
        {
            // The rows share one fixture, so calls from the previous row must go; the log capture
            // is new for each row.
            calls.clear();
            Engine::Log::ScopedCapture log;
            EXPECT_EQ(console.Execute(c.Line), c.Runs) << c.Line;
            EXPECT_EQ(calls, c.Calls) << c.Line;
            if (!c.Logged.empty())
            {
                EXPECT_TRUE(log.Contains(c.Logged)) << c.Line;
            }
        }
    }

    TEST_F(DevConsoleTest, CommandsListTheirDescriptionAndArgumentTypes)
    {
        const auto commands = console.Commands();
        // An assertion, because the indexing below needs three entries, which come in the order of
        // registration.
        ASSERT_EQ(commands.size(), 3u);
        EXPECT_EQ(commands[0].Name, "unit_card");
        EXPECT_EQ(commands[0].Description, "Command which adds x unit cards");
        EXPECT_EQ(commands[0].Arguments, (std::vector<std::string>{"int", "int"}));
        EXPECT_EQ(commands[1].Arguments, (std::vector<std::string>{"string"}));
        EXPECT_TRUE(commands[2].Arguments.empty());

        console.RemoveCommand("debug");
        EXPECT_FALSE(console.HasCommand("debug"));
        EXPECT_FALSE(console.Execute("debug"));
        EXPECT_TRUE(calls.empty());
    }

    TEST_F(DevConsoleTest, ACommandsOwnErrorReachesTheCaller)
    {
        // Adding an existing name replaces its command, which is why the count below stays at
        // three.
        console.AddCommand<>("debug", "Start debug overview", [] { throw std::runtime_error("no screen"); });
        EXPECT_THROW(console.Execute("debug"), std::runtime_error);
        EXPECT_EQ(console.Commands().size(), 3u);
    }

    // Uses no fixture, so it resets the composer itself at both ends.
    TEST(EmailComposerTest, TheStandInKeepsTheMailAndLogsNoBody)
    {
        Engine::Platform::EmailComposer::Reset();
        Engine::Log::ScopedCapture log;
        Engine::Platform::EmailComposer::Compose("dev@example.com", "Command log", "secret body");
        const auto mails = Engine::Platform::EmailComposer::Composed();
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].Recipient, "dev@example.com");
        EXPECT_EQ(mails[0].Subject, "Command log");
        EXPECT_EQ(mails[0].Body, "secret body");
        // The log names the subject and recipient only.
        EXPECT_TRUE(log.Contains("'Command log' to dev@example.com"));
        EXPECT_FALSE(log.Contains("secret body"));
        Engine::Platform::EmailComposer::Reset();
    }
} // namespace
