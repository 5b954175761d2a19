/*
 * Fixes the order of calls and the resulting stack for shows, closes, the back key, pauses and
 * transparency. Stack puts screens up from bottom to top and leaves the trace empty, so a test
 * sees just what its own operations cause. Operations are queued: a show that has to load
 * continues in later frames and those behind it wait, while a close that never waits is finished
 * when the call returns. Positions passed to OnStackChange count down from the top, which is 0.
 */
#include "ScreensFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/runtime/Runtime.h"

#include <gmock/gmock.h>

#include <optional>

using namespace ScreenTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A is hidden only after X has faded in, so it stays visible behind the fade. B was already hidden
// under A and merely hears its new position, 2.
TEST_F(ScreensTest, OneShowOnTopOfTwoScreensLoadsInitialisesShowsAndHidesTheScreensBelow)
{
    Stack<ScreenB, ScreenA>();

    auto operation = holder->Show(ScreenX::ID);
    EXPECT_TRUE(blocker.Up) << "the blocker goes up when processing starts";
    Settle();

    // The first show of X: its own Initialize, each widget's Initialize and OnStart, its OnStart;
    // the set-ups; activation; OnShow of the screen, then of the widgets; OnStackChange; OnFadeIn.
    EXPECT_THAT(Trace(),
                ElementsAre("blocker(true)", "X.Initialize", "W1.Initialize", "W1.OnStart", "W2.Initialize",
                            "W2.OnStart", "X.OnStart", "X.OnSetupBeforeShow", "W1.OnSetupBeforeShow",
                            "W2.OnSetupBeforeShow", "X.OnEnable", "X.OnShow(true)", "W1.OnShow(true)",
                            "W2.OnShow(true)", "X.OnStackChange(true, 0)", "X.OnFadeIn", "A.OnBeforeHide(true, false)",
                            "A.OnStackChange(false, 1)", "A.OnHide(true, false)", "B.OnStackChange(false, 2)",
                            "holder.OnTopScreenChanged(A, X)", "blocker(false)"));
    EXPECT_FALSE(holder->IsProcessing());
    EXPECT_EQ(holder->GetOnStack<ScreenX>(true), Loaded<ScreenX>());
    EXPECT_EQ(Loaded<ScreenX>()->Context, &context);

    auto wait = operation->WaitForShow();
    ASSERT_TRUE(wait.IsCompleted()) << "a show that has finished is waited for at once";
    EXPECT_EQ(wait.Result(), Loaded<ScreenX>());
}

// A is shown before X fades out, so there is something to see behind the fade. On the way out the
// widgets get OnHide and OnCleanUp ahead of their screen, the reverse of OnShow, where the screen
// goes first.
TEST_F(ScreensTest, OneCloseOfTheTopScreenShowsTheScreenBelowAndCleansTheClosedOneUp)
{
    Stack<ScreenB, ScreenA, ScreenX>();

    auto close = holder->Close(ScreenX::ID);

    EXPECT_THAT(Trace(),
                ElementsAre("blocker(true)", "X.OnCanHideScreen(true)", "X.OnBeforeHide(false, true)", "A.OnEnable",
                            "A.OnShow(true)", "A.OnStackChange(true, 0)", "B.OnStackChange(false, 1)", "X.OnFadeOut",
                            "X.OnStackChange(false, 0)", "W1.OnHide(false, true)", "W2.OnHide(false, true)",
                            "X.OnHide(false, true)", "W1.OnCleanUp", "W2.OnCleanUp", "X.OnCleanUp",
                            "holder.OnTopScreenChanged(X, A)", "holder.OnScreenClosed(X, A)", "blocker(false)"))
        << "a close that never waits is done before the call returns";
    EXPECT_TRUE(close->WaitForFinish().IsCompleted());
    EXPECT_EQ(holder->GetOnStack<ScreenX>(false), nullptr) << "the instance still exists but is off the stack";
    EXPECT_NE(holder->GetOnStack<ScreenA>(true), nullptr);
}

TEST_F(ScreensTest, AQueuedClosesWaitGoesOnAtTheUpdatePhaseAfterTheCloseRan)
{
    Stack<ScreenB, ScreenA>();
    // Makes the load of X last some frames, so that the close has to wait in the queue behind the
    // show.
    Engine::Catalog::Current().SetSimulatedLatencyFrames(2);
    holder->Show(ScreenX::ID);
    auto close = holder->Close(ScreenX::ID);
    std::optional<Engine::FramePhase> endedAt;
    // The task and the result are passed as parameters, not captured. Parameters are kept in the
    // coroutine's own frame, whereas captures would die with the temporary lambda at the end of
    // this statement, while the coroutine is still suspended.
    const Engine::Task<> watch = [](Engine::Task<> finish, std::optional<Engine::FramePhase>& at) -> Engine::Task<>
    {
        co_await finish;
        at = Engine::Runtime::Current()->CurrentPhase();
    }(close->WaitForFinish(), endedAt);
    EXPECT_FALSE(watch.IsCompleted()) << "behind the show that loads X";
    // Stops the test if the watcher never finishes, as the checks after it read what it recorded.
    ASSERT_TRUE(runtime.RunUntil([&watch] { return watch.IsCompleted(); }));
    EXPECT_TRUE(watch.IsCompletedSuccessfully());
    EXPECT_EQ(endedAt, Engine::FramePhase::Update);
    EXPECT_EQ(holder->GetOnStack<ScreenX>(false), nullptr);
}

// The close itself puts the alpha back to 1, so the next show does not start from whatever value a
// fade-out ended on. The single B.OnFadeOut entry proves that the fade did run.
TEST_F(ScreensTest, AfterACloseTheScreensAlphaIsOneWhateverItsFadeOutLeft)
{
    Stack<ScreenA, ScreenB>();
    auto* b = Loaded<ScreenB>();
    auto* group = b->m_CanvasGroup.Get();

    holder->Close(ScreenB::ID);

    EXPECT_THAT(TraceOf("B.OnFadeOut"), ElementsAre("B.OnFadeOut"));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(b->IsScreenOnStack());
}

// The screen keeps its own copy in Seen during the set-up. Whatever a screen needs later has to be
// copied there, since the record is emptied straight afterwards.
TEST_F(ScreensTest, ADataScreenSeesItsDataOnlyInItsSetUp)
{
    auto operation = holder->Show(ScreenWithData::ID, std::string("first"));
    Settle();

    EXPECT_EQ(Loaded<ScreenWithData>()->Seen, "first");
    // The cast is unchecked, so its type has to match the std::string the show was given.
    auto& record = static_cast<ScreenData<std::string>&>(*ItemOf(operation)->ScreenData);
    EXPECT_EQ(record.Data1, "") << "the record is cleaned right after the set-up";
}

TEST_F(ScreensTest, ThreeOpaqueScreensShowOnlyTheTopAndClosingItKeepsTheBottomHidden)
{
    Stack<ScreenA, ScreenB, ScreenC>();
    EXPECT_FALSE(Loaded<ScreenA>()->Owner()->ActiveSelf());
    EXPECT_FALSE(Loaded<ScreenB>()->Owner()->ActiveSelf());
    EXPECT_TRUE(Loaded<ScreenC>()->Owner()->ActiveSelf());

    holder->Close(ScreenC::ID);

    EXPECT_FALSE(Loaded<ScreenA>()->Owner()->ActiveSelf());
    EXPECT_TRUE(Loaded<ScreenB>()->Owner()->ActiveSelf());
    // The search for visible screens ends at B, which is opaque. A gets no OnShow; it only moves
    // from position 2 to 1.
    EXPECT_THAT(TraceOf("A."), ElementsAre("A.OnStackChange(false, 1)"));
}

// B hears only its new position, with no hide or show, because the popup does not cover it. A
// stays hidden at position 2, since B is opaque.
TEST_F(ScreensTest, ATransparentPopupKeepsTheScreenBelowVisibleAtPositionOne)
{
    Stack<ScreenA, ScreenB>();

    holder->Show(ScreenPopup::ID);
    Settle();

    EXPECT_THAT(TraceOf("B."), ElementsAre("B.OnStackChange(true, 1)"));
    EXPECT_THAT(TraceOf("A."), ElementsAre("A.OnStackChange(false, 2)"));
    EXPECT_TRUE(Loaded<ScreenB>()->Owner()->ActiveSelf());
    EXPECT_FALSE(Loaded<ScreenA>()->Owner()->ActiveSelf());
}

// A screen, a popup over it and an opaque screen over both: once the opaque one closes, the popup
// must be drawn (and so hit first) above the screen, however many screens were under it.
TEST_F(ScreensTest, AfterAnOpaqueScreenClosesThePopupBelowItIsDrawnAboveTheScreensUnderIt)
{
    // With one screen underneath, A appears together with the popup; with two, B does and A stays
    // hidden. The draw order has to be right in both cases.
    for (const int screensUnder : {1, 2})
    {
        SCOPED_TRACE(screensUnder);
        if (screensUnder == 1)
            Stack<ScreenA>();
        else
            Stack<ScreenA, ScreenB>();
        holder->Show(ScreenPopup::ID);
        holder->Show(ScreenC::ID);
        Settle();

        holder->Close(ScreenC::ID);
        Settle();

        SceneObject* popup = Loaded<ScreenPopup>()->Owner();
        SceneObject* under = screensUnder == 1 ? Loaded<ScreenA>()->Owner() : Loaded<ScreenB>()->Owner();
        ASSERT_TRUE(popup->ActiveSelf());
        ASSERT_TRUE(under->ActiveSelf());
        // Among siblings the higher index is drawn later and therefore lies on top.
        EXPECT_GT(popup->SiblingIndex(), under->SiblingIndex());
        // Leaves A alone on the stack, the screen the next round's Stack call begins with.
        holder->CloseUntil(ScreenA::ID, true);
        Settle();
    }
}

// The fast form fades out only the top screen and reports one change from C to A. The slow form
// closes C, B and X one after another, each with its own fade and top change. Both end with A
// alone.
TEST_F(ScreensTest, CloseUntilFastReportsOneTopChangeAndTheSlowFormOneAClose)
{
    struct Case
    {
        bool Fast;
        std::vector<std::string> FadeOuts;
        std::vector<std::string> TopChanges;
    };
    const std::vector<Case> cases = {
        {true, {"C.OnFadeOut"}, {"holder.OnTopScreenChanged(C, A)"}},
        {false,
         {"C.OnFadeOut", "B.OnFadeOut", "X.OnFadeOut"},
         {"holder.OnTopScreenChanged(C, B)", "holder.OnTopScreenChanged(B, X)", "holder.OnTopScreenChanged(X, A)"}},
    };
    for (const auto& c : cases)
    {
        Stack<ScreenA, ScreenX, ScreenB, ScreenC>();

        holder->CloseUntil(ScreenA::ID, c.Fast);
        Settle();

        std::vector<std::string> fadeOuts;
        // Elsewhere TraceOf is given the start of an entry. Here the screen name at the start
        // varies, so the entries are picked by the event name, keeping their order.
        for (const auto& entry : Trace())
            if (entry.find(".OnFadeOut") != std::string::npos)
                fadeOuts.push_back(entry);
        EXPECT_EQ(fadeOuts, c.FadeOuts) << "fast " << c.Fast;
        EXPECT_EQ(TraceOf("holder.OnTopScreenChanged"), c.TopChanges) << "fast " << c.Fast;
        EXPECT_EQ(holder->StackCount(), 1);
        EXPECT_NE(holder->GetOnStack<ScreenA>(true), nullptr);
        EXPECT_THAT(TraceOf("X.OnCanHideScreen"), IsEmpty()) << "a close-until asks no screen";
    }
}

// Covers the two cases that leave CloseUntil nothing to do: B is already the top, and C is not on
// the stack. In neither may the screens be closed down to the bottom in search of the target.
TEST_F(ScreensTest, CloseUntilTheTopOrAScreenNotStackedClosesNothing)
{
    Stack<ScreenA, ScreenB>();
    holder->CloseUntil(ScreenB::ID);
    holder->CloseUntil(ScreenC::ID);
    EXPECT_THAT(TraceOf("holder.OnScreenClosed"), IsEmpty());
    EXPECT_EQ(holder->StackCount(), 2);
}

TEST_F(ScreensTest, AScreenThatRefusesStaysAfterACloseButNotAfterACloseUntilBelowIt)
{
    Stack<ScreenA, ScreenB>();
    Loaded<ScreenB>()->RefuseHide = true;

    auto refused = holder->Close(ScreenB::ID);
    // The wait does not tell a refusal from a real close; a caller that cares has to look at the
    // stack.
    EXPECT_TRUE(refused->WaitForFinish().IsCompleted()) << "a refused close completes normally";
    EXPECT_NE(holder->GetOnStack<ScreenB>(true), nullptr);

    // RefuseHide is still set, but closing down to A does not ask the screens above it, so B goes.
    holder->CloseUntil(ScreenA::ID);
    EXPECT_EQ(holder->GetOnStack<ScreenB>(false), nullptr);
    EXPECT_NE(holder->GetOnStack<ScreenA>(true), nullptr);
}

// Both shows are queued before the screen has loaded, and they end in one set-up that gets
// "second". The first caller's wait still completes with the same screen, although its data was
// never shown.
TEST_F(ScreensTest, TwoQueuedShowsOfOneScreenShowItOnceWithTheLaterData)
{
    Stack<ScreenA>();

    auto first = holder->Show(ScreenWithData::ID, std::string("first"));
    auto second = holder->Show(ScreenWithData::ID, std::string("second"));
    auto firstWait = first->WaitForShow();
    auto secondWait = second->WaitForShow();
    Settle();

    EXPECT_THAT(TraceOf("WithData.OnSetupBeforeShow"), ElementsAre("WithData.OnSetupBeforeShow(second)"));
    EXPECT_THAT(TraceOf("holder.OnTopScreenChanged"), ElementsAre("holder.OnTopScreenChanged(A, WithData)"));
    ASSERT_TRUE(firstWait.IsCompleted());
    ASSERT_TRUE(secondWait.IsCompleted());
    EXPECT_EQ(firstWait.Result(), secondWait.Result());
    EXPECT_EQ(firstWait.Result(), Loaded<ScreenWithData>());
}

// There is no set-up, fade or top change; the blocker goes up and down within the call. The wait
// still gives the instance, so a caller need not know that the screen was already on top.
TEST_F(ScreensTest, ShowingTheTopScreenAgainDoesNothing)
{
    Stack<ScreenA, ScreenB>();
    auto again = holder->Show(ScreenB::ID);
    EXPECT_THAT(Trace(), ElementsAre("blocker(true)", "blocker(false)"));
    auto wait = again->WaitForShow();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result(), Loaded<ScreenB>());
}

// The stack goes from A, B, C to A, C, B: the entry is moved, not added, so the count stays 3.
// Unlike a repeated show of the top screen, this one runs the set-up again.
TEST_F(ScreensTest, AStackedScreenShownOnTopMovesUpAndIsShownAgain)
{
    Stack<ScreenA, ScreenB, ScreenC>();

    holder->Show(ScreenB::ID);
    Settle();

    EXPECT_NE(holder->GetOnStack<ScreenB>(true), nullptr);
    EXPECT_EQ(holder->StackCount(), 3) << "the screen that was above stays, beneath it";
    EXPECT_THAT(TraceOf("B.OnSetupBeforeShow"), ElementsAre("B.OnSetupBeforeShow"));
    EXPECT_THAT(TraceOf("holder.OnTopScreenChanged"), ElementsAre("holder.OnTopScreenChanged(C, B)"));
}

TEST_F(ScreensTest, AScreenShownBeneathTheTopGetsNoFadeInAndIsToldPositionOne)
{
    Stack<ScreenA, ScreenPopup>();

    // False asks for the place directly beneath the top, so A, Popup becomes A, B, Popup. B
    // becomes active because the popup is transparent. It is told position 1 twice, so its
    // OnStackChange has to bear a repeat with the same values.
    holder->Show(ScreenB::ID, false);
    Settle();

    EXPECT_THAT(TraceOf("B."), ElementsAre("B.Initialize", "B.OnStart", "B.OnSetupBeforeShow", "B.OnEnable",
                                           "B.OnShow(false)", "B.OnStackChange(true, 1)", "B.OnStackChange(true, 1)"));
    EXPECT_THAT(TraceOf("holder.OnTopScreenChanged"), IsEmpty()) << "the top did not change";
    EXPECT_NE(holder->GetOnStack<ScreenPopup>(true), nullptr);
    EXPECT_EQ(holder->StackCount(), 3);

    Trace().clear();
    holder->Show(ScreenA::ID, false);
    Settle();
    EXPECT_THAT(TraceOf("A.OnSetupBeforeShow"), IsEmpty()) << "a screen anywhere on the stack is not shown beneath";
}

// Without a top screen there is no place beneath it, so the show fails. The failure goes to the
// handler instead of being thrown at the caller, and the blocker still comes down, which keeps
// input from staying blocked.
TEST_F(ScreensTest, AShowBeneathTheTopOfAnEmptyStackFailsThroughTheHandler)
{
    auto operation = holder->Show(ScreenA::ID, false);
    Settle();
    ASSERT_EQ(handler.Failures.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix of the message.
    EXPECT_EQ(handler.Failures[0].rfind("Show: ", 0), 0u);
    EXPECT_EQ(holder->StackCount(), 0);
    EXPECT_FALSE(blocker.Up);
}

TEST_F(ScreensTest, TheBackKeyClosesTheTopScreenUnlessItIsTheLastOrSwitchedOffOrBusy)
{
    Engine::Input::InputInjector keys;
    const auto pressBack = [&]
    {
        keys.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        // The release gets a frame of its own, so that the following press counts as a new one.
        keys.ReleaseKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
    };

    Stack<ScreenA>();
    pressBack();
    // The last screen is not closed; the holder is told instead, and the stack keeps its one
    // screen.
    EXPECT_THAT(Trace(), ElementsAre("blocker(true)", "holder.OnCloseLastScreen", "blocker(false)"));
    EXPECT_EQ(holder->StackCount(), 1);

    // Adds B above A, so that the key would now have something to close if it were switched on.
    Stack<ScreenB>();
    holder->SetBackAction(false);
    EXPECT_FALSE(holder->BackActionEnabled());
    pressBack();
    EXPECT_THAT(Trace(), IsEmpty()) << "switched off";
    holder->SetBackAction(true);
    EXPECT_TRUE(holder->BackActionEnabled());

    Engine::Catalog::Current().SetSimulatedLatencyFrames(3);
    holder->Show(ScreenC::ID);
    keys.PressKey(Engine::Input::Key::Escape);
    // One frame is less than the latency of 3, so the press arrives while the show of C is still
    // being processed.
    runtime.RunFrames(1);
    ASSERT_TRUE(holder->IsProcessing()) << "C is still loading";
    keys.ReleaseKey(Engine::Input::Key::Escape);
    Settle();
    // The press is dropped, not kept for later: nothing has been closed even after the load has
    // finished, and all three screens are there.
    EXPECT_THAT(TraceOf("holder.OnScreenClosed"), IsEmpty()) << "ignored while processing";
    EXPECT_EQ(holder->StackCount(), 3);

    Trace().clear();
    pressBack();
    EXPECT_THAT(TraceOf("holder.OnScreenClosed"), ElementsAre("holder.OnScreenClosed(C, B)"));
}

namespace ScreenTesting
{
    // Answers the back key itself while on top, as the game's hub does: it shows the popup.
    class ScreenAsking : public PlainView<ScreenAsking>
    {
    protected:
        void OnUpdate(float time, bool isTopScreen) override
        {
            PlainView<ScreenAsking>::OnUpdate(time, isTopScreen);
            // The check for the top is needed because this screen stays visible, and is updated,
            // under the transparent popup. Without it, the press meant to close the popup would
            // ask for the popup again.
            if (isTopScreen && Engine::Input::GetKeyDown(Engine::Input::Key::Escape))
                GetScreenHolder()->Show(ScreenPopup::ID);
        }
    };
} // namespace ScreenTesting

// One press is one answer: the popup a screen opens for the key stays, loaded or not, and the
// next press closes it; so it goes again and again.
TEST_F(ScreensTest, TheBackKeyDoesNotCloseThePopupTheTopScreenOpenedForIt)
{
    Register<ScreenAsking>("Asking");
    Engine::Input::InputInjector keys;
    const auto pressBack = [&]
    {
        keys.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        keys.ReleaseKey(Engine::Input::Key::Escape);
        // Settles instead of running a single frame, as the popup asked for may still have to
        // load.
        Settle();
    };
    Stack<ScreenAsking>();
    // The first round has to load the popup, while later ones find its instance already there, so
    // both cases are covered.
    for (int round = 0; round < 3; ++round)
    {
        pressBack();
        EXPECT_NE(holder->GetOnStack<ScreenPopup>(true), nullptr) << "round " << round;
        EXPECT_EQ(holder->StackCount(), 2) << "round " << round;
        pressBack();
        EXPECT_NE(holder->GetOnStack<ScreenAsking>(true), nullptr) << "round " << round;
        EXPECT_EQ(holder->StackCount(), 1) << "round " << round;
    }
}

TEST_F(ScreensTest, TheBackKeyOnAnEmptyStackDoesNothing)
{
    Engine::Input::InputInjector keys;
    keys.PressKey(Engine::Input::Key::Escape);
    runtime.RunFrames(1);
    // Not even the blocker moves, and OnCloseLastScreen is not called, unlike with one screen on
    // the stack.
    EXPECT_THAT(Trace(), IsEmpty());
}

// The pass goes down from the top and ends with B, the first opaque screen; A is hidden already
// and hears nothing. The resume shows the same two again, and the last flag is true just for the
// top one.
TEST_F(ScreensTest, ThePausePassHidesTheTopScreensDownToTheFirstOpaqueOne)
{
    Stack<ScreenA, ScreenB, ScreenPopup>();

    holder->ApplicationPause(true);
    EXPECT_THAT(Trace(), ElementsAre("Popup.OnHide(true, true)", "B.OnHide(true, false)"));
    Trace().clear();
    holder->ApplicationPause(false);
    EXPECT_THAT(Trace(), ElementsAre("Popup.OnShow(true)", "B.OnShow(false)"));
    Trace().clear();
    // The first resume has used up the record of paused screens, so a second one has nothing to
    // show.
    holder->ApplicationPause(false);
    EXPECT_THAT(Trace(), IsEmpty());
}

// Here the pass meets no opaque screen to end at. The popup still hears the hide, but the resume
// that follows sends it no OnShow.
TEST_F(ScreensTest, APauseWithOnlyTransparentScreensIsNotResumed)
{
    Stack<ScreenPopup>();
    holder->ApplicationPause(true);
    EXPECT_THAT(Trace(), ElementsAre("Popup.OnHide(true, true)"));
    Trace().clear();
    holder->ApplicationPause(false);
    EXPECT_THAT(Trace(), IsEmpty()) << "nothing was recorded as paused";
}

TEST_F(ScreensTest, TransparencyReceiversHearWhenTheWholeStackTurnsOpaqueOrTransparent)
{
    struct Receiver : Core::IScreenTransparency
    {
        std::vector<bool> Told;
        void SetTransparency(bool transparent) override { Told.push_back(transparent); }
    } receiver;

    // Registering reports the current state at once, and an empty stack counts as transparent.
    holder->RegisterTransparency(&receiver);
    holder->RegisterTransparency(&receiver);
    EXPECT_EQ(receiver.Told, (std::vector<bool>{true, true})) << "told again, not added twice";

    // Only a change is reported. The popup leaves the stack transparent and adds nothing; A makes
    // it opaque and adds one false, where a receiver listed twice would have got two.
    Stack<ScreenPopup, ScreenA>();
    EXPECT_EQ(receiver.Told, (std::vector<bool>{true, true, false}));
    holder->Close(ScreenA::ID);
    EXPECT_EQ(receiver.Told, (std::vector<bool>{true, true, false, true}));

    // Also takes out the address of a local object before it goes out of scope. The opaque B shown
    // next would otherwise add a fifth entry.
    holder->UnregisterTransparency(&receiver);
    Stack<ScreenB>();
    EXPECT_EQ(receiver.Told.size(), 4u);
}

TEST_F(ScreensTest, VisibleScreensAndTheirWidgetsAreUpdatedEveryFrame)
{
    Stack<ScreenA, ScreenX>();
    // Switched on for the hidden screen too, so that its absence from the trace proves it is not
    // updated rather than merely not traced.
    Loaded<ScreenA>()->TraceUpdates = true;
    Loaded<ScreenX>()->TraceUpdates = true;
    for (auto* widget : Loaded<ScreenX>()->Owner()->GetComponentsInChildren<TracedWidget>(true))
        widget->TraceUpdates = true;

    runtime.RunFrames(1);

    EXPECT_THAT(Trace(), ElementsAre("X.OnUpdate(true)", "W1.OnUpdate(true)", "W2.OnUpdate(true)"))
        << "A is hidden under X";
}
