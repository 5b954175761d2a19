/*
 * Tests how numbers are written into a text label, both directly and as counts that run over time,
 * and then a floating label that shows a gain or a loss. The fixture puts the label and its helper
 * on one scene object and advances time by running frames by hand. Expected texts in the middle of
 * a count follow from the number of frames run, so they depend on the fixture's frame length.
 */
#include "game/UI/TextHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Scripts::UI::TextHelper;

namespace
{
    class TextHelperTest : public ::testing::Test
    {
    protected:
        TextHelperTest()
        {
            auto* object = Engine::SceneObject::Create("Counter");
            label = object->AddComponent<Engine::UI::Text>();
            helper = object->AddComponent<TextHelper>();
        }

        // One frame is 0.1 s, so ten frames make a second. Being a member, the runtime exists
        // before the constructor body creates scene objects.
        Engine::Testing::HeadlessRuntime runtime{0.1};
        Engine::UI::Text* label = nullptr;
        TextHelper* helper = nullptr;
    };
} // namespace

TEST_F(TextHelperTest, WritesWholeNumbersGroupedWithPrefixAndClearsZero)
{
    helper->SetPrefix("x");
    helper->SetNumber(987654);
    EXPECT_EQ(label->GetText(), "x987,654");
    // Zero is cleared by default, and the prefix goes with it, so the label is empty and does not
    // show a lone x.
    helper->SetNumber(0);
    EXPECT_EQ(label->GetText(), "");
    helper->_clearZero = false;
    helper->SetNumber(0);
    EXPECT_EQ(label->GetText(), "x0");
    helper->SetSuffix(" gold");
    EXPECT_EQ(label->GetText(), "x0") << "a new suffix waits for the next write";
    // Nine billion does not fit in 32 bits, so this also shows that the number is kept in 64 bits
    // on its way to the label.
    helper->SetNumber(9'000'000'000LL);
    EXPECT_EQ(label->GetText(), "x9,000,000,000 gold");
}

TEST_F(TextHelperTest, RoundsDecimalsHalfToEvenShowingAtMostThree)
{
    struct Case
    {
        float Number;
        int Precision;
        const char* Shown;
    };
    // 2.5, 3.5 and 1.25 are exact in binary and therefore true ties, which go to the even digit:
    // 2, 4 and 1.2. Precision is an upper limit: 1.5 gets no trailing zeros, and five digits are
    // cut to three.
    const Case cases[] = {{2.5f, 0, "2"}, {3.5f, 0, "4"}, {1.25f, 1, "1.2"}, {1.5f, 3, "1.5"}, {0.12345f, 5, "0.123"}};
    for (const auto& c : cases)
    {
        helper->SetText(c.Number, c.Precision);
        EXPECT_EQ(label->GetText(), c.Shown) << c.Number << " with " << c.Precision;
    }
}

TEST_F(TextHelperTest, CountingToTheShownNumberFinishesAtOnce)
{
    helper->SetNumber(40);
    int finished = 0;
    int ticks = 0;
    // The target is already on the label, so the finish callback must run inside this call, before
    // any frame, and no tick is sent.
    helper->SetNumberWithAnimation(
        40, 2.0f, 0, [&](int64_t) { ++ticks; }, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    // Three seconds, longer than the 2 s asked for, so a count that had been started anyway would
    // finish a second time in here.
    runtime.RunFrames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(label->GetText(), "40");
}

TEST_F(TextHelperTest, CountsAtRealTimeSpeedAndEndsOnTheNumber)
{
    Engine::Time::SetTimeScale(2.0f);
    helper->SetNumber(0);
    std::vector<int64_t> ticks;
    int finished = 0;
    helper->SetNumberWithAnimation(
        1000, 1.0f, 0, [&](int64_t value) { ticks.push_back(value); }, [&] { ++finished; });
    // Five frames are 0.5 s of real time and the count is linear, hence 500 of 1000. If it
    // followed the doubled game time, it would already be finished.
    runtime.RunFrames(5);
    EXPECT_EQ(finished, 0) << "half of a real second at twice the game speed";
    EXPECT_EQ(label->GetText(), "500");
    runtime.RunFrames(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->GetText(), "1,000");
    EXPECT_EQ(helper->CurrentNumber(), 1000);
    EXPECT_EQ(ticks.back(), 1000);

    // A new count kills the running one without its callbacks.
    int killedFinished = 0;
    // An empty tick callback is allowed. This count gets only 0.2 s of its second before it is
    // replaced.
    helper->SetNumberWithAnimation(2000, 1.0f, 0, {}, [&] { ++killedFinished; });
    runtime.RunFrames(2);
    // With no duration the target is written at once, and being zero it clears the label. The 20
    // frames after it run well past the point where the replaced count would have ended.
    helper->SetNumberWithAnimation(0, 0.0f);
    runtime.RunFrames(20);
    EXPECT_EQ(killedFinished, 0);
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(TextHelperTest, ThrottledCountWritesAtMostOncePerPeriodAndAlwaysAtTheEnd)
{
    helper->m_OverrideDurationUpdate = true;
    helper->m_UpdateDuration = 0.25f;
    helper->SetNumber(0);
    std::vector<std::string> written;
    helper->SetNumberWithAnimation(10, 1.0f);
    // Going frame by frame catches each change of text. The 0.25 s period is first reached at 0.3
    // s and starts again from that write, so the next falls at 0.6 s, not 0.5 s.
    for (int frame = 0; frame < 10; ++frame)
    {
        runtime.RunFrames(1);
        if (written.empty() || written.back() != label->GetText())
            written.push_back(label->GetText());
    }
    // Frames of 0.1 s: a write at 0.3, 0.6 and 0.9 s, and the last one at the end.
    EXPECT_EQ(written, (std::vector<std::string>{"", "3", "6", "9", "10"}));
}

TEST_F(TextHelperTest, CountsFloatsWithTheirDecimals)
{
    std::string atHalf;
    int finished = 0;
    helper->SetNumberWithAnimationFloat(0.0f, 1.0f, 2, 1.0f, 0, {}, [&] { ++finished; });
    runtime.RunFrames(5);
    atHalf = label->GetText();
    runtime.RunFrames(5);
    EXPECT_EQ(atHalf, "0.5");
    EXPECT_EQ(label->GetText(), "1");
    EXPECT_EQ(finished, 1);
    // Without a duration the end value is written immediately, and 2.5 with no decimals becomes 2
    // by the same rounding to even.
    helper->SetNumberWithAnimationFloat(0.0f, 2.5f, 0, 0.0f, 0);
    EXPECT_EQ(label->GetText(), "2");
}

#include "game/UI/AddSubstractAnimationTMP.h"

TEST_F(TextHelperTest, AFloatingChangeRisesShowsAndWritesTheNewValueOnTheWay)
{
    auto* object = Engine::SceneObject::Create("Gold");
    auto* own = object->AddComponent<Engine::UI::Text>();
    // Text and colour are set before the component is added, because its floating copy takes over
    // the colour with alpha 0 and so starts out invisible.
    own->SetText("10");
    own->SetColor({1, 0.8f, 0, 1});
    auto* change = object->AddComponent<Scripts::UI::AddSubstractAnimationTMP>();
    EXPECT_EQ(change->text(), "10");
    Engine::UI::Text* floating = change->animationLabel.Get();
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->Owner()->Name(), "AditionLabel");
    EXPECT_FLOAT_EQ(floating->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(floating->GetColor().g, 0.8f);

    change->AnimateAdd("5", "15", 30);
    EXPECT_EQ(floating->GetText(), "+ 5");
    // After 0.2 s the old value is still shown; after 0.4 s the new one is. At 1.2 s the copy is
    // back at its starting height and invisible, ready to be used again.
    runtime.RunFrames(2);
    EXPECT_EQ(change->text(), "10");
    runtime.RunFrames(2);
    EXPECT_EQ(change->text(), "15") << "written once the copy has faded in";
    EXPECT_GT(floating->Owner()->GetTransform()->LocalPosition().y, 0.0f);
    runtime.RunFrames(8);
    EXPECT_FLOAT_EQ(floating->Owner()->GetTransform()->LocalPosition().y, 0.0f) << "back in place at the end";
    EXPECT_FLOAT_EQ(floating->GetColor().a, 0.0f);

    // The same copy is reused for a loss and moves down instead of up, so its height is negative
    // halfway through.
    change->AnimateSubstract("3", "12", 30);
    EXPECT_EQ(floating->GetText(), "- 3");
    runtime.RunFrames(5);
    EXPECT_LT(floating->Owner()->GetTransform()->LocalPosition().y, 0.0f);
}
