/*
 * Drives the alpha fades and the button listener helpers through a headless runtime, frame by
 * frame. The fixture builds an alpha group and a button that already has a bound listener; the
 * listener callbacks append to g_Clicks, so a test can read back which of them ran and in what
 * order. The frame counts rest on a default step of 1/60 second, which makes a fade of 0.3 seconds
 * 18 frames long.
 */
#include "framework/CoreHelpers/UIExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Engine::UI::AlphaGroup;
using Engine::UI::Button;

namespace
{
    std::vector<std::string> g_Clicks;

    class Screen : public Engine::Behaviour<Screen>
    {
    public:
        void OnBound() { g_Clicks.push_back("bound"); }
    };

    // The co_return makes this a coroutine although it waits for nothing; its entry is expected
    // right after Press, with no frame run in between.
    Engine::Task<> AsyncClick()
    {
        g_Clicks.push_back("async");
        co_return;
    }

    void PlainClick()
    {
        g_Clicks.push_back("plain");
    }

    class UIExtensionsTest : public ::testing::Test
    {
    protected:
        UIExtensionsTest()
        {
            // g_Clicks outlives the fixture, so it is emptied before each test. The runtime member
            // is built before this body runs, so the scene objects are created while it exists.
            g_Clicks.clear();
            UIExtensions::Reset();
            group = Engine::SceneObject::Create("Popup")->AddComponent<AlphaGroup>();
            auto* object = Engine::SceneObject::Create("Button");
            button = object->AddComponent<Button>();
            button->onClick.Bind(object->AddComponent<Screen>(), &Screen::OnBound);
        }
        ~UIExtensionsTest() override { UIExtensions::Reset(); }

        Engine::Testing::HeadlessRuntime runtime;
        AlphaGroup* group = nullptr;
        Button* button = nullptr;
    };
} // namespace

TEST_F(UIExtensionsTest, FadeInStartsAtItsStartAlphaAndEndsAtOneOnExponentialOut)
{
    // A value other than 0 shows that the fade sets its own start alpha at the call, before a
    // frame has run.
    group->SetAlpha(0.7f);
    auto fade = UIExtensions::FadeInAlpha_Task(group, 0.3f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    runtime.RunFrames(9); // half the time
    // Progress 0.5 gives 1 - 2^(-10 * 0.5) = 0.96875.
    EXPECT_NEAR(group->Alpha(), 1.0f - std::pow(2.0f, -5.0f), 1e-5);
    runtime.RunFrames(9);
    EXPECT_EQ(group->Alpha(), 1.0f);
    runtime.RunFrames(1);
    EXPECT_TRUE(fade.IsCompleted());
}

TEST_F(UIExtensionsTest, FadesFinishAtTimeScaleZero)
{
    // A fade driven by scaled time would stall at scale 0. The 0.25 second fade lasts 15 frames:
    // the first is at progress 1/15, and by the sixteenth the task has completed.
    runtime->SetTimeScale(0.0);
    group->SetAlpha(0.8f);
    auto fadeOut = UIExtensions::FadeOutAlpha_Task(group, 0.25f);
    runtime.RunFrames(1);
    // It starts from the alpha it found.
    EXPECT_NEAR(group->Alpha(), 0.8f * std::pow(2.0f, -10.0f / 15.0f), 1e-5);
    runtime.RunFrames(15);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(fadeOut.IsCompleted());

    auto fadeIn = UIExtensions::FadeInAlpha_Task(group, 0.3f, 0.2f, 0.9f);
    runtime.RunFrames(19);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.9f);
    EXPECT_TRUE(fadeIn.IsCompleted());
}

TEST_F(UIExtensionsTest, FadeRoutinesDoNothingUntilRun)
{
    group->SetAlpha(0.5f);
    Engine::Routine routine = UIExtensions::FadeInAlpha_Coroutine(group, 0.1f);
    runtime.RunFrames(2);
    EXPECT_EQ(group->Alpha(), 0.5f);
    auto running = Engine::RunRoutine(std::move(routine));
    EXPECT_EQ(group->Alpha(), 0.0f);
    runtime.RunFrames(6);
    EXPECT_EQ(group->Alpha(), 1.0f);
    runtime.RunFrames(1);
    EXPECT_TRUE(running.IsCompleted());
}

TEST_F(UIExtensionsTest, AFadeOfADestroyedGroupStillEnds)
{
    auto fade = UIExtensions::FadeOutAlpha_Task(group, 0.1f);
    Engine::DestroyNow(group->Owner());
    // Six frames would cover the fade; its task has to end without the group, or awaiting code
    // would hang.
    runtime.RunFrames(8);
    EXPECT_TRUE(fade.IsCompleted());
}

TEST_F(UIExtensionsTest, AddClearListenerLeavesOneCodeListenerAndTheBoundOnes)
{
    UIExtensions::AddListener(button, &PlainClick);
    UIExtensions::AddListener(button, UIExtensions::AsyncHandler(&AsyncClick));
    UIExtensions::AddClearListener(button, UIExtensions::AsyncHandler(&AsyncClick));
    // Two code listeners were there before, so a count of 1 shows that both were dropped. The
    // bound listener is not counted and still runs.
    EXPECT_EQ(button->onClick.CodeListenerCount(), 1u);
    button->Press();
    EXPECT_EQ(g_Clicks, (std::vector<std::string>{"bound", "async"}));

    UIExtensions::AddClearListener(button, &PlainClick);
    EXPECT_EQ(button->onClick.CodeListenerCount(), 1u);
}

TEST_F(UIExtensionsTest, RemovingAnAsynchronousHandlerRemovesItsListener)
{
    UIExtensions::AddListener(button, &PlainClick);
    UIExtensions::AddListener(button, UIExtensions::AsyncHandler(&AsyncClick));
    UIExtensions::AddListener(button, UIExtensions::AsyncHandler(&AsyncClick));
    // AsyncHandler is called anew here, so the match cannot depend on passing the same handler
    // object. One call takes away one of the two equal listeners: 3 become 2.
    UIExtensions::RemoveListener(button, UIExtensions::AsyncHandler(&AsyncClick));
    EXPECT_EQ(button->onClick.CodeListenerCount(), 2u);
    UIExtensions::RemoveListener(button, UIExtensions::AsyncHandler(&AsyncClick));
    UIExtensions::RemoveListener(button, UIExtensions::AsyncHandler(&AsyncClick));
    UIExtensions::RemoveListener(button, &PlainClick);
    EXPECT_EQ(button->onClick.CodeListenerCount(), 0u);
    button->Press();
    EXPECT_EQ(g_Clicks, std::vector<std::string>{"bound"});
}
