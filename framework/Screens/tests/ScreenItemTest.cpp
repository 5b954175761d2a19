/*
 * Checks how widgets made through a screen's item are initialised, set up, hidden and destroyed,
 * and when the item's show and hide waits complete. The fixture registers screens by name with a
 * callback that fills in their root object; a test then shows one by its ID, lets Settle finish
 * the work and compares the shared trace with the calls it expects. ItemOf(operation) gives the
 * item behind a show, and that item is also the IWidgetProvider the widgets are made with. Tests
 * clear the trace after their preparation to look at one step alone.
 */
#include "ScreensFixture.h"

#include "engine/ui/Button.h"
#include "framework/Screens/CloseButtonWidget.h"

#include <gmock/gmock.h>

using namespace ScreenTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace ItemTesting
{
    // Makes a widget from its template when it starts (before its first show).
    class ScreenMaker : public PlainView<ScreenMaker>
    {
    public:
        Engine::ObjectRef<TracedWidget> WidgetTemplate;
        // Null until OnStart has run; then the new instance, not the template.
        TracedWidget* Made = nullptr;

        void OnStart() override
        {
            // The base call goes first, so that Maker.OnStart is traced ahead of the new widget's
            // Initialize.
            PlainView<ScreenMaker>::OnStart();
            Made = GetWidgetProvider()->InstantiateWidget(WidgetTemplate.Get(), Owner()->GetTransform());
        }
    };

    class ScreenClosable : public PlainView<ScreenClosable>
    {
    };

    // Has no template.
    class ScreenMissing : public PlainView<ScreenMissing>
    {
    };

    // A widget template "<name>" with a nested widget "<name>Inner".
    TracedWidget* WidgetTemplate(const std::string& name)
    {
        SceneObject* outer = SceneObject::CreateTemplate(name);
        auto* widget = outer->AddComponent<TracedWidget>();
        // Being a child of the outer object, the inner widget comes along with each copy, but it
        // takes part in the calls only when children are asked for.
        SceneObject::Create(name + "Inner", outer)->AddComponent<TracedWidget>();
        return widget;
    }

    class ScreenItemTest : public ScreensTest
    {
    protected:
        ScreenItemTest()
        {
            m_Template = WidgetTemplate("Made");
            // The callback captures this local pointer by value, so it does not depend on the
            // fixture object.
            TracedWidget* made = m_Template;
            Register<ScreenMaker>("Maker", {false, {}, [made](SceneObject& root) {
                                                root.GetComponent<ScreenMaker>()->WidgetTemplate = made;
                                            }});
            Register<ScreenClosable>("Closable", {false,
                                                  {},
                                                  [](SceneObject& root)
                                                  {
                                                      // Button and widget share one child object, and the
                                                      // name "Close" is how the close button test finds it
                                                      // again.
                                                      SceneObject* button = SceneObject::Create("Close", &root);
                                                      auto* close = button->AddComponent<CloseButtonWidget>();
                                                      close->m_Button = button->AddComponent<Engine::UI::Button>();
                                                  }});
        }

        TracedWidget* m_Template = nullptr;
    };
} // namespace ItemTesting

using namespace ItemTesting;

// Initialize and OnStart run inside InstantiateWidget, but the set-up waits for the screen's own.
// Otherwise the widget would be set up twice for one show, once when made and once with the
// screen.
TEST_F(ScreenItemTest, AWidgetMadeBeforeTheFirstShowIsSetUpOnlyAtThatShow)
{
    auto operation = holder->Show(ScreenMaker::ID);
    Settle();

    EXPECT_THAT(Trace(),
                ElementsAre("blocker(true)", "Maker.Initialize", "Maker.OnStart", "Made.Initialize", "Made.OnStart",
                            "Maker.OnSetupBeforeShow", "Made.OnSetupBeforeShow", "Maker.OnEnable", "Maker.OnShow(true)",
                            "Made.OnShow(true)", "Maker.OnStackChange(true, 0)", "Maker.OnFadeIn",
                            "holder.OnTopScreenChanged(null, Maker)", "blocker(false)"));
    EXPECT_EQ(Loaded<ScreenMaker>()->Made->Provider(), static_cast<IWidgetProvider*>(ItemOf(operation).get()));
}

TEST_F(ScreenItemTest, AWidgetMadeAfterTheFirstShowIsSetUpAtOnceAndAtEveryLaterShow)
{
    Stack<ScreenA, ScreenB>();
    auto operation = holder->Show(ScreenMaker::ID);
    Settle();
    // Taken while Maker is on the stack and used after its close, which works because a closed
    // screen keeps its instance.
    Engine::Transform* parent = Loaded<ScreenMaker>()->Owner()->GetTransform();
    holder->Close(ScreenMaker::ID);
    Trace().clear();

    IWidgetProvider& provider = *ItemOf(operation);
    TracedWidget* late = provider.InstantiateWidget(m_Template, parent);
    EXPECT_THAT(Trace(), ElementsAre("Made.Initialize", "Made.OnStart", "Made.OnSetupBeforeShow"))
        << "set up at once, even while the screen is closed";
    EXPECT_EQ(late->Provider(), &provider);

    Trace().clear();
    holder->Show(ScreenMaker::ID);
    // Two entries, because the widget from OnStart and the late one are copies of the same
    // template and trace under the same name.
    EXPECT_THAT(TraceOf("Made.OnSetupBeforeShow"), ElementsAre("Made.OnSetupBeforeShow", "Made.OnSetupBeforeShow"));
}

// The last argument of InstantiateWidget decides about nested widgets. With true, MadeInner goes
// through its three calls only after Made has finished all of its own.
TEST_F(ScreenItemTest, ChildWidgetsOfAMadeWidgetAreRegisteredOnlyWhenAsked)
{
    auto operation = holder->Show(ScreenMaker::ID);
    Settle();
    IWidgetProvider& provider = *ItemOf(operation);
    Engine::Transform* parent = Loaded<ScreenMaker>()->Owner()->GetTransform();

    for (bool children : {false, true})
    {
        Trace().clear();
        provider.InstantiateWidget(m_Template, parent, false, children);
        const std::vector<std::string> expected =
            children
                ? std::vector<std::string>{"Made.Initialize",      "Made.OnStart",      "Made.OnSetupBeforeShow",
                                           "MadeInner.Initialize", "MadeInner.OnStart", "MadeInner.OnSetupBeforeShow"}
                : std::vector<std::string>{"Made.Initialize", "Made.OnStart", "Made.OnSetupBeforeShow"};
        EXPECT_EQ(Trace(), expected) << "children " << children;
    }
}

// The hide, clean-up and deinitialise calls run inside DestroyWidget, the outer widget completing
// all three before the nested one begins. The object itself is gone a frame later.
TEST_F(ScreenItemTest, DestroyWidgetHidesCleansUpAndUnregistersTheWidgetAndItsNestedOnesBeforeDestroyingThem)
{
    auto operation = holder->Show(ScreenMaker::ID);
    Settle();
    IWidgetProvider& provider = *ItemOf(operation);
    TracedWidget* widget =
        provider.InstantiateWidget(m_Template, Loaded<ScreenMaker>()->Owner()->GetTransform(), false, true);
    Trace().clear();

    provider.DestroyWidget(widget);

    EXPECT_THAT(Trace(),
                ElementsAre("Made.OnHide(false, false)", "Made.OnCleanUp", "Made.DeInitialize",
                            "MadeInner.OnHide(false, false)", "MadeInner.OnCleanUp", "MadeInner.DeInitialize"));
    // The reference turns null once the widget is destroyed, which a raw pointer could not show.
    Engine::ObjectRef<TracedWidget> gone(widget);
    runtime.RunFrames(1);
    EXPECT_EQ(gone.Get(), nullptr);
    // A count of 1 also proves that the nested widget was unregistered; had MadeInner stayed in
    // the list, it would be 2.
    EXPECT_EQ(ItemOf(operation)->Widgets().size(), 1u) << "only the widget made at the start is left";
}

// The synchronous call does not refuse such a widget: it logs the message, and the initialisation
// has finished after one more frame.
TEST_F(ScreenItemTest, AnAsynchronousWidgetRegisteredBySyncCallIsReportedAndStillInitialised)
{
    auto operation = holder->Show(ScreenMaker::ID);
    Settle();
    SceneObject* asyncTemplate = SceneObject::CreateTemplate("asyncMade");
    auto* original = asyncTemplate->AddComponent<AsyncWidget>();

    ItemOf(operation)->InstantiateWidget(original, Loaded<ScreenMaker>()->Owner()->GetTransform());
    EXPECT_TRUE(log.Contains("You are Initializing Widget with Async Init by sync call. It might cause some "
                             "issues!!! Use InstantiateWidgetAsync!!!"));
    runtime.RunFrames(1);
    EXPECT_THAT(TraceOf("asyncMade"), ElementsAre("asyncMade.Initialized"));
}

TEST_F(ScreenItemTest, TheWaitsCompleteAtOnceWhenDoneAndWaitForHideWaitsForTheClose)
{
    Stack<ScreenA>();
    auto operation = holder->Show(ScreenB::ID);
    auto shown = operation->WaitForShow();
    auto hidden = operation->WaitForHide();
    // Assigned only after Settle, since this wait is taken from the screen instance, which exists
    // once the load is done.
    auto screenHidden = Engine::Task<>();
    Settle();
    ScreenB* b = Loaded<ScreenB>();
    // An assertion that stops the test, because Result is meaningful only for a completed task.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), b);
    EXPECT_FALSE(hidden.IsCompleted());
    screenHidden = b->WaitForHide();

    holder->Close(ScreenB::ID);
    EXPECT_FALSE(hidden.IsCompleted()) << "the waiters go on at the update phase, not inside the close";
    EXPECT_FALSE(screenHidden.IsCompleted());
    runtime.RunFrames(1);
    ASSERT_TRUE(hidden.IsCompleted());
    EXPECT_EQ(hidden.Result(), b);
    EXPECT_TRUE(screenHidden.IsCompleted());
    EXPECT_TRUE(Loaded<ScreenA>()->WaitForHide().IsPending()) << "A is still on the stack";
}

// Destroying the object goes round Close, so the wait is left incomplete. Two frames are more than
// the single one a waiter needs to go on after a normal close.
TEST_F(ScreenItemTest, AScreenDestroyedOnTheStackDropsItsHideWaitWithoutResumingIt)
{
    Stack<ScreenA, ScreenB>();
    ScreenB* b = Loaded<ScreenB>();
    Engine::Task<> hidden = b->WaitForHide();
    Engine::DestroyNow(b->Owner());
    runtime.RunFrames(2);
    EXPECT_FALSE(hidden.IsCompleted());
}

TEST_F(ScreenItemTest, TheShowWaitGivesNullAfterAFailedLoad)
{
    auto operation = holder->Show(ScreenMissing::ID);
    // Taken after Show has already failed: no frame is run in this test. A caller therefore has to
    // check the result for null, as the wait itself completes normally.
    auto wait = operation->WaitForShow();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result(), nullptr);
    ASSERT_EQ(handler.Failures.size(), 1u);
    EXPECT_NE(handler.Failures[0].find("has no template"), std::string::npos) << handler.Failures[0];
}

TEST_F(ScreenItemTest, TheCloseButtonClosesItsOwnScreenEvenWhenItIsNotTheTop)
{
    Stack<ScreenA, ScreenClosable, ScreenPopup>();
    auto* button = Loaded<ScreenClosable>()->Owner()->Find("Close")->GetComponent<Engine::UI::Button>();

    // No Settle follows, so the close has to be done when the click returns. Closable sits between
    // A and Popup and is taken out of the middle, leaving Popup on top.
    button->onClick.Invoke();

    EXPECT_EQ(holder->GetOnStack<ScreenClosable>(false), nullptr);
    EXPECT_NE(holder->GetOnStack<ScreenPopup>(true), nullptr);
    EXPECT_EQ(button->onClick.CodeListenerCount(), 0u) << "the hide removed the listener";
}
