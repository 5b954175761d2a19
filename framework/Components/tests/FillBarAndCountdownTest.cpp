/*
 * Tests a fill bar's label and fill, and a countdown timer's text, pausing and callback. Bar
 * animations advance with headless frames, while the timer reads a manual clock, so no test waits
 * in real time. The clock moves only through Advance, and a frame has to run afterwards before the
 * timer's label is read.
 */
#include "framework/Components/CountdownTimerScript.h"
#include "framework/Components/FillBar.h"
#include "framework/Components/TextAditionAnimationScript.h"

#include "framework/Testing/ManualClock.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::Components;

namespace
{
    using Korvel::Framework::Testing::ManualClock;

    class FillBarTest : public ::testing::Test
    {
    protected:
        FillBarTest()
        {
            auto* object = Engine::SceneObject::Create("Bar");
            object->AddComponent<Engine::UI::LayoutRect>();
            bar = object->AddComponent<FillBar<TextAditionAnimationScript>>();
            auto* label = Engine::SceneObject::Create("Label", object)->AddComponent<TextAditionAnimationScript>();
            label->CountLabel = label->Owner()->AddComponent<Engine::UI::Text>();
            bar->BarLabel = label;
            auto* fill = Engine::SceneObject::Create("Fill", object);
            fill->AddComponent<Engine::UI::LayoutRect>();
            bar->FillerImage = fill->AddComponent<Engine::UI::Image>();
        }

        std::string Label() const { return bar->BarLabel.Get()->CountLabel.Get()->GetText(); }
        Engine::UI::Image* Fill() const { return bar->FillerImage.Get(); }
        Engine::UI::LayoutRect* FillRect() const
        {
            // Gives null for any other transform; the fixture adds a LayoutRect to the fill
            // object, so the tests use the result directly.
            return dynamic_cast<Engine::UI::LayoutRect*>(Fill()->Owner()->GetTransform());
        }

        Engine::Testing::HeadlessRuntime runtime;
        FillBar<TextAditionAnimationScript>* bar = nullptr;
    };
} // namespace

TEST_F(FillBarTest, ClampedOrNotTheBarNeverOverfills)
{
    struct Case
    {
        bool clamp;
        int32_t value, max;
        const char* label;
        float fill;
    };
    // Clamping alters the number in the label, while the fill stays within 0 to 1 either way: 12
    // of 10 reads "10/10" or "12/10", both with a full bar. A maximum of 0 gives an empty bar, not
    // a division by zero.
    const Case cases[] = {
        {true, 12, 10, "10/10", 1.0f}, {false, 12, 10, "12/10", 1.0f}, {true, -3, 10, "0/10", 0.0f},
        {true, 5, 10, "5/10", 0.5f},   {true, 4, 0, "0/0", 0.0f},      {false, 4, 0, "4/0", 0.0f},
    };
    for (const Case& c : cases)
    {
        bar->ClampValueToMax = c.clamp;
        bar->SetFill(c.value, c.max, false, 0);
        EXPECT_EQ(Label(), c.label);
        EXPECT_FLOAT_EQ(Fill()->FillAmount(), c.fill) << c.label;
    }
}

TEST_F(FillBarTest, AnchorFillHidesAnEmptyBarAndStretchesNoLessThanItsBase)
{
    bar->AnchorFill = true;
    bar->AnchorBase = 0.1f;
    bar->SetFill(0, 10, false, 0);
    EXPECT_FALSE(Fill()->Owner()->ActiveSelf());

    // One of 20 is 0.05, below the base of 0.1, so the anchor stops at 0.1. The bar also has to
    // become active again after the zero before it.
    bar->SetFill(1, 20, false, 0);
    EXPECT_TRUE(Fill()->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(FillRect()->AnchorMax().x, 0.1f);

    // Now 15 of 20 is 0.75, above the base, so the true share is used. The change is animated, so
    // frames must run before the anchor is checked.
    bar->SetFill(15, 20, true, 14);
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(FillRect()->AnchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(FillRect()->AnchorMax().y, 1.0f);
    EXPECT_EQ(Label(), "15/20");
}

TEST_F(FillBarTest, OverriddenLabelSurvivesARunningAnimation)
{
    bar->SetFill(3, 10, true, 1);
    // Set while the animation is under way; the frames that follow give it the chance to write its
    // own text, which must not happen.
    bar->OwerideLabel("full soon");
    runtime.RunFrames(40);
    EXPECT_EQ(Label(), "full soon");
}

TEST(CountdownTimerTest, ShowsTheTimeLeftAndCallsBackOnce)
{
    Engine::Testing::HeadlessRuntime runtime;
    ManualClock clock;
    auto* object = Engine::SceneObject::Create("Countdown");
    auto* timer = object->AddComponent<CountdownTimerScript>();
    timer->Label = object->AddComponent<Engine::UI::Text>();
    timer->SetTimeService(&clock);
    int finished = 0;
    // The amounts add up, so 30 seconds and one minute make the "1m 30s" expected below.
    timer->AddSeconds(30)->AddMinutes(1)->AddCallback([&] { ++finished; });
    timer->TimerStart();

    runtime.RunFrames(1);
    EXPECT_EQ(timer->Label.Get()->GetText(), "1m 30s");
    // This leaves 59.5 s, shown as "59s": the fraction is dropped, not rounded.
    clock.Advance(30.5);
    runtime.RunFrames(1);
    EXPECT_EQ(timer->Label.Get()->GetText(), "59s");
    // Passes the end by half a second. Three frames run so that a callback repeated on each frame
    // would be counted.
    clock.Advance(60);
    runtime.RunFrames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timer->IsRunning());
    // Running out does not rewrite the label, so the last text shown remains.
    EXPECT_EQ(timer->Label.Get()->GetText(), "59s");

    timer->TimerStop();
    // 3700 s is 3600 + 60 + 40, and nothing of the first countdown may be left in it.
    timer->AddSeconds(3700);
    timer->TimerStart();
    runtime.RunFrames(1);
    EXPECT_EQ(timer->Label.Get()->GetText(), "1h 1m 40s");
}

TEST(CountdownTimerTest, ResumeContinuesFromTheLastPauseOnlyOnce)
{
    Engine::Testing::HeadlessRuntime runtime;
    ManualClock clock;
    auto* timer = Engine::SceneObject::Create("Countdown")->AddComponent<CountdownTimerScript>();
    timer->SetTimeService(&clock);
    timer->AddSeconds(100);
    timer->TimerStart();
    clock.Advance(40);
    timer->Pause();
    EXPECT_DOUBLE_EQ(timer->Remaining().TotalSeconds(), 60);
    // Time spent paused must not count, so the 60 s left before it are still left after it.
    clock.Advance(1000);
    timer->Resume();
    EXPECT_TRUE(timer->IsRunning());

    // The old pause no longer counts: a Resume while running, or a second one after the
    // run, does not bring back the 60 s left at that pause.
    clock.Advance(50);
    // 10 s remain here. Were this call to bring back the 60 s, 40 s would be left after the next
    // 20 and the timer would still be running.
    timer->Resume();
    clock.Advance(20);
    runtime.RunFrames(1);
    EXPECT_FALSE(timer->IsRunning()) << "60 s after the resume the countdown has run out";
    timer->Resume();
    EXPECT_FALSE(timer->IsRunning());
}
