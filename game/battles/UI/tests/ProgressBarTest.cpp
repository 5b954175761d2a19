/*
 * Drives a ProgressBar frame by frame on a headless runtime and checks its fill, percentage text,
 * head and finished mark together. The fixture builds the widget and wires its parts into the bar
 * by hand. The tests then call SetProgress for a jump or a timed growth, or AnimateProgress for a
 * growth that can be awaited. Growth advances as frames are run, so a test can look at the bar
 * before, during and after it.
 */
#include "game/UI/ProgressBar.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Scripts::UI::ProgressBar;

namespace
{
    // A bar 200 wide at x 50, with a head, a percentage text and a finished mark; frames of
    // 0.125 s so every growth step is exact.
    class ProgressBarTest : public ::testing::Test
    {
    protected:
        ProgressBarTest()
        {
            auto* root = Engine::SceneObject::Create("Widget");
            root->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({400, 40});
            auto* barObject = Engine::SceneObject::Create("Fill", root);
            auto* rect = barObject->AddComponent<Engine::UI::LayoutRect>();
            rect->SetSizeDelta({200, 20});
            rect->SetLocalPosition({50, 5, 0});
            auto* bar = barObject->AddComponent<Engine::UI::Image>();
            head = Engine::SceneObject::Create("Head", root);
            mark = Engine::SceneObject::Create("Done", root);
            auto* textObject = Engine::SceneObject::Create("Percent", root);
            text = textObject->AddComponent<Engine::UI::Text>();
            auto* helper = textObject->AddComponent<Scripts::UI::TextHelper>();
            progress = root->AddComponent<ProgressBar>();
            progress->m_Progress = bar;
            progress->m_ProgressText = helper;
            progress->m_Head = head;
            progress->m_FinishedMark = mark;
            // Half a second is four frames of 0.125 s, so the head is still up when a growth ends
            // and is gone after five more frames.
            progress->m_HeadKillDelay = 0.5f;
        }

        float Fill() const { return progress->m_Progress.Get()->FillAmount(); }

        // Frames until the growth is done.
        int FramesToGrow()
        {
            // The limit of 100 frames makes a growth that never finishes show up as a wrong count
            // instead of hanging the test.
            int frames = 0;
            while (!progress->PendingFill().Done && frames < 100)
            {
                runtime.RunFrames(1);
                ++frames;
            }
            return frames;
        }

        // As a member, the runtime is constructed before the constructor body creates its first
        // scene object, and it lasts until the test is over.
        Engine::Testing::HeadlessRuntime runtime{0.125};
        ProgressBar* progress = nullptr;
        Engine::SceneObject* head = nullptr;
        Engine::SceneObject* mark = nullptr;
        Engine::UI::Text* text = nullptr;
    };
} // namespace

TEST_F(ProgressBarTest, JumpsToClampedValuesWithTheirPercentage)
{
    struct Case
    {
        float Asked;
        float Fill;
        const char* Percent;
        bool Full;
    };
    // Values outside 0 to 1 are clamped. Halves round to the even number, so 12.5 gives 12% and
    // 37.5 gives 38%. The last value stays just under 1 in the fill but still counts as full for
    // the text and the mark.
    const Case cases[] = {{1.5f, 1, "100%", true},
                          {-0.2f, 0, "0%", false},
                          {0.125f, 0.125f, "12%", false},
                          {0.375f, 0.375f, "38%", false},
                          {0.9999999f, 0.9999999f, "100%", true}};
    for (const auto& c : cases)
    {
        progress->SetProgress(c.Asked, false, 1);
        EXPECT_FLOAT_EQ(Fill(), c.Fill) << c.Asked;
        EXPECT_EQ(text->GetText(), c.Percent) << c.Asked;
        EXPECT_EQ(mark->ActiveSelf(), c.Full) << c.Asked;
        EXPECT_FALSE(head->ActiveSelf());
    }
    // The head sits on the filled edge: 50 - 100 + 200 x 0.375.
    EXPECT_FLOAT_EQ(head->GetTransform()->LocalPosition().x, 25.0f + 200.0f * (0.9999999f - 0.375f));
}

TEST_F(ProgressBarTest, GrowsAtTheSameRateFromEmptyAndFromPartWay)
{
    runtime.RunFrames(1);
    progress->SetProgress(0.5f, true, 2.0f);
    EXPECT_TRUE(head->ActiveSelf());
    const int fromEmpty = FramesToGrow();
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_EQ(text->GetText(), "50%");
    // Half of the 200 wide bar is filled: 50 - 100 + 200 x 0.5 = 50.
    EXPECT_FLOAT_EQ(head->GetTransform()->LocalPosition().x, 50.0f);
    EXPECT_TRUE(head->ActiveSelf()) << "the head stays for its delay";
    runtime.RunFrames(5);
    EXPECT_FALSE(head->ActiveSelf());

    progress->SetProgress(0.25f, false, 1);
    // The time given is that of a growth from empty, so the rate is 0.5 / 2 s = 0.25 a second. The
    // quarter still missing here takes one second.
    progress->SetProgress(0.5f, true, 2.0f);
    const int fromQuarter = FramesToGrow();
    // Two seconds from empty, one from a quarter (16 and 8 frames of 0.125 s, the first
    // step being taken when the growth starts).
    EXPECT_EQ(fromEmpty, 16);
    EXPECT_EQ(fromQuarter, 8);
}

TEST_F(ProgressBarTest, LowerValueOrSecondCallOrNoTimeApplyAtOnce)
{
    runtime.RunFrames(1);
    progress->SetProgress(0.8f, false, 1);
    progress->SetProgress(0.3f, true, 2.0f);
    EXPECT_FLOAT_EQ(Fill(), 0.3f) << "the growth only rises";
    EXPECT_TRUE(progress->PendingFill().Done);

    // Two frames of this two-second growth leave it far from 0.9, so the next call arrives while
    // it is still pending.
    progress->SetProgress(0.9f, true, 2.0f);
    runtime.RunFrames(2);
    progress->SetProgress(0.95f, true, 0.0f);
    EXPECT_FLOAT_EQ(Fill(), 0.95f) << "a growth over no time applies at once";
    EXPECT_EQ(text->GetText(), "95%");
    // Twenty frames are 2.5 s, longer than the first growth would have lasted, so one still
    // running would have moved the fill off 0.95.
    runtime.RunFrames(20);
    EXPECT_FLOAT_EQ(Fill(), 0.95f) << "the first growth was ended at its target and stopped";
}

TEST_F(ProgressBarTest, AwaitableGrowthCompletesOnTheTargetAndNoTimeSetsItAtOnce)
{
    runtime.RunFrames(1);
    progress->SetProgress(0, false, 1);
    auto growth = progress->AnimateProgress(2.0f, 1.0f);
    EXPECT_FALSE(growth.IsCompleted());
    runtime.Await(growth);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_TRUE(mark->ActiveSelf());

    // The bar is full at this point, so this also lowers it, and the task is complete on return
    // without a frame being run.
    auto instant = progress->AnimateProgress(0.4f, 0.0f);
    EXPECT_TRUE(instant.IsCompleted());
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(text->GetText(), "40%");
}
