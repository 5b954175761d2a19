/*
 * Checks that a failing load, hook or template leaves the screen stack usable. Each test provokes
 * one failure through the fixture's holder, lets the work settle where needed, and then looks at
 * the reported failures, the log, the hook trace and the stack. Several of them queue or repeat a
 * show afterwards, to prove that the holder still works.
 */
#include "ScreensFixture.h"

#include "engine/async/UnobservedErrors.h"
#include "engine/core/World.h"

#include <gmock/gmock.h>

using namespace ScreenTesting;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace FailureTesting
{
    // A widget of its template fails to initialise while TracedWidget::FailBad is set.
    class ScreenFragile : public PlainView<ScreenFragile>
    {
    };
    // Has no template.
    class ScreenMissing : public PlainView<ScreenMissing>
    {
    };

    class ScreenFailuresTest : public ScreensTest
    {
    protected:
        // The template holds a good widget before the bad one, so a failed load has something to
        // undo.
        ScreenFailuresTest() { Register<ScreenFragile>("Fragile", {false, {"W1", "Bad"}}); }
    };
} // namespace FailureTesting

using namespace FailureTesting;

TEST_F(ScreenFailuresTest, ATemplateWhoseScreenIsOfAnotherClassIsReportedAndTheShowFails)
{
    // Points ScreenC at the template of ScreenA, so the load finds a screen component of the wrong
    // class.
    provider.References[&Engine::TypeInfo::Of<ScreenC>()] = Engine::AssetRef("test/A");

    auto operation = holder->Show(ScreenC::ID);
    Settle();

    EXPECT_TRUE(
        log.Contains("Given prefab A doesn't have component ScreenTesting.ScreenC but has ScreenTesting.ScreenA"))
        << ::testing::PrintToString(log.Messages());
    ASSERT_EQ(handler.Failures.size(), 1u);
    EXPECT_EQ(holder->StackCount(), 0);
    EXPECT_FALSE(blocker.Up);
    // The wait ends with null instead of throwing; the failure itself went to the handler.
    EXPECT_EQ(operation->WaitForShow().Result(), nullptr);
}

TEST_F(ScreenFailuresTest, AFailingHookOfACloseFailsThatCloseAndTheQueueGoesOn)
{
    // Makes the holder's top-change hook throw, which hits the close queued between two shows.
    holder->ThrowOnTopChanged = true;

    holder->Show(ScreenA::ID);
    holder->Show(ScreenX::ID);
    auto close = holder->Close(ScreenX::ID);
    holder->Show(ScreenB::ID);
    Settle();

    auto finish = close->WaitForFinish();
    ASSERT_TRUE(finish.IsFaulted());
    EXPECT_THROW(finish.Result(), std::runtime_error);
    EXPECT_NE(holder->GetOnStack<ScreenB>(true), nullptr) << "the show queued after the close still ran";
    // The close counts as failed, yet the screen has left the stack.
    EXPECT_EQ(holder->GetOnStack<ScreenX>(false), nullptr);
    EXPECT_FALSE(holder->IsProcessing());
    EXPECT_FALSE(blocker.Up);
    EXPECT_TRUE(log.Contains("Closing a screen failed: the top change failed"));
}

TEST_F(ScreenFailuresTest, AFailedFirstLoadUndoesWhatItInitialisedAndTheNextShowLoadsAnew)
{
    Stack<ScreenA>();
    TracedWidget::FailBad = true;

    auto failed = holder->Show(ScreenFragile::ID);
    Settle();

    // The screen is initialised before its widgets, so when Bad fails it has to be de-initialised
    // again.
    EXPECT_THAT(TraceOf("Fragile"), ElementsAre("Fragile.Initialize", "Fragile.DeInitialize"));
    // W1 had already started when Bad failed, so it is undone as well.
    EXPECT_THAT(TraceOf("W1"), ElementsAre("W1.Initialize", "W1.OnStart", "W1.DeInitialize"));
    ASSERT_EQ(handler.Failures.size(), 1u);
    EXPECT_THAT(handler.Failures[0], HasSubstr("widget Bad failed"));
    EXPECT_EQ(holder->GetOnStack<ScreenFragile>(false), nullptr);
    EXPECT_NE(holder->GetOnStack<ScreenA>(true), nullptr);
    EXPECT_EQ(failed->WaitForShow().Result(), nullptr);
    ASSERT_EQ(Engine::World::Current()->FindObjectsOfType<ScreenFragile>(true).size(), 0u)
        << "the half-initialised instance is destroyed";

    // With the fault switched off and the trace emptied, the entries below can only come from the
    // second load.
    TracedWidget::FailBad = false;
    Trace().clear();
    auto again = holder->Show(ScreenFragile::ID);
    Settle();
    EXPECT_THAT(TraceOf("Fragile.Initialize"), ElementsAre("Fragile.Initialize")) << "a new instance";
    EXPECT_NE(again->WaitForShow().Result(), nullptr);
    EXPECT_NE(holder->GetOnStack<ScreenFragile>(true), nullptr);
}

TEST_F(ScreenFailuresTest, TearDownReportsAnItemThatNeverLoadedAndDeInitialisesTheRest)
{
    // Leaves an item that was registered but never loaded, whose DeInitialize throws during the
    // teardown.
    holder->Show(ScreenMissing::ID);
    Stack<ScreenA, ScreenX>();

    holder->TearDown();

    EXPECT_TRUE(log.Contains(
        "You are doing something wrong! Screen is not initialized yet. Wait for it!!! FailureTesting.ScreenMissing"));
    // X is on top and visible, so it gets the full hide. A was hidden when X covered it and sees
    // only the stack change and the cleanup. De-initialising follows for all loaded screens, each
    // one's widgets before the screen itself.
    EXPECT_THAT(Trace(),
                ElementsAre("X.OnBeforeHide(false, true)", "X.OnStackChange(false, 0)", "W1.OnHide(false, true)",
                            "W2.OnHide(false, true)", "X.OnHide(false, true)", "W1.OnCleanUp", "W2.OnCleanUp",
                            "X.OnCleanUp", "A.OnStackChange(false, 1)", "A.OnCleanUp", "A.DeInitialize",
                            "W1.DeInitialize", "W2.DeInitialize", "X.DeInitialize"));
}

TEST_F(ScreenFailuresTest, ShowingTheBottomScreenOnTopIsRefusedWithoutTellingTheTopItIsNoLongerOnTop)
{
    Stack<ScreenA, ScreenB>();
    Loaded<ScreenB>()->TraceUpdates = true;

    holder->Show(ScreenA::ID);
    ASSERT_EQ(handler.Failures.size(), 1u);
    EXPECT_EQ(handler.Failures[0], "Show: You are showing first screen again!! this is not allowed!!!");

    runtime.RunFrames(1);
    // B still receives true as its top flag, so the refused show changed nothing for it.
    EXPECT_THAT(TraceOf("B.OnUpdate"), ElementsAre("B.OnUpdate(true)"));
    EXPECT_NE(holder->GetOnStack<ScreenB>(true), nullptr);
}

TEST_F(ScreenFailuresTest, AShowFailureTheHandlerRethrowsStillLeavesTheStackUsable)
{
    // The handler now throws the failure on, past the holder, and it ends up among the unobserved
    // errors.
    handler.Rethrow = true;
    holder->Show(ScreenMissing::ID);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 1u) << "the rethrown failure is not lost";
    EXPECT_FALSE(holder->IsProcessing());
    EXPECT_FALSE(blocker.Up);

    handler.Rethrow = false;
    holder->Show(ScreenA::ID);
    Settle();
    EXPECT_NE(holder->GetOnStack<ScreenA>(true), nullptr);
}

TEST_F(ScreenFailuresTest, ATemplateThatCannotBeBuiltIsDroppedAndALaterShowFailsWithoutBuildingItAgain)
{
    int builds = 0;
    // The builder counts its calls and then throws, which the catalog reports as a template that
    // gave no object.
    Engine::TemplateRegistry::Register(
        "test/Broken",
        [&builds]() -> Engine::SceneObject*
        {
            ++builds;
            throw std::runtime_error("no parts");
        },
        true);
    provider.References[&Engine::TypeInfo::Of<ScreenC>()] = Engine::AssetRef("test/Broken");

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        SCOPED_TRACE(attempt);
        auto operation = holder->Show(ScreenC::ID);
        Settle();
        EXPECT_EQ(operation->WaitForShow().Result(), nullptr);
        EXPECT_EQ(holder->StackCount(), 0);
    }
    // The first attempt runs the builder and LoadCopy unregisters the template; the second finds
    // none and fails without a build. Hence one build but two failures.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(handler.Failures.size(), 2u);
    EXPECT_TRUE(log.Contains("test/Broken")) << ::testing::PrintToString(log.Messages());
}
