/*
 * Tests the rich-text Log helper, the debug appender and the logging configuration by comparing
 * captured log lines with exact expected text. The DebugLog tests need no frame loop, while the
 * others run a headless runtime, because forwarded lines appear only after a frame has run. Log,
 * LoggingConfiguration and the streaming path hold state shared by the whole process, so the
 * fixtures reset it after each test.
 */
#include "VeyraDebugAppender.h"
#include "framework/Logging/Log.h"
#include "framework/Logging/LoggingConfiguration.h"

#include "engine/async/Awaiters.h"
#include "engine/log/Log.h"
#include "engine/log/LogConfig.h"
#include "engine/storage/DataPaths.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using Korvel::Framework::Core::Logging::Log;
using Korvel::Framework::Logging::LoggingConfiguration;
using Korvel::Framework::Logging::VeyraDebugAppender;

namespace Sample::Area
{
    // Serves both as a record to print and as the class whose full name becomes a logger name.
    struct Point
    {
        int X = 0;
        int Y = 0;
    };
} // namespace Sample::Area

// The field names given here are the ones the record cases expect in the output, X before Y.
template <> constexpr auto Engine::Reflect::Describe<Sample::Area::Point>()
{
    return Record<Sample::Area::Point>("Point").Field("X", &Sample::Area::Point::X).Field("Y", &Sample::Area::Point::Y);
}

namespace
{
    const std::string Blue = "info: <color=blue><b>Log: </b></color>";

    class DebugLog : public ::testing::Test
    {
    protected:
        // TheSwitchSilencesEverything leaves ENABLED false, so later tests rely on this reset to
        // get their output back.
        void TearDown() override { Log::Reset(); }
        Engine::Log::ScopedCapture capture;
    };
} // namespace

TEST_F(DebugLog, DebugPrintsListsAbsentValuesAndArguments)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Call;
        std::string Expected;
    };
    const Sample::Area::Point point{1, 2};
    const std::vector<std::string> abc{"a", "b", "c"};
    const std::vector<const char*> withNull{"a", nullptr};
    // Spacing is part of the contract. A list puts a space before each item, and several arguments
    // each get a space on both sides: "x" gives " x ", the list " a null" gives "  a null ",
    // together " x   a null ". A single plain value gets no spaces.
    const std::vector<Case> cases = {
        {"a list", [&] { Log::Debug(abc); }, Blue + " a b c"},
        {"an absent value", [] { Log::Debug(nullptr); }, Blue + "null"},
        {"a null pointer", [] { Log::Debug(static_cast<const Sample::Area::Point*>(nullptr)); }, Blue + "null"},
        {"two arguments", [] { Log::Debug(5, nullptr); }, Blue + " 5  null "},
        {"a list among arguments", [&] { Log::Debug("x", withNull); }, Blue + " x   a null "},
        {"a number", [] { Log::Debug(2.5); }, Blue + "2.5"},
        {"a truth value", [] { Log::Debug(true); }, Blue + "True"},
        {"a record's properties", [&] { Log::Print(point); }, Blue + "X = 1\nY = 2\n"},
        {"a pointer to a record", [&] { Log::Debug(&point); }, Blue + "X = 1\nY = 2\n"},
        {"an error", [] { Log::Error("broken"); }, "error: <color=red><b>Log: </b></color>broken"},
    };
    for (const auto& c : cases)
    {
        // One capture serves all cases, so it is emptied before each call; otherwise the
        // comparison would include earlier lines.
        capture.Clear();
        c.Call();
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{c.Expected}) << c.Name;
    }
    // Only the last case's entry is left at this point, and its logger name is the class's full
    // name with dots.
    EXPECT_EQ(capture.Entries().at(0).Logger, "Korvel.Framework.Core.Logging.Log");
}

TEST_F(DebugLog, TheSwitchSilencesEverything)
{
    Log::ENABLED = false;
    Log::Debug("a");
    Log::Debug(1, 2);
    Log::Print("b");
    Log::Error("c");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(DebugLog, HelpersForListsAndDictionaries)
{
    const std::vector<int> list{1, 2};
    const std::map<std::string, int> dictionary;
    // A typed null pointer: a pointer to a list counts as a list only when it points to one.
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(Log::IsList(list));
    EXPECT_TRUE(Log::IsList(&list));
    EXPECT_FALSE(Log::IsList(none));
    EXPECT_FALSE(Log::IsList(dictionary));
    EXPECT_TRUE(Log::IsDictionary(dictionary));
    EXPECT_FALSE(Log::IsDictionary(list));
    // No items give no text at all, not even the leading space that each item brings.
    EXPECT_EQ(Log::ArrayToString(std::vector<int>{}), "");
    EXPECT_EQ(Log::ArrayToString(std::vector<float>{1.5f, 2.0f}), " 1.5 2");
}

namespace
{
    // Work posted to the main thread runs once the runtime's task scheduler is there.
    void StartScheduler(Engine::Testing::HeadlessRuntime& runtime)
    {
        runtime.Await(Engine::NextFrame());
    }
} // namespace

// Passes the build flag explicitly, so both behaviours are tested whichever way the tests
// themselves are compiled.
TEST(VeyraDebugAppender, ForwardsToTheConsoleOnALaterFrameInDebugBuildsOnly)
{
    Engine::Testing::HeadlessRuntime runtime;
    StartScheduler(runtime);
    for (const bool debugBuild : {true, false})
    {
        auto appender = std::make_shared<VeyraDebugAppender>(debugBuild);
        spdlog::logger logger("Test.Appender", appender);
        Engine::Log::ScopedCapture capture;
        logger.warn("careful");
        logger.error("broken");
        logger.info("note");
        EXPECT_TRUE(capture.Lines().empty()); // never inside the logging call
        // One frame is enough to run all the posted writes, and they come out in logging order,
        // the warning as an info line.
        runtime.RunFrames(1);
        if (debugBuild)
            EXPECT_EQ(capture.Lines(),
                      (std::vector<std::string>{"info: [Test.Appender] careful", "error: [Test.Appender] broken",
                                                "info: [Test.Appender] note"}));
        else
            EXPECT_TRUE(capture.Lines().empty());
    }
}

namespace
{
    // Gives each test a temporary folder of its own as the streaming path, where Configure looks
    // for logging.json. A test that writes no file exercises the missing-file path.
    class LoggingConfigurationFile : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A writable array, because mkdtemp replaces the trailing X characters in place; the
            // folder name is read from it afterwards.
            char pattern[] = "/tmp/zelvan-logging-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            folder = pattern;
            Engine::Storage::DataPaths::SetStreaming(folder);
        }
        void TearDown() override
        {
            // Also drops the cached configuration path, so the next test picks up its own folder.
            LoggingConfiguration::Reset();
            Engine::Storage::DataPaths::Reset();
            std::filesystem::remove_all(folder);
        }
        void WriteConfig(const std::string& text) const { std::ofstream(folder + "/logging.json") << text; }

        Engine::Testing::HeadlessRuntime runtime;
        std::string folder;
    };
} // namespace

TEST_F(LoggingConfigurationFile, LoggersAreNamedAfterTheirClass)
{
    // The engine's type description and the standard type_info must lead to the same name, or one
    // class would end up with two loggers.
    EXPECT_EQ(LoggingConfiguration::LoggerName(Engine::TypeInfo::Of<Sample::Area::Point>()), "Sample.Area.Point");
    EXPECT_EQ(LoggingConfiguration::LoggerName(typeid(Sample::Area::Point)), "Sample.Area.Point");
    EXPECT_EQ(LoggingConfiguration::GetLogger<Sample::Area::Point>().Name(), "Sample.Area.Point");
    EXPECT_EQ(LoggingConfiguration::ConfigPath(), folder);
}

TEST_F(LoggingConfigurationFile, TheFileSetsLevelsAndAttachesTheDebugAppender)
{
    WriteConfig(R"({"level": "warning", "loggers": {"Sample.Area": "debug"},
                    "appenders": {"VeyraDebugAppender": ["Sample.Area"]}})");
    StartScheduler(runtime);
    // Both are taken before Configure, so the level checks further down show that applying the
    // file reaches loggers already handed out.
    auto early = LoggingConfiguration::GetLogger("Sample.Area.Early");
    auto other = LoggingConfiguration::GetLogger("Other");

    Engine::Log::ScopedCapture capture;
    LoggingConfiguration::Configure();
    LoggingConfiguration::Configure(); // only once
    ASSERT_EQ(capture.Lines().size(), 1u);
    // The expected suffix, like the forwarded line counted at the end, holds only when NDEBUG is
    // not defined.
    EXPECT_EQ(capture.Lines()[0], "info: Logging configuration: " + folder + "/logging.json (debug build)");

    auto late = LoggingConfiguration::GetLogger<Sample::Area::Point>();
    // The entry for "Sample.Area" covers the names beneath it, so Early and Point get debug, while
    // "Other" falls back to the file's general level, warning.
    EXPECT_EQ(early.Level(), Engine::LogLevel::Debug);
    EXPECT_EQ(late.Level(), Engine::LogLevel::Debug);
    EXPECT_EQ(other.Level(), Engine::LogLevel::Warning);

    capture.Clear();
    late.Error("broken");
    other.Error("not forwarded");
    runtime.RunFrames(1);
    const auto lines = capture.Lines();
    // Counts the bracketed form that the appender's layout produces, since the capture may hold
    // other lines too; exactly one means the appender was attached once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "error: [Sample.Area.Point] broken"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "error: [Other] not forwarded"), 0);
}

TEST_F(LoggingConfigurationFile, AMissingOrBadFileLeavesLoggingUnconfigured)
{
    struct Case
    {
        const char* Text;
        const char* Line;
    };
    // A null text stands for no file at all, the other case for a file that is not valid JSON.
    for (const auto& c : {Case{nullptr, "warning: Logging configuration "},
                          Case{"{ nope", "error: logging configuration: not valid JSON"}})
    {
        // Without this the second case would find logging already configured, and Configure would
        // return without a line.
        LoggingConfiguration::Reset();
        std::filesystem::remove(folder + "/logging.json");
        if (c.Text != nullptr)
            WriteConfig(c.Text);
        Engine::Log::ScopedCapture capture;
        LoggingConfiguration::Configure();
        // The first line announces the path, the second reports the problem; rfind from position 0
        // checks that it starts with the expected text.
        ASSERT_EQ(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Lines()[1].rfind(c.Line, 0), 0u) << capture.Lines()[1];
        // With no configuration applied, a logger stays at trace.
        EXPECT_EQ(LoggingConfiguration::GetLogger("Sample.Any").Level(), Engine::LogLevel::Trace);
    }
}
