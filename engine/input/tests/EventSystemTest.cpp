/*
 * Tests pointer event delivery from injected input to handlers without a real window. Each test
 * queues input through InputInjector, runs frames on a headless runtime so that the event system
 * processes it, and compares what small behaviours wrote to g_Log. A simple raycaster decides
 * which object is hit from the pointer's x alone. Most checks compare the whole log, so missing,
 * extra and misordered events all fail.
 */
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Input;

namespace
{
    // Points at the log of the running test, from SetUp to TearDown. Handlers write through it
    // without a null check, so events may only be delivered in between.
    std::vector<std::string>* g_Log = nullptr;

    // Records every event it gets as "<object>:<event>".
    class Recorder : public Behaviour<Recorder>,
                     public IPointerDown,
                     public IPointerUp,
                     public IPointerClick,
                     public IBeginDrag,
                     public IDrag,
                     public IEndDrag,
                     public IScroll
    {
    public:
        void OnPointerDown(PointerEvent&) override { Note("down"); }
        void OnPointerUp(PointerEvent&) override { Note("up"); }
        void OnPointerClick(PointerEvent&) override { Note("click"); }
        void OnBeginDrag(PointerEvent&) override { Note("begin"); }
        void OnDrag(PointerEvent&) override { Note("drag"); }
        void OnEndDrag(PointerEvent&) override { Note("end"); }
        void OnScroll(PointerEvent&) override { Note("scroll"); }

    private:
        void Note(const char* what) { g_Log->push_back(Owner()->Name() + ":" + what); }
    };

    // Has no drag handler, so moving from one half to the other while pressed cannot start a drag.
    class Presser : public Behaviour<Presser>, public IPointerDown, public IPointerUp, public IPointerClick
    {
    public:
        void OnPointerDown(PointerEvent&) override { g_Log->push_back(Owner()->Name() + ":down"); }
        void OnPointerUp(PointerEvent&) override { g_Log->push_back(Owner()->Name() + ":up"); }
        void OnPointerClick(PointerEvent&) override { g_Log->push_back(Owner()->Name() + ":click"); }
    };

    // Lacks a pointer-down handler, so a press reaches it only through the fallback to click
    // handlers in ProcessPress.
    class ClickOnly : public Behaviour<ClickOnly>, public IPointerClick, public ISubmit
    {
    public:
        void OnPointerClick(PointerEvent&) override { g_Log->push_back(Owner()->Name() + ":click"); }
        void OnSubmit(BaseEvent&) override { g_Log->push_back(Owner()->Name() + ":submit"); }
    };

    class DragOnly : public Behaviour<DragOnly>, public IBeginDrag, public IDrag, public IEndDrag
    {
    public:
        void OnBeginDrag(PointerEvent&) override { g_Log->push_back(Owner()->Name() + ":begin"); }
        void OnDrag(PointerEvent& e) override
        {
            // Logs the movement of this frame as a whole number, so tests can tell it from the
            // distance since the press.
            g_Log->push_back(Owner()->Name() + ":drag " + std::to_string(static_cast<int>(e.delta.x)));
        }
        void OnEndDrag(PointerEvent&) override { g_Log->push_back(Owner()->Name() + ":end"); }
    };

    // Hits whatever object is registered for the left or right half of the screen.
    class HalvesRaycaster : public IRaycaster
    {
    public:
        int Priority() const override { return 0; }
        bool IsUserInterface() const override { return true; }
        void Raycast(const PointerEvent& e, std::vector<RaycastResult>& results) override
        {
            // Left (x 100) and Right (x 400) fall on either side of the border at 270. A null half
            // counts as a miss.
            SceneObject* hit = e.position.x < 270 ? left : right;
            if (hit == nullptr)
                return;
            RaycastResult result;
            result.object = hit;
            // RemoveRaycaster uses the module to find and clear stored results that came from this
            // raycaster.
            result.module = this;
            results.push_back(result);
        }
        SceneObject* left = nullptr;
        SceneObject* right = nullptr;
    };

    // The runtime is declared first, so it is built before the other members and destroyed after
    // them.
    class EventSystemTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            g_Log = &log;
            EventSystem::Current().AddRaycaster(&raycaster);
        }
        void TearDown() override
        {
            // The raycaster is destroyed before the runtime, so the event system has to drop its
            // pointer here.
            EventSystem::Current().RemoveRaycaster(&raycaster);
            g_Log = nullptr;
        }

        Testing::HeadlessRuntime runtime;
        HalvesRaycaster raycaster;
        std::vector<std::string> log;
    };

    const Vector2 Left{100, 300};
    const Vector2 Right{400, 300};
} // namespace

TEST_F(EventSystemTest, PressAndReleaseDeliverClicksOnlyOverTheSameHandler)
{
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Presser>();
    SceneObject* b = SceneObject::Create("B");
    b->AddComponent<Presser>();
    raycaster.left = a;
    raycaster.right = b;
    InputInjector input;

    struct Case
    {
        Vector2 press;
        Vector2 release;
        std::vector<std::string> expected;
    };
    // The second case releases over another handler and so gets no click. The third moves 5 px on
    // each axis but stays over B, so it does.
    const Case cases[] = {
        {Left, Left, {"A:down", "A:up", "A:click"}},
        {Left, Right, {"A:down", "A:up"}},
        {Right, {405, 305}, {"B:down", "B:up", "B:click"}},
    };
    for (const auto& c : cases)
    {
        log.clear();
        input.PressAt(c.press);
        runtime.RunFrames(1);
        // Move and release are applied in one batch, so the release is judged by the object under
        // the new position.
        input.MoveMouse(c.release);
        input.ReleaseMouse();
        runtime.RunFrames(1);
        EXPECT_EQ(log, c.expected);
    }

    // Press and release within one frame still make a click.
    log.clear();
    // ButtonDown and ButtonUp are both set in this frame, and Process handles the press before the
    // release.
    input.PressAt(Left);
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestParentWithAHandler)
{
    SceneObject* row = SceneObject::Create("Row");
    row->AddComponent<ClickOnly>();
    SceneObject* label = SceneObject::Create("Label", row);
    // The raycaster hits the child, which has no handler, so the press has to climb to Row.
    raycaster.left = label;
    InputInjector input;

    input.PressAt(Left);
    runtime.RunFrames(1);
    EXPECT_EQ(EventSystem::Current().Pointer().pointerPress.Get(), row) << "the click handler takes the press";
    EXPECT_EQ(EventSystem::Current().Pointer().rawPointerPress.Get(), label);
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Row:click"}));
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI());

    log.clear();
    EXPECT_TRUE(EventSystem::Execute<ISubmit>(row));
    // Execute addresses just the given object and does not climb to Row, which is why the log
    // below holds a single submit.
    EXPECT_FALSE(EventSystem::Execute<ISubmit>(label));
    EXPECT_EQ(log, (std::vector<std::string>{"Row:submit"}));
}

TEST_F(EventSystemTest, DisabledHandlersAndInactiveObjectsGetNothing)
{
    SceneObject* a = SceneObject::Create("A");
    auto* recorder = a->AddComponent<Recorder>();
    raycaster.left = a;
    InputInjector input;

    // The first round has a disabled handler on an active object, the second an enabled handler on
    // an inactive one. The raycaster reports A in both, so it is event delivery that must refuse.
    recorder->SetEnabled(false);
    input.PressAt(Left);
    input.ReleaseMouse();
    runtime.RunFrames(1);
    a->SetActive(false);
    recorder->SetEnabled(true);
    input.PressAt(Left);
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, DraggingPastTheThresholdCancelsTheClickOfAnotherObject)
{
    // A scroll view (drag handler) holding a button (click handler).
    SceneObject* scroll = SceneObject::Create("Scroll");
    scroll->AddComponent<DragOnly>();
    SceneObject* button = SceneObject::Create("Button", scroll);
    button->AddComponent<ClickOnly>();
    raycaster.left = button;
    InputInjector input;

    input.PressAt({100, 300});
    runtime.RunFrames(1);
    // The squared distance is 25, below 100.
    input.MoveMouse({105, 300}); // below the 10 px threshold
    runtime.RunFrames(1);
    EXPECT_TRUE(log.empty());
    // Now 15 px from the press, so the drag begins. The first drag event reports 10, the step from
    // 105 to 115, not the full 15.
    input.MoveMouse({115, 300});
    runtime.RunFrames(1);
    input.MoveMouse({140, 300});
    runtime.RunFrames(1);
    runtime.RunFrames(1); // no movement, no drag event
    // The pointer is still over Button, but the start of the drag cleared its press, so only the
    // end of the drag is logged.
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Scroll:begin", "Scroll:drag 10", "Scroll:drag 25", "Scroll:end"}));

    log.clear();
    // With a threshold of 50 the 40 px move below is no drag, so the release clicks the button.
    EventSystem::Current().SetDragThreshold(50);
    input.PressAt({100, 300});
    runtime.RunFrames(1);
    input.MoveMouse({140, 300});
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Button:click"}));
}

// Since the press target is also the drag target, starting the drag does not cancel the press. The
// log also fixes the order on release: up, click, end.
TEST_F(EventSystemTest, TheSameObjectMayDragAndStillClick)
{
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Recorder>();
    raycaster.left = a;
    InputInjector input;
    input.PressAt({100, 300});
    runtime.RunFrames(1);
    input.MoveMouse({150, 300});
    runtime.RunFrames(1);
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:begin", "A:drag", "A:up", "A:click", "A:end"}));
}

TEST_F(EventSystemTest, AnObjectDestroyedWhilePressedIsForgotten)
{
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Recorder>();
    raycaster.left = a;
    InputInjector input;
    input.PressAt(Left);
    runtime.RunFrames(1);
    // The raycaster holds a plain pointer, so it must let go of A before A is destroyed.
    raycaster.left = nullptr;
    DestroyNow(a);
    // The release finds no press target any more, so neither up nor click is sent.
    input.MoveMouse({200, 300});
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A:down"}));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUI());
}

TEST_F(EventSystemTest, TheWheelScrollsWhatIsUnderThePointer)
{
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Recorder>();
    raycaster.left = a;
    InputInjector input;
    // Scroll events carry no position, so the pointer has to be moved over A first.
    input.MoveMouse(Left);
    input.Scroll({0, 2});
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A:scroll"}));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    // The next BeginFrame resets the scroll amount, so the axis falls back to zero without new
    // wheel input.
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}
