/*
 * Checks the command line at two levels: the parser is called directly with argument lists and a
 * default port, and the built server is run once to see what a user sees. The parser reports a
 * refusal through the Error text of its result, which stays empty on success.
 */
#include "tools/devserver/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

TEST(DevServerCommandLine, TakesThePortAndTheFolder)
{
    const auto line = DevServer::ParseCommandLine({"--port", "0", "--data-dir", "/tmp/d"}, 8787);
    EXPECT_TRUE(line.Error.empty()) << line.Error;
    // Port 0 is a real value and must not be mistaken for a missing one, which would give the
    // default 8787.
    EXPECT_EQ(line.Port, 0);
    EXPECT_EQ(line.DataDir, "/tmp/d");
    EXPECT_EQ(DevServer::ParseCommandLine({}, 8787).Port, 8787);
    EXPECT_TRUE(DevServer::ParseCommandLine({"--data-dir", "d", "-h"}, 8787).ShowHelp);
}

// Every refusal names what was wrong, and a value that looks like an option is never taken as one.
TEST(DevServerCommandLine, ARefusalNamesTheBadValue)
{
    // Named is a part the error must contain. 65536 is one above the highest port, and 80x begins
    // with a valid number, so the whole text has to be checked.
    const struct
    {
        std::vector<std::string> Arguments;
        std::string Named;
    } cases[] = {
        {{"--port", "abc"}, "'abc'"},
        {{"--port", "65536"}, "'65536'"},
        {{"--port", "80x"}, "'80x'"},
        {{"--port", ""}, "''"},
        {{"--port"}, "--port needs a value"},
        {{"--data-dir", "-x"}, "'-x'"},
        {{"--data-dir", "--port", "1"}, "'--port'"},
        {{"--port", "-1"}, "'-1'"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--verbose"}, "'--verbose'"},
    };
    for (const auto& c : cases)
    {
        const auto line = DevServer::ParseCommandLine(c.Arguments, 8787);
        EXPECT_NE(line.Error.find(c.Named), std::string::npos) << c.Arguments[0] << ": " << line.Error;
        EXPECT_FALSE(line.ShowHelp);
    }
}

TEST(DevServerCommandLine, TheServerPrintsTheReasonThenTheUsage)
{
    // The redirect sends standard error into the pipe, as popen captures standard output alone.
    const std::string command = std::string(DEVSERVER_BINARY) + " --port abc 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string seen;
    std::array<char, 512> buffer{};
    // Reads to the end before pclose; a long line arrives in pieces and is joined here.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        seen += buffer.data();
    const int status = pclose(pipe);
    EXPECT_NE(status, 0);
    const std::string first = seen.substr(0, seen.find('\n'));
    EXPECT_EQ(first, "zelvan-devserver: --port needs a number from 0 to 65535, not 'abc'") << seen;
    // The usage must start right after the newline that ends the first line.
    EXPECT_EQ(seen.find("usage: zelvan-devserver"), first.size() + 1) << seen;
}
