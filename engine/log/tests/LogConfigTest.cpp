/*
 * Tests the configuration at two depths. Some tests only parse a text and question the resulting
 * object, which touches no shared state; one applies a configuration and watches real loggers
 * change through a capture. The error cases compare a part of each message, so the wording in
 * LogConfig.cpp and here has to change together.
 */
#include "engine/log/LogConfig.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace
{
    class LogConfigTest : public ::testing::Test
    {
    protected:
        // The configuration in force belongs to the whole process, so it is cleared after each
        // test, also after one that failed, to keep levels from leaking into the next.
        void TearDown() override { Engine::LogConfig::Reset(); }
    };

    using Engine::LogLevel;
} // namespace

TEST_F(LogConfigTest, ParsesLevelsPatternAndAppenders)
{
    const auto config = Engine::LogConfig::Parse(R"({
        "pattern": "%l %v",
        "level": "info",
        "loggers": { "Korvel.Framework": "warning", "Korvel.Framework.Core.ConnectivityService": "debug",
                     "Noisy": "off" },
        "appenders": { "DebugConsole": [ "Korvel.Framework.Core" ] }
    })");
    EXPECT_EQ(config.Pattern, "%l %v");

    struct Case
    {
        const char* Logger;
        LogLevel Level;
    };
    const Case cases[] = {
        {"Korvel.Framework.Core.ConnectivityService", LogLevel::Debug}, // exact entry beats the prefix
        {"Korvel.Framework.Core.LocalPrefsStore", LogLevel::Warning},   // dotted prefix
        {"Korvel.Framework", LogLevel::Warning},
        {"Korvel.FrameworkExtra", LogLevel::Info}, // not a dotted prefix: the default
        {"Noisy", LogLevel::Off},
        {"Other", LogLevel::Info},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.LevelFor(c.Logger), c.Level) << c.Logger;

    EXPECT_TRUE(config.AppenderApplies("DebugConsole", "Korvel.Framework.Core.Log"));
    // "Korvel.Framework.Logging" shares only "Korvel.Framework" with the listed
    // "Korvel.Framework.Core", so it lies beside that prefix and not under it.
    EXPECT_FALSE(config.AppenderApplies("DebugConsole", "Korvel.Framework.Logging"));
    EXPECT_FALSE(config.AppenderApplies("Missing", "Korvel.Framework.Core.Log"));
}

TEST_F(LogConfigTest, EmptyConfigurationWritesEverything)
{
    const auto config = Engine::LogConfig::Parse("{}");
    EXPECT_EQ(config.LevelFor("Anything"), LogLevel::Trace);
    EXPECT_TRUE(config.Pattern.empty());
}

TEST_F(LogConfigTest, BadFilesGiveAClearError)
{
    struct Case
    {
        const char* Text;
        const char* Message;
    };
    // Each text has one mistake, caught at a different check. 1e999 is well-formed JSON but too
    // large for a double, so it covers the parser errors that aren't syntax errors.
    const Case cases[] = {
        {"{ \"level\": ", "not valid JSON"},
        {"{ \"level\": 1e999 }", "not valid JSON"},
        {"[]", "the top level must be an object"},
        {R"({"level": "loud"})", "\"level\" has an unknown level \"loud\""},
        {R"({"loggers": {"A": 3}})", "logger \"A\" must be a level name"},
        {R"({"loggers": []})", "\"loggers\" must be an object"},
        {R"({"pattern": 1})", "\"pattern\" must be a string"},
        {R"({"appenders": {"A": "B"}})", "appender \"A\" must list logger names"},
        {R"({"levels": {}})", "unknown member \"levels\""},
    };
    for (const auto& c : cases)
    {
        try
        {
            Engine::LogConfig::Parse(c.Text);
            ADD_FAILURE() << "no error for " << c.Text;
        }
        catch (const Engine::LogConfigError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Engine::LogConfig::Load("/nonexistent/logging.json"), Engine::LogConfigError);
}

TEST_F(LogConfigTest, LevelsReachLoggersCreatedBeforeAndAfterApply)
{
    // Created while no configuration is in force, hence Trace. The handle is kept across Apply and
    // Reset to show that both change the logger behind it.
    auto early = Engine::Log::Get("Test.Early");
    EXPECT_EQ(early.Level(), LogLevel::Trace);

    Engine::LogConfig::Parse(R"({"level": "error", "loggers": {"Test.Late": "debug"}})").Apply();
    EXPECT_EQ(early.Level(), LogLevel::Error);
    // First requested after Apply, so its level comes from the stored configuration and not from
    // Apply's walk over existing loggers.
    auto late = Engine::Log::Get("Test.Late");
    EXPECT_EQ(late.Level(), LogLevel::Debug);

    // Error keeps only the second line of the early logger, and debug drops only the trace line of
    // the late one. The debug line is captured although stderr starts at info, since the capture
    // has its own sink.
    Engine::Log::ScopedCapture capture;
    early.Warning("dropped");
    early.Error("kept");
    late.Debug("kept too");
    late.Trace("dropped too");
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"kept", "kept too"}));

    Engine::LogConfig::Reset();
    EXPECT_EQ(early.Level(), LogLevel::Trace);
    EXPECT_EQ(Engine::LogConfig::Current().LevelFor("Test.Late"), LogLevel::Trace);
}

TEST_F(LogConfigTest, TheShippedConfigurationLoads)
{
    // Load throws on any unknown member or level name, so a mistake of that kind in the real file
    // fails this test. The macro must be a string literal for the path to join up.
    const auto config = Engine::LogConfig::Load(ZELVAN_SOURCE_DIR "/content/logging.json");
    EXPECT_FALSE(config.Pattern.empty());
}
