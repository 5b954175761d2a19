/*
 * Steps a headless engine frame by frame and checks when the remote logger hands its collected
 * records to the fake backend, and what they carry. Time moves only through Frames(), so a batch
 * falls due on an exact frame. The tests then read the batches the fake has kept, either as short
 * "LEVEL message" strings or as the dumped data of a record.
 */
#include "game/Backend/GameBackendRemoteLogger.h"

#include "BackendTestContext.h"

#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Backend = Scripts::Runtime::Backend;
using ::testing::ElementsAre;

namespace
{
    class GameBackendRemoteLoggerTest : public ::testing::Test
    {
    protected:
        GameBackendRemoteLoggerTest() { m_Logger.Initialize(m_World.Context); }

        // The frames run with an update of the logger each, as the container does.
        void Frames(int count)
        {
            for (int frame = 0; frame < count; ++frame)
            {
                // The engine frame comes first, so the logger's update sees the time that frame
                // added.
                m_Runtime.RunFrames(1);
                m_Logger.OnUpdate();
            }
        }

        std::vector<std::vector<std::string>> Batches() const
        {
            std::vector<std::vector<std::string>> batches;
            for (const auto& batch : m_World.Backend.LogBatches)
            {
                batches.emplace_back();
                for (const Backend::LogItem& item : batch.Logs)
                    batches.back().push_back(item.Level + " " + item.Message);
            }
            return batches;
        }

        // At 0.25 a frame, four frames make the one second between batches.
        Engine::Testing::HeadlessRuntime m_Runtime{0.25};
        BackendTesting::BackendTestContext m_World;
        // Declared last, so the logger is destroyed before the fake services it was initialized
        // with.
        Backend::GameBackendRemoteLogger m_Logger{[] { return std::string("session-7"); }};
    };
} // namespace

TEST_F(GameBackendRemoteLoggerTest, RecordsGoOutTogetherOnceASecondInLoggingOrderWithTheSessionId)
{
    // Eight frames are two seconds without a record, so "first" is already due on the next frame.
    Frames(8);
    m_Logger.Log("first", nullptr);
    Frames(1);
    ASSERT_EQ(m_World.Backend.LogBatches.size(), 1u);
    EXPECT_EQ(m_World.Backend.LogBatches[0].Logs[0].Data.dump(), R"({"SessionId":"session-7"})");

    m_Logger.LogWarning("second", {{"command", "Chest"}});
    Frames(1);
    m_Logger.LogError("third", nullptr);
    // One frame before "third" and two after it make three since the last batch, still too few;
    // the fourth sends both records.
    Frames(2);
    EXPECT_EQ(m_World.Backend.LogBatches.size(), 1u);
    Frames(1);
    EXPECT_THAT(Batches(), ElementsAre(ElementsAre("INFO first"), ElementsAre("WARN second", "ERROR third")));
    // The record's own data keeps its place and the session id is appended; with null data, as
    // above, the id stands alone in a new object.
    EXPECT_EQ(m_World.Backend.LogBatches[1].Logs[0].Data.dump(), R"({"command":"Chest","SessionId":"session-7"})");
}

TEST_F(GameBackendRemoteLoggerTest, NothingIsSentWhileTheGameTimeStandsStill)
{
    Frames(8);
    m_Logger.Log("first", nullptr);
    Frames(1);
    Engine::Time::SetTimeScale(0);
    m_Logger.Log("held", nullptr);
    // Forty frames would be ten seconds at normal speed, but at scale 0 "held" stays queued.
    Frames(40);
    EXPECT_EQ(m_World.Backend.LogBatches.size(), 1u);
    Engine::Time::SetTimeScale(1);
    Frames(4);
    EXPECT_EQ(m_World.Backend.LogBatches.size(), 2u);
}
