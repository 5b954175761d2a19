/*
 * Runs the game as a separate process with broken content or an unusable data folder and checks
 * its exit status and output. The first test prepares damaged copies of the content, lists them in
 * a table of cases and puts each case through the same checks. The other two need a state that a
 * table row cannot hold: a folder without write permission, and a first game that is still
 * running. In all three, the output must hold exactly one line starting with "zelvan: cannot
 * start: ", and the expected text is looked for in that line.
 */
#include "AppTestSupport.h"

using namespace AppTests;

// Headless, without a display or with --frames, a start that fails ends with status 1 and one line
// that names the file or the step; nothing after that line claims a start.
TEST(StartFailure, EndsTheRunWithOneLineNamingWhatFailed)
{
    // The local server stands in for the probe address and the backend through the environment
    // given to each run. It is declared first so that it lives until the last case has ended.
    Engine::Testing::LocalHttpServer probes([](httplib::Server& server) { DevServer::RegisterAllRoutes(server); });
    Engine::Testing::TemporaryFolder scratch;
    int folders = 0;
    // Each call gives a new path and creates nothing there: the first is f1, taken by the first
    // broken knight. The recursive copy creates the folder itself, and the plain-file case needs
    // the path to be free.
    const auto folder = [&] { return (scratch.Path() / ("f" + std::to_string(++folders))).string(); };
    // A copy of the shipped content with one file replaced (or, without a text, removed).
    const auto contentWithFile = [&](const std::string& file, const std::optional<std::string>& text)
    {
        const std::string copy = folder();
        std::filesystem::copy(ZELVAN_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
        // The stream is a temporary, so the file is flushed and closed at the end of that
        // statement, before the path is handed to a run.
        if (text.has_value())
            std::ofstream(copy + "/" + file, std::ios::trunc) << *text;
        else
            std::filesystem::remove(copy + "/" + file);
        return copy;
    };
    const auto contentWith = [&](const std::string& scene, const std::string& text)
    { return contentWithFile("scenes/" + scene + ".scene.json", text); };
    const std::string knightFile = "assets/cards/Knight.asset.json";
    const std::string knight = ReadText(std::string(ZELVAN_CONTENT_DIR) + "/" + knightFile);
    const auto knightWith = [&](const std::string& from, const std::string& to)
    {
        // ASSERT_NE cannot be used here, since it returns without a value and this lambda returns
        // a string. A text that is not in the shipped card is named in the failure, and the
        // replace then throws std::out_of_range because its position is npos.
        EXPECT_NE(knight.find(from), std::string::npos) << from;
        return contentWithFile(knightFile, std::string(knight).replace(knight.find(from), from.size(), to));
    };
    // Each variant changes a single spot, so the expected message can name the exact place. In a
    // line indented by two spaces, the second comma of "m_Id": 103,, is character 15, the column
    // that the case below expects.
    const std::string knightSyntax = knightWith("\"m_Id\": 103,", "\"m_Id\": 103,,");
    const std::string knightWrongType = knightWith("\"Health\": 30,", "\"Health\": \"thirty\",");
    const std::string knightNegative = knightWith("\"Health\": 30,", "\"Health\": -30,");
    const std::string knightMissing = contentWithFile(knightFile, std::nullopt);
    const auto knightCannotLoad = [&](const std::string& content) {
        return "The card 'assets/cards/Knight' of 'UnitCards' cannot be loaded: '" + content + "/" + knightFile + "': ";
    };
    const std::string startup = ReadText(std::string(ZELVAN_CONTENT_DIR) + "/scenes/Startup.scene.json");
    // The field is matched together with its trailing comma. Erasing both leaves valid JSON, so
    // the run gets past the parser and fails on the missing loading bar instead.
    const std::string barField = R"("m_LoadingBar": "#/LoadingCanvas/Bar:SceneLoadingBar",)";
    ASSERT_NE(startup.find(barField), std::string::npos);
    const std::string startupWithoutBar = std::string(startup).erase(startup.find(barField), barField.size());

    const std::string brokenBoot = contentWith("Boot", "{ \"name\": \"Boot\", \"objects\": [ {");
    const std::string brokenStartup = contentWith("Startup", "{ \"name\": \"Startup\",\n  \"objects\": [ ");
    const std::string noLoadingBar = contentWith("Startup", startupWithoutBar);
    const std::string brokenPlatform =
        contentWithFile("platform.json", "{ \"window\": { \"title\": \"Zelvan\" }\n  \"cloud\": ");
    const std::string plainFile = folder();
    std::ofstream(plainFile) << "not a folder";

    struct Case
    {
        const char* What;
        std::vector<std::string> Arguments;
        std::string Expected;
        // A text that must appear exactly once in the output (an error not repeated).
        std::string Once;
    };
    const std::string headless[] = {"--headless", "--frames", "3000"};
    // Puts the headless arguments in front of the case's own, unless the case is open-ended. With
    // --frames 3000 a run that starts after all comes to an end and fails its case instead of
    // going on.
    const auto run = [&](std::vector<std::string> arguments, bool open = false)
    {
        if (!open)
            arguments.insert(arguments.begin(), std::begin(headless), std::end(headless));
        return arguments;
    };
    const std::string content = ZELVAN_CONTENT_DIR;
    const std::vector<Case> cases = {
        // Open-ended and without a display: the same line and exit.
        {"no content folder",
         run({"--content", "/nonexistent", "--data-dir", folder()}, true),
         "zelvan: cannot start: the content folder '/nonexistent' has no scenes/Boot.scene.json",
         {}},
        {"a broken first scene",
         run({"--content", brokenBoot, "--data-dir", folder()}),
         brokenBoot + "/scenes/Boot.scene.json: not valid JSON: parse error at line 1, column",
         {}},
        {"a broken start-up scene", run({"--content", brokenStartup, "--data-dir", folder()}),
         "The start-up scene 'scenes/Startup' cannot be loaded", "parse error at line 2"},
        {"a start component without its loading bar",
         run({"--content", noLoadingBar, "--data-dir", folder()}),
         "The game context has no loading bar.",
         {}},
        // Not a setting that then looks missing (the cloud salt's length): the file and where it breaks.
        {"a broken platform file",
         run({"--content", brokenPlatform, "--data-dir", folder()}),
         brokenPlatform + "/platform.json: not valid JSON: parse error at line 2, column 9: syntax error",
         {}},
        // The cards load only when used; their files are read at the start.
        {"a unit card with a syntax error",
         run({"--content", knightSyntax, "--data-dir", folder()}),
         knightCannotLoad(knightSyntax) + "parse error at line 4, column 15: syntax error",
         {}},
        {"a unit card field of the wrong type",
         run({"--content", knightWrongType, "--data-dir", folder()}),
         knightCannotLoad(knightWrongType) + "m_CardLevelAttributes[0].Health: expected a number but found a string",
         {}},
        {"a unit card with a negative health",
         run({"--content", knightNegative, "--data-dir", folder()}),
         knightCannotLoad(knightNegative) +
             "the unit card 'Knight', field m_CardLevelAttributes[0].Health: -30 is out of range",
         {}},
        {"a unit card without its file",
         run({"--content", knightMissing, "--data-dir", folder()}),
         "The card 'assets/cards/Knight' of 'UnitCards' cannot be loaded: there is no data asset "
         "'assets/cards/Knight' (no file '" +
             knightMissing + "/" + knightFile + "')",
         {}},
        {"a file where the data folder should be",
         run({"--content", content, "--data-dir", plainFile}),
         "the data folder '" + plainFile + "' cannot be used: Not a directory",
         {}},
        {"a data folder that cannot be made",
         run({"--content", content, "--data-dir", "/proc/zelvan-data"}),
         "the data folder '/proc/zelvan-data' cannot be used",
         {}},
    };
    for (const Case& c : cases)
    {
        // The dummy video driver lets the open-ended case run on a machine without a display. The
        // other cases get the same environment.
        const Outcome outcome = RunToTheEnd(c.Arguments, {"SDL_VIDEODRIVER=dummy",
                                                          "ZELVAN_PROBE_URLS=" + probes.BaseUrl() + "/generate_204",
                                                          "ZELVAN_BACKEND_URL=" + probes.BaseUrl()});
        EXPECT_EQ(outcome.Status, 1) << c.What << "\n" << outcome.Seen;
        const auto lines = LinesStartingWith(outcome.Seen, "zelvan: cannot start: ");
        // Must be an ASSERT, because lines[0] is read next. A failure here ends the whole test, so
        // the cases after it are not run; c.What in the message tells which case it was.
        ASSERT_EQ(lines.size(), 1u) << c.What << "\n" << outcome.Seen;
        EXPECT_THAT(lines[0], ::testing::HasSubstr(c.Expected)) << c.What;
        // Nothing after the failure claims a start.
        const std::string after = outcome.Seen.substr(outcome.Seen.find(lines[0]) + lines[0].size());
        EXPECT_EQ(after.find("Started in"), std::string::npos) << c.What << "\n" << outcome.Seen;
        EXPECT_EQ(FramesRun(outcome.Seen), -1) << c.What << "\n" << outcome.Seen;
        EXPECT_EQ(outcome.Seen.find("Unobserved task exception"), std::string::npos) << c.What << "\n" << outcome.Seen;
        // Only the broken start-up scene sets this text. Its parse error is searched for in the
        // whole output, not just in the failure line, so a second report anywhere makes the count
        // 2.
        if (!c.Once.empty())
        {
            EXPECT_EQ(Occurrences(outcome.Seen, c.Once), 1u) << c.What << "\n" << outcome.Seen;
        }
    }
}

TEST(StartFailure, AReadOnlyDataFolderEndsTheRun)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder; the folder under /proc stands in for it above";
    QuietGame game;
    // Read and execute stay, so the folder can still be listed and entered; only writing is
    // refused.
    std::filesystem::permissions(game.Data.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::replace);
    const Outcome outcome = RunToTheEnd(game.Arguments({"--headless", "--frames", "3000"}));
    // Restored before the first check, because a failing ASSERT leaves the test at once, and files
    // in a folder can be deleted only while the folder is writable.
    std::filesystem::permissions(game.Data.Path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    EXPECT_EQ(outcome.Status, 1) << outcome.Seen;
    const auto lines = LinesStartingWith(outcome.Seen, "zelvan: cannot start: ");
    ASSERT_EQ(lines.size(), 1u) << outcome.Seen;
    EXPECT_THAT(lines[0], ::testing::HasSubstr("the data folder '" + game.Data.Path().string() + "' cannot be used"));
}

TEST(StartFailure, ADataFolderInUseByAnotherRunningGameEndsTheSecondRun)
{
    QuietGame game;
    // Started without a frame limit, so it is still running when the second game starts. Waiting
    // for its "Ctrl+C stops it." line makes sure that it is up before the second one tries the
    // same data folder.
    Child first = Spawn(game.Arguments({"--headless"}));
    std::string firstSeen;
    ASSERT_TRUE(ReadUntil(first, "Ctrl+C stops it.", firstSeen)) << firstSeen;

    const Outcome second = RunToTheEnd(game.Arguments({"--headless", "--frames", "3000"}));
    EXPECT_EQ(second.Status, 1) << second.Seen;
    const auto lines = LinesStartingWith(second.Seen, "zelvan: cannot start: ");
    ASSERT_EQ(lines.size(), 1u) << second.Seen;
    EXPECT_THAT(lines[0], ::testing::HasSubstr("the data folder '" + game.Data.Path().string() + "' cannot be used"));
    EXPECT_THAT(lines[0], ::testing::HasSubstr("in use by another process"));

    // The first game must end by this signal with status 0, which shows that the refused second
    // run did not bring it down. Its remaining output is read before the status is taken.
    ASSERT_EQ(kill(first.Pid, SIGTERM), 0);
    ReadAll(first, firstSeen);
    EXPECT_EQ(ExitStatus(first), 0) << "the first game runs on unharmed\n" << firstSeen;
}
