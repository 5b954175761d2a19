/*
 * Tests logging from the caller's side: which lines a capture records, for how long, and that work
 * for dropped lines is never done. The captures read the same shared sink as all loggers, so each
 * test looks at real output. The last two tests count calls, because a needless formatting would
 * leave no trace in the captured text.
 */
#include "engine/log/Log.h"
#include "engine/log/LogConfig.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
    // Counts how often it is formatted.
    struct Counted
    {
        // A pointer, because the formatter gets a const value and still has to count.
        int* Formats;
    };
} // namespace

template <> struct fmt::formatter<Counted>
{
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(const Counted& value, fmt::format_context& context) const
    {
        // Counts first and prints the new count, so the first formatting gives 1.
        return fmt::format_to(context.out(), "{}", ++*value.Formats);
    }
};

TEST(Log, CaptureSeesNamedLoggersAndTheConsoleFromAnyThread)
{
    Engine::Log::ScopedCapture capture;
    Engine::Log::Get("Test.StateMachine").Warning("phase {} failed", "TurnStart");
    Engine::Console::Error("Missing settings child");
    std::thread worker([] { Engine::Log::Get("Test.Prefs").Info("saved"); });
    // Joined before the capture is read, so the worker's line is there and comes last.
    worker.join();

    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"warning: phase TurnStart failed",
                                                         "error: Missing settings child", "info: saved"}));
    EXPECT_EQ(capture.Entries()[0].Logger, "Test.StateMachine");
    EXPECT_EQ(capture.Entries()[1].Logger, "Engine.Console");
    EXPECT_TRUE(capture.Contains("TurnStart"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(Engine::Log::Get("Test.Prefs"), Engine::Log::Get("Test.Prefs"));
}

TEST(Log, CaptureStopsWhenItEnds)
{
    std::vector<std::string> seen;
    {
        Engine::Log::ScopedCapture outer;
        {
            Engine::Log::ScopedCapture inner;
            Engine::Console::Info("both");
            EXPECT_EQ(inner.Messages().size(), 1u);
        }
        Engine::Console::Info("outer only");
        // Copied out while the outer capture still lives, as its lines go with it.
        seen = outer.Messages();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"both", "outer only"}));
}

TEST(Log, ALoggerFormatsOnlyTheLinesItsLevelLetThrough)
{
    auto logger = Engine::Log::Get("Test.Formatting");
    Engine::LogConfig::Parse(R"({"loggers": {"Test.Formatting": "info"}})").Apply();
    int formats = 0;
    Engine::Log::ScopedCapture capture;
    // Below info, so ShouldLog stops it before the formatter runs. Were it formatted, the count
    // would reach 2 and the next line would not say 1.
    logger.Debug("{}", Counted{&formats});
    logger.Info("formatted {} time, {:>3}", Counted{&formats}, 7);
    // Formatting turns the doubled braces into "{}", and the result must not be formatted a second
    // time on its way to the sink.
    logger.Write(Engine::LogLevel::Warning, "{{}} is no placeholder");
    Engine::Logger().Error("a default handle writes nowhere");
    Engine::LogConfig::Reset();

    EXPECT_EQ(formats, 1);
    EXPECT_EQ(capture.Lines(),
              (std::vector<std::string>{"info: formatted 1 time,   7", "warning: {} is no placeholder"}));
    EXPECT_FALSE(Engine::Logger());
    EXPECT_EQ(Engine::Logger().Level(), Engine::LogLevel::Off);
}

TEST(Log, ALazyArgumentIsMadeOnlyForALineThatIsWritten)
{
    auto logger = Engine::Log::Get("Test.Lazy");
    Engine::LogConfig::Parse(R"({"loggers": {"Test.Lazy": "info"}})").Apply();
    int made = 0;
    auto cell = [&made]
    {
        ++made;
        return std::string("(3, 4)");
    };
    Engine::Log::ScopedCapture capture;
    // Lazy copies the callable, but the copy still refers to the same counter, so a call for this
    // dropped line would show.
    logger.Debug("moved to {}", Engine::Lazy(cell));
    // The options apply to the made values: "(3, 4)" has 6 characters and gets two spaces to fill
    // 8, and 7 becomes 007.
    logger.Info("moved to {:>8}|{:03}", Engine::Lazy(cell), Engine::Lazy([] { return 7; }));
    Engine::LogConfig::Reset();

    EXPECT_EQ(made, 1);
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"moved to   (3, 4)|007"}));
}
