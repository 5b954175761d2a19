/*
 * Checks two ways of animating a number in a text: counting towards a target one unit at a time,
 * and showing an addition that drifts away while the sum appears. Counter and Addition build the
 * objects, a test starts a change, and frames of fixed length make the moment of a step
 * predictable. Changes made without animation, or without a label to animate, are visible before a
 * frame runs.
 */
#include "framework/Components/CountingTextAnimation.h"
#include "framework/Components/TextAditionAnimationScript.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvel::Framework::Components;

namespace
{
    class NumberTextsTest : public ::testing::Test
    {
    protected:
        // The text is set before the component is added, so a starting number is already there to
        // be read.
        CountingTextAnimation* Counter(const std::string& shown)
        {
            auto* object = Engine::SceneObject::Create("Counter");
            object->AddComponent<Engine::UI::Text>()->SetText(shown);
            return object->AddComponent<CountingTextAnimation>();
        }

        // Without the second label the script's pointer stays empty, which is the case where the
        // count is set at once.
        TextAditionAnimationScript* Addition(bool withAdditionLabel = true)
        {
            auto* object = Engine::SceneObject::Create("Addition");
            auto* script = object->AddComponent<TextAditionAnimationScript>();
            script->CountLabel = Engine::SceneObject::Create("Count", object)->AddComponent<Engine::UI::Text>();
            if (withAdditionLabel)
                script->AdditionCountLabel =
                    Engine::SceneObject::Create("Added", object)->AddComponent<Engine::UI::Text>();
            return script;
        }

        static float Y(Engine::UI::Text* text) { return text->Owner()->GetTransform()->LocalPosition().y; }

        // Frames last 0.05 s unless a test sets another step, so four of them make 0.2 s.
        Engine::Testing::HeadlessRuntime runtime{0.05};
    };
} // namespace

TEST_F(NumberTextsTest, CountsOneUnitPerDueStepAndReportsWhatRemains)
{
    CountingTextAnimation* counter = Counter("10");
    std::vector<int32_t> remaining;
    // Five units in one second put the steps 0.2 s apart, the first one without delay.
    counter->WithAnimationTime(1)->WithDealay(0)->AddChangeCallback([&](int32_t left) { remaining.push_back(left); });
    counter->SetNewCount(15, true);
    EXPECT_TRUE(counter->Increase());

    // Steps are due at clock 0, 0.2, 0.4, 0.6 and 0.8; with 1/16 s frames the clock first
    // reaches them on frames 0, 4, 7, 10 and 13.
    runtime.SetFixedStep(1.0 / 16.0);
    std::vector<std::string> shown;
    // The last step falls on frame 13; the two frames after it show that the count stays at 15 and
    // reports nothing further.
    for (int frame = 0; frame < 16; ++frame)
    {
        runtime.RunFrames(1);
        shown.push_back(counter->GetText()->GetText());
    }
    // A step of 1/16 s is exact in binary, so the clock adds up without rounding: frame 6 is at
    // 0.375, short of 0.4, and frame 7 at 0.4375.
    const std::vector<std::string> expected{"11", "11", "11", "11", "12", "12", "12", "13",
                                            "13", "13", "14", "14", "14", "15", "15", "15"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(remaining, (std::vector<int32_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(counter->Difference(), 0);
}

TEST_F(NumberTextsTest, NeverTakesMoreThanOneStepPerFrame)
{
    CountingTextAnimation* counter = Counter("0");
    // Three steps fit into 0.01 s, so a single 0.05 s frame is past them all, yet two frames give
    // just 2.
    counter->WithAnimationTime(0.01f);
    counter->AddCount(3, true);
    runtime.RunFrames(2);
    EXPECT_EQ(counter->GetText()->GetText(), "2");
}

TEST_F(NumberTextsTest, SignedTextsAndLabelsThatAreNotNumbers)
{
    struct Case
    {
        const char* shown;
        bool withSign;
        int32_t add;
        const char* expected;
    };
    // With the sign on, zero gets a plus as well. A text that is not a number stays as it is and
    // is not counted up from 0.
    const Case cases[] = {
        {"+2", true, -3, "-1"}, {"-1", true, 3, "+2"},   {"4", false, 3, "7"},
        {"+0", true, 0, "0"},   {"abc", true, 5, "abc"},
    };
    for (const Case& c : cases)
    {
        CountingTextAnimation* counter = Counter(c.shown);
        counter->WithSign = c.withSign;
        counter->AddCount(c.add, false);
        EXPECT_EQ(counter->GetText()->GetText(), c.expected) << c.shown << " + " << c.add;
    }
}

TEST_F(NumberTextsTest, AnimatedCountToTheValueShownOrFromNoNumberDoesNothing)
{
    CountingTextAnimation* same = Counter("7");
    same->SetNewCount(7, true);
    EXPECT_FALSE(same->IsAnimating());

    CountingTextAnimation* word = Counter("many");
    word->SetNewCount(3, true);
    EXPECT_FALSE(word->IsAnimating());
    EXPECT_EQ(word->Count(), 0);
    // Setting without animation needs no starting number, so it replaces the word.
    word->SetNewCount(3, false);
    EXPECT_EQ(word->GetText()->GetText(), "3");
}

TEST_F(NumberTextsTest, AdditionShowsTheChangeAndEndsAtTheSum)
{
    struct Case
    {
        int32_t addition;
        const char* shown;
        float drift;
        const char* final;
    };
    // Only the sign of drift matters: it is multiplied with the label's height, and the product is
    // positive when both point the same way. A zero addition moves down like a negative one.
    const Case cases[] = {
        {5, "+ 5", 35, "105"},
        {0, "0", -35, "100"},
        {-20, "-20", -35, "80"},
    };
    for (const Case& c : cases)
    {
        TextAditionAnimationScript* script = Addition();
        Engine::UI::Text* added = script->AdditionCountLabel.Get();
        script->AnimateAddCount(100, c.addition);
        EXPECT_EQ(added->GetText(), c.shown);
        runtime.RunFrames(4); // 0.2 s
        EXPECT_EQ(script->CountLabel.Get()->GetText(), "") << "the count changes after the fade-in";
        EXPECT_GT(Y(added) * c.drift, 0.0f) << c.addition;
        runtime.RunFrames(3); // 0.35 s
        EXPECT_EQ(script->CountLabel.Get()->GetText(), c.final);
        runtime.RunFrames(18); // 1.25 s
        EXPECT_FLOAT_EQ(Y(added), 0.0f) << "back at its rest position";
        EXPECT_FLOAT_EQ(added->GetColor().a, 0.0f);
    }
}

TEST_F(NumberTextsTest, OverridenLabelIsNotOverwrittenAndNoAdditionLabelSetsAtOnce)
{
    TextAditionAnimationScript* script = Addition();
    script->AnimateAddCount(10, 5);
    script->SetOverriden(true);
    script->CountLabel.Get()->SetText("mine");
    // These 1.25 s run past the point where the count would be written, and the addition label
    // still fades out.
    runtime.RunFrames(25);
    EXPECT_EQ(script->CountLabel.Get()->GetText(), "mine");
    EXPECT_FLOAT_EQ(script->AdditionCountLabel.Get()->GetColor().a, 0.0f);

    TextAditionAnimationScript* bare = Addition(false);
    // The text overload shows the given text as it is; the 2 is not added to it.
    bare->AnimateAddCount("3/10", 2);
    EXPECT_EQ(bare->CountLabel.Get()->GetText(), "3/10");
}
