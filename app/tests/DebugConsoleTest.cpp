#include "AppTestSupport.h"

#include <fstream>

using namespace AppTests;

namespace
{
    Outcome RunWithConsoleLines(const Engine::Testing::TemporaryFolder& data, const std::string& baseUrl,
                                const std::string& lines)
    {
        const auto file = data.Path() / "console.txt";
        std::ofstream(file) << lines;
        return RunToTheEnd({"--headless", "--frames", "600", "--content", ZELVAN_CONTENT_DIR, "--data-dir",
                            data.Path().string(), "--console-file", file.string()},
                           {"ZELVAN_PROBE_URLS=" + baseUrl + "/generate_204", "ZELVAN_BACKEND_URL=" + baseUrl,
                            "ZELVAN_CLOUD_URL=" + baseUrl});
    }
} // namespace

// A debug build reads the console file's lines once the game has started, one a frame, through
// the developers' commands of the start-up scene; a line that names no command, or whose
// arguments do not fit, is answered in the log and the run goes on.
TEST(DebugConsole, TheConsoleFileRunsItsLinesOnceTheGameHasStarted)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder data;
    const Outcome run =
        RunWithConsoleLines(data, server.BaseUrl(), "gold 50\nfly away\nunit_card 1\n# a note\ndebug\nresources 10\n");
    ASSERT_EQ(run.Status, 0) << run.Seen;
    const size_t gold = run.Seen.find("Console command 'gold 50' ran.");
    const size_t unknown = run.Seen.find("Unknown console command 'fly'.");
    ASSERT_NE(gold, std::string::npos) << run.Seen;
    ASSERT_NE(unknown, std::string::npos) << run.Seen;
    EXPECT_LT(gold, unknown) << "in the file's order";
    EXPECT_NE(run.Seen.find("Console command 'unit_card' takes 2 argument(s), got 1."), std::string::npos) << run.Seen;
    EXPECT_NE(run.Seen.find("Console command 'debug' ran."), std::string::npos) << run.Seen;
    EXPECT_NE(run.Seen.find("Console command 'resources 10' ran."), std::string::npos) << run.Seen;
}

TEST(DebugConsole, AConsoleFileThatCannotBeReadStopsTheStart)
{
    Engine::Testing::TemporaryFolder data;
    const Outcome run = RunToTheEnd({"--headless", "--frames", "5", "--content", ZELVAN_CONTENT_DIR, "--data-dir",
                                     data.Path().string(), "--console-file", (data.Path() / "none.txt").string()});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Seen.find("--console-file '" + (data.Path() / "none.txt").string() + "' cannot be read."),
              std::string::npos)
        << run.Seen;
}

TEST(Options, TheConsoleFileNeedsAName)
{
    const auto parsed = Zelvan::ParseOptions({"--console-file", "lines.txt"});
    ASSERT_TRUE(parsed.Parsed) << parsed.Error;
    EXPECT_EQ(parsed.Parsed->ConsoleFile, "lines.txt");
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--console-file"}, {"--console-file", "--headless"}})
        EXPECT_FALSE(Zelvan::ParseOptions(bad).Parsed) << bad.size();
    EXPECT_NE(Zelvan::UsageText().find("--console-file FILE"), std::string::npos);
}
