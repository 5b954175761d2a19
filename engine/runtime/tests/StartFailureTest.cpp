/*
 * Checks how a failed start is reported and how an exit status leaves the frame loop. StartFailure
 * keeps its handler and first reason for the whole process, so the fixture resets it around each
 * test.
 */
#include "engine/runtime/StartFailure.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    class StartFailureTest : public ::testing::Test
    {
    protected:
        // Resetting on both sides keeps tests independent of their order. The one without a
        // handler relies on it, and the reset afterwards drops a handler that refers to a local of
        // the finished test.
        StartFailureTest() { Engine::StartFailure::Reset(); }
        ~StartFailureTest() override { Engine::StartFailure::Reset(); }
    };
} // namespace

TEST_F(StartFailureTest, TheFirstFailureGoesToTheHandlerOnceAndLaterOnesAreOnlyLogged)
{
    std::vector<std::string> handled;
    Engine::StartFailure::SetHandler([&](const std::string& reason) { handled.push_back(reason); });
    Engine::Log::ScopedCapture log;
    EXPECT_FALSE(Engine::StartFailure::Happened());

    Engine::StartFailure::Report("the content folder has no first scene");
    Engine::StartFailure::Report("something that followed from it");

    EXPECT_EQ(handled, std::vector<std::string>{"the content folder has no first scene"});
    EXPECT_TRUE(Engine::StartFailure::Happened());
    EXPECT_EQ(Engine::StartFailure::Reason(), "the content folder has no first scene");
    // Only the second report is logged: the handler took the first one, which also stays the
    // reason.
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"error: Also failed during the start: something that followed from it"});
}

TEST_F(StartFailureTest, WithoutAHandlerTheFailureIsLogged)
{
    Engine::Log::ScopedCapture log;
    Engine::StartFailure::Report("the data folder is a file");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"error: The game cannot start: the data folder is a file"});
}

TEST(RuntimeExitStatus, RunReturnsTheStatusSetBeforeTheQuit)
{
    Engine::RuntimeOptions options;
    options.VirtualClock = true;
    Engine::Runtime runtime(options);
    int frames = 0;
    runtime.AddPhaseHook(Engine::FramePhase::Update,
                         [&]
                         {
                             // The quit is requested during the third frame's Update, and Run()
                             // returns without starting a fourth.
                             if (++frames == 3)
                             {
                                 runtime.SetExitStatus(1);
                                 runtime.RequestQuit();
                             }
                         });
    EXPECT_EQ(runtime.Run(), 1);
    EXPECT_EQ(frames, 3);
}
