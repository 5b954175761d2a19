/*
 * Tests the panel that plays reward effects one after another, and the parts such effects are
 * built from: a counting number, a fill bar, a floating text change and an awaiter for tweens.
 * Time moves when a test runs frames, so each timed check is placed by counting them. The panel
 * tests use simple timed effects that write their names to a list in the fixture, which shows what
 * has started and in which order. The other tests build the component they need directly, some
 * with a coarser step.
 */
#include "game/RewardScreens/Details/RewardDetailEffects.h"
#include "game/RewardScreens/Details/ChangeTextValueEffect.h"
#include "game/RewardScreens/Details/FillBarEffect.h"
#include "game/RewardScreens/Details/ScrollingNumberValueEffect.h"
#include "game/RewardScreens/Details/TweenAwaiter.h"

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Scripts::Runtime::Rewards::Details;

namespace
{
    // Plays for its AnimationTime of game time, whatever the token says.
    class TimedEffect final : public Engine::Behaviour<TimedEffect, RewardDetailEffectBase>
    {
    public:
        bool CanSkip = true;
        // Borrowed from the fixture and used without a null check, so it has to be set before
        // Play. Panel does that.
        std::vector<std::string>* Started = nullptr;

        bool Skipable() const override { return CanSkip; }
        void Setup(const std::shared_ptr<IRewardAmount>&, Scripts::Runtime::Rewards::Views::RewardPrefab*) override {}
        Engine::Task<> Play(Engine::CancellationToken) override
        {
            // The name goes in before the wait, so an effect counts as started even when the run
            // is cancelled while it plays.
            Started->push_back(Owner()->Name());
            Engine::Task<> wait = Engine::Delay(AnimationTime);
            co_await wait;
        }
    };

    class RewardDetailEffectsTest : public ::testing::Test
    {
    protected:
        // Builds a panel with children Effect0, Effect1 and so on, each lasting the given seconds.
        // They are added in index order, so Effect0 plays first.
        RewardDetailEffects* Panel(int effects, float seconds)
        {
            auto* panel = Engine::SceneObject::Create("Panel")->AddComponent<RewardDetailEffects>();
            for (int index = 0; index < effects; ++index)
            {
                auto* effect = Engine::SceneObject::Create("Effect" + std::to_string(index), panel->Owner())
                                   ->AddComponent<TimedEffect>();
                effect->AnimationTime = seconds;
                effect->Started = &started;
                panel->RewardEffects.emplace_back(effect);
            }
            return panel;
        }

        // Frames of 0.25 s until the task ends.
        int FramesUntil(const Engine::Task<>& task)
        {
            int frames = 0;
            // The limit of 100 frames keeps a task that does not end from hanging the test.
            while (!task.IsCompleted() && frames < 100)
            {
                runtime.RunFrames(1);
                ++frames;
            }
            return frames;
        }

        // Tests that need another step than 0.05 s call SetFixedStep before they start to count.
        Engine::Testing::HeadlessRuntime runtime{0.05};
        std::vector<std::string> started;
    };
} // namespace

// The run takes 45 frames of 0.05 s. After 42 (2.1 s) the third effect, begun at 1.5 s, is over,
// but its pause still holds Finished back. After 48 (2.4 s) the run has ended.
TEST_F(RewardDetailEffectsTest, ARunPlaysEveryEffectWithAPauseAfterEach)
{
    RewardDetailEffects* panel = Panel(3, 0.25f);
    panel->DelayBetweenEffects = 0.5f;
    panel->Setup(nullptr, nullptr);
    panel->Play();
    // 3 x 0.25 s of effects and 3 x 0.5 s of pauses: 2.25 s.
    runtime.RunFrames(42);
    EXPECT_EQ(started.size(), 3u);
    EXPECT_FALSE(panel->Finished);
    runtime.RunFrames(6);
    EXPECT_TRUE(panel->Finished);
    EXPECT_FALSE(panel->Running());
}

// The cancel comes after 0.1 s, but the effect ignores its token and lasts until 0.5 s, so
// Finished is still false right after it. By frame 14 (0.7 s) the run is over, though effect and
// pause together would take 1 s, so the pause is cut short too and Effect1 does not start.
TEST_F(RewardDetailEffectsTest, ACancelInTheFirstEffectEndsTheRunQuietlyWhenItReturns)
{
    RewardDetailEffects* panel = Panel(3, 0.5f);
    panel->DelayBetweenEffects = 0.5f;
    panel->Setup(nullptr, nullptr);
    panel->Play();
    runtime.RunFrames(2);
    panel->Cancel();
    EXPECT_FALSE(panel->Finished);
    runtime.RunFrames(12);
    EXPECT_TRUE(panel->Finished);
    EXPECT_EQ(started, std::vector<std::string>{"Effect0"});
}

TEST_F(RewardDetailEffectsTest, OneEffectThatMayNotBeSkippedHoldsThePanel)
{
    RewardDetailEffects* panel = Panel(2, 0.1f);
    EXPECT_TRUE(panel->Skipable());
    // The list holds the base type. The cast is right because Panel adds nothing but TimedEffect.
    static_cast<TimedEffect*>(panel->RewardEffects[1].Get())->CanSkip = false;
    EXPECT_FALSE(panel->Skipable());
}

// Counting starts at 10. A change of 2 takes 2 frames of 0.25 s, or 0.5 s, and a change of 3 takes
// 4 frames, or 1 s.
TEST_F(RewardDetailEffectsTest, ASmallChangeCountsInHalfTheTime)
{
    runtime.SetFixedStep(0.25);
    struct Case
    {
        float Target;
        int Frames;
    };
    for (const Case& count : {Case{12, 2}, Case{13, 4}})
    {
        auto* number = Engine::SceneObject::Create("Number")->AddComponent<ScrollingNumberValueEffect>();
        number->SetValue(10);
        const Engine::Task<> task = number->AnimateScrollValueAsync(count.Target);
        EXPECT_EQ(FramesUntil(task), count.Frames) << count.Target;
        EXPECT_EQ(number->Value(), count.Target);
    }
}

// Counting from 0 to 100 takes 4 frames of 0.25 s. The first three show 25, 50 and 75 and report
// an increase of 25 each. The last one sets the value to 100 without touching the label or
// OnChanged, so code that needs the final text has to write it after the task ends.
TEST_F(RewardDetailEffectsTest, TheLabelKeepsTheLastFrameBeforeTheEnd)
{
    runtime.SetFixedStep(0.25);
    auto* number = Engine::SceneObject::Create("Number")->AddComponent<ScrollingNumberValueEffect>();
    number->Label = Engine::SceneObject::Create("Label", number->Owner())->AddComponent<Engine::UI::Text>();
    std::vector<float> increases;
    number->OnChanged.Add([&](float increase) { increases.push_back(increase); });
    number->SetValue(0);
    const Engine::Task<> task =
        number->AnimateScrollValueAsync(100, [](float value) { return std::to_string(static_cast<int>(value)); });
    FramesUntil(task);
    EXPECT_EQ(number->Label->GetText(), "75");
    EXPECT_EQ(number->Value(), 100.0f);
    EXPECT_EQ(increases, (std::vector<float>{25, 25, 25}));
}

// 1 / 20 is 0.05, below the base of 0.1, so the anchor stops at 0.1. 3 / 4 is above the base and
// is used as it is.
TEST_F(RewardDetailEffectsTest, AnAnchoredFillNeverLooksSmallerThanItsBase)
{
    auto* bar = Engine::SceneObject::Create("Bar")->AddComponent<FillBarEffect>();
    auto* filler = Engine::SceneObject::Create("Filler", bar->Owner())->AddComponent<Engine::UI::LayoutRect>();
    bar->Method = FillMethod::Anchor;
    bar->FillerTransform = filler;
    bar->AnchorBase = 0.1f;
    bar->SetValue(1, 20);
    EXPECT_FLOAT_EQ(filler->AnchorMax().x, 0.1f);
    bar->SetValue(3, 4);
    EXPECT_FLOAT_EQ(filler->AnchorMax().x, 0.75f);

    bar->AnimationTime = 0.5f;
    runtime.SetFixedStep(0.25);
    // The fill goes from 0.75 down to 1 / 4, so the animation has to work for a shrinking bar as
    // well.
    FramesUntil(bar->AnimateChangeAsync(1, 4));
    EXPECT_FLOAT_EQ(bar->CurrentFill(), 0.25f);
}

// At 0.1 s a frame, the added text is opaque after 0.3 s, has drifted 35 after 1 s and is back at
// 0 by 1.2 s, when the task has ended and the main text is what the callback returned.
TEST_F(RewardDetailEffectsTest, TheFloatingChangeDriftsFadesInAndComesBack)
{
    runtime.SetFixedStep(0.1);
    auto* effect = Engine::SceneObject::Create("Change")->AddComponent<ChangeTextValueEffect>();
    effect->Label = Engine::SceneObject::Create("Label", effect->Owner())->AddComponent<Engine::UI::Text>();
    effect->SetText("10");
    runtime.RunFrames(1);
    Engine::UI::Text* addition = effect->AdditionLabel();
    // An assert, because the lines after it use the pointer.
    ASSERT_NE(addition, nullptr);
    EXPECT_EQ(addition->GetColor().a, 0.0f);

    const Engine::Task<> task = effect->AnimateChangeAsync(
        "+5", [] { return std::string("15"); }, {}, true, 1.0f);
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(addition->GetColor().a, 1.0f);
    EXPECT_EQ(addition->GetText(), "+5");
    runtime.RunFrames(7);
    EXPECT_NEAR(addition->Owner()->GetTransform()->LocalPosition().y, 35.0f, 0.01f);
    runtime.RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(effect->text(), "15");
    EXPECT_NEAR(addition->Owner()->GetTransform()->LocalPosition().y, 0.0f, 0.01f);
}

TEST_F(RewardDetailEffectsTest, AnAwaitedTweenGoesOnWhenTheTweenIsKilled)
{
    float value = 0;
    Engine::Tween tween = Engine::Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f);
    bool resumed = false;
    // The awaiter is passed as a parameter and not captured, because a coroutine keeps its
    // parameters but not the captures of its lambda. The flag is passed by reference, so resumed
    // has to outlive the task.
    auto wait = [](TweenAwaiter awaiter, bool& done) -> Engine::Task<>
    {
        co_await awaiter;
        done = true;
    };
    const Engine::Task<> task = wait(TweenAwaiter(tween), resumed);
    runtime.RunFrames(2);
    EXPECT_FALSE(resumed);
    tween.Kill();
    // A new awaiter on the killed tween is complete at once, while the task that was already
    // waiting is given one more frame to go on.
    EXPECT_TRUE(TweenAwaiter(tween).IsCompleted());
    runtime.RunFrames(1);
    EXPECT_TRUE(resumed);
}
