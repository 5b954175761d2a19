/*
 * Drives the two progress classes with fixed steps and checks the values, completion and restarts
 * they give. Steps such as 0.5 and 0.125 are exact in binary, so the comparisons with 1 and 0
 * inside Update fall on predictable calls. A table covers single runs; the later tests cover the
 * callback, the setters and repeated sequences.
 */
#include "framework/Utilities/ProgressInTimeInterval.h"

#include <gtest/gtest.h>

#include <vector>

using Korvel::Framework::Core::Utilities::ProgressIntervalWithSequence;
using Korvel::Framework::Core::Utilities::ProgressInTimeInterval;

namespace
{
    struct Call
    {
        float Returned;
        bool Completed;
    };

    // Reads IsCompleted right after every Update, so that the flag's change can be pinned to one
    // call.
    std::vector<Call> Drive(ProgressInTimeInterval& progress, int calls, float speed, float deltaTime)
    {
        std::vector<Call> seen;
        for (int i = 0; i < calls; ++i)
        {
            const float t = progress.Update(speed, deltaTime);
            seen.push_back({t, progress.IsCompleted()});
        }
        return seen;
    }
} // namespace

TEST(ProgressInTimeIntervalTest, Examples)
{
    struct Case
    {
        const char* Name;
        int Times;
        float FirstDelay;
        float Delay;
        float Speed;
        float DeltaTime;
        std::vector<float> Returned;
        int CompletedFromCall; // 0: never
    };
    // In "one pass" the value goes 0.5, 1, 1.5, and the fourth call finds it above 1 and
    // completes. "first pause" would need a seventh call, so it stays incomplete in its five.
    const Case cases[] = {
        {"one pass", 1, 0.0f, 0.0f, 0.5f, 0.1f, {0.5f, 1.0f, 1.0f, 1.0f, 1.0f}, 4},
        {"first pause", 1, 1.0f, 0.0f, 0.5f, 0.25f, {0.0f, 0.0f, 0.0f, 0.5f, 1.0f}, 0},
        {"no passes", 0, 0.0f, 0.0f, 0.5f, 0.1f, {0.0f, 0.0f}, 1},
        // Two passes; the pass pause runs for two calls once the progress is past 1.
        {"two passes", 2, 0.0f, 0.25f, 0.5f, 0.125f, {0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f}, 9},
        {"endless", -1, 0.0f, 0.0f, 0.5f, 0.1f, {0.5f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 0.5f}, 0},
    };
    for (const auto& c : cases)
    {
        ProgressInTimeInterval progress;
        progress.SetSettings(c.Times, c.FirstDelay, c.Delay);
        const auto seen = Drive(progress, static_cast<int>(c.Returned.size()), c.Speed, c.DeltaTime);
        for (size_t i = 0; i < seen.size(); ++i)
        {
            EXPECT_FLOAT_EQ(seen[i].Returned, c.Returned[i]) << c.Name << ", call " << i + 1;
            // CompletedFromCall counts from 1, while i counts from 0.
            const bool completed = c.CompletedFromCall != 0 && static_cast<int>(i) + 1 >= c.CompletedFromCall;
            EXPECT_EQ(seen[i].Completed, completed) << c.Name << ", call " << i + 1;
        }
    }
}

TEST(ProgressInTimeIntervalTest, EndlessPassesCallBackAtEachRestart)
{
    ProgressInTimeInterval progress;
    progress.SetSettings(-1, 0.0f, 0.0f);
    int restarts = 0;
    progress._callBackCurrentTimeCompleted = [&restarts] { ++restarts; };
    Drive(progress, 30, 0.5f, 0.1f);
    // Restarts fall on calls 4, 7 and so on up to 28, which makes 9 in 30 calls.
    EXPECT_EQ(restarts, 9); // every third call from the fourth on
    EXPECT_FALSE(progress.IsCompleted());
}

TEST(ProgressInTimeIntervalTest, SettersAndState)
{
    ProgressInTimeInterval progress;
    progress.SetSettings(1, 2.0f, 0.0f);
    EXPECT_FALSE(progress.IsProgressing());
    progress.SetT(0.4f);
    EXPECT_TRUE(progress.IsProgressing());
    progress.SetT(1.5f);
    EXPECT_FLOAT_EQ(progress.GetT(), 1.0f);
    EXPECT_FALSE(progress.IsProgressing());

    progress.Reset(true);
    // Three quarters of the first pause already done: half a second of it is left.
    progress.SetFirstTimeProgress(0.75f);
    // Leaves 0.25 s of the pause, so the value holds at 0; the next call uses that up and adds
    // 0.5.
    EXPECT_FLOAT_EQ(progress.Update(0.5f, 0.25f), 0.0f);
    EXPECT_FLOAT_EQ(progress.Update(0.5f, 0.25f), 0.5f);
}

TEST(ProgressIntervalWithSequenceTest, RepeatsTheWholeSequenceAfterItsPause)
{
    ProgressIntervalWithSequence progress;
    // One pass a sequence, then two more sequences, each after a pause of 0.25 s.
    progress.SetSettings(1, 0.0f, 0.0f, 2, 0.25f);
    int sequencesStarted = 0;
    int pausedCalls = 0;
    float previous = 0.0f;
    for (int call = 0; call < 100 && !progress.IsCompleted(); ++call)
    {
        const float t = progress.Update(0.5f, 0.125f);
        // The call that ends a sequence pause returns 0, so each sequence shows as one step up
        // from 0, here at calls 1, 7 and 13.
        if (previous == 0.0f && t > 0.0f)
            ++sequencesStarted;
        // True whenever a sequence pause is still armed, so calls that advance a pass before the
        // last repeat count too.
        pausedCalls += progress.WaitingForSequenceDalay() ? 1 : 0;
        previous = t;
    }
    EXPECT_TRUE(progress.IsCompleted());
    EXPECT_FALSE(progress.WaitingForSequenceDalay());
    EXPECT_EQ(sequencesStarted, 3);
    EXPECT_GT(pausedCalls, 0);
}

TEST(ProgressIntervalWithSequenceTest, EndlessSequencesNeverComplete)
{
    ProgressIntervalWithSequence progress;
    progress.SetSettings(1, 0.0f, 0.0f, -1, 0.1f);
    for (int i = 0; i < 200; ++i)
        progress.Update(0.5f, 0.1f);
    // Five calls make a sequence here, four to complete and one for the pause, so 200 calls go
    // through 40.
    EXPECT_FALSE(progress.IsCompleted());
}
