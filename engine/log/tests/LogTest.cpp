#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <thread>

TEST(Log, CaptureSeesNamedLoggersAndTheConsoleFromAnyThread)
{
    Engine::Log::ScopedCapture capture;
    Engine::Log::Get("CombatStateMachine")->warn("phase {} failed", "TurnStart");
    Engine::Console::Error("Missing settings child");
    std::thread worker([] { Engine::Log::Get("Prefs")->info("saved"); });
    worker.join();

    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"warning: phase TurnStart failed",
                                                         "error: Missing settings child", "info: saved"}));
    EXPECT_EQ(capture.Entries()[0].Logger, "CombatStateMachine");
    EXPECT_EQ(capture.Entries()[1].Logger, "Console");
    EXPECT_TRUE(capture.Contains("TurnStart"));
    EXPECT_EQ(capture.Count(spdlog::level::err), 1u);
    EXPECT_EQ(Engine::Log::Get("Prefs"), Engine::Log::Get("Prefs"));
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
        seen = outer.Messages();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"both", "outer only"}));
}
