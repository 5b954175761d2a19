/*
 * Feeds injected mouse input to the service in a headless runtime and compares the ordered log of
 * raised events with the expected one. Press, MoveTo and Release each run one whole frame, so the
 * number of calls decides how many "drag" entries appear. Tests that need a move and a release in
 * the same frame use the injector directly and then run a single frame.
 */
#include "game/Input/VeyraInputService.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Scripts::Runtime::Input::PointerData;
using Scripts::Runtime::Input::VeyraInputService;

namespace
{
    // Everything left of x = 100 is a user-interface element.
    class LeftStripRaycaster : public Input::IRaycaster
    {
    public:
        int Priority() const override { return 0; }
        bool IsUserInterface() const override { return true; }
        void Raycast(const Input::PointerEvent& e, std::vector<Input::RaycastResult>& results) override
        {
            // The edge itself is outside the strip: a pointer at x = 98 hits the button, one at x
            // = 100 does not.
            if (e.position.x >= 100)
                return;
            Input::RaycastResult result;
            result.object = button;
            result.module = this;
            results.push_back(result);
        }
        SceneObject* button = nullptr;
    };

    class VeyraInputServiceTest : public ::testing::Test
    {
    protected:
        VeyraInputServiceTest()
        {
            raycaster.button = SceneObject::Create("Button");
            // The event system is given the address of a member, so the destructor has to take it
            // out again before the member is gone.
            Input::EventSystem::Current().AddRaycaster(&raycaster);
            service.OnStart();
            service.OnClick().Add([this](PointerData p) { Note("click", p); });
            service.OnBeginDrag().Add([this](PointerData p) { Note("begin", p); });
            service.OnDragFinished().Add([this](PointerData p) { Note("finished", p); });
            service.OnDrag().Add([this](Vector3, Vector3) { log.push_back("drag"); });
        }
        ~VeyraInputServiceTest() override { Input::EventSystem::Current().RemoveRaycaster(&raycaster); }

        void Note(const char* what, const PointerData& p)
        {
            // Only events that carry PointerData come through here; "drag" is logged without a
            // suffix and leaves last unchanged.
            log.push_back(std::string(what) + (p.IsOverUI ? " ui" : ""));
            last = p;
        }

        // One frame: the input snapshot, then the service's update as the container runs it.
        void Frame()
        {
            // The snapshot has to come first, because the service polls the input state and would
            // otherwise act on the previous frame.
            runtime.RunFrames(1);
            service.OnUpdate();
        }

        void Press(Vector2 at)
        {
            input.PressAt(at);
            Frame();
        }
        void MoveTo(Vector2 at)
        {
            input.MoveMouse(at);
            Frame();
        }
        void Release()
        {
            input.ReleaseMouse();
            Frame();
        }

        // Declared first, so it is built before the other members and destroyed after them.
        Testing::HeadlessRuntime runtime;
        LeftStripRaycaster raycaster;
        Input::InputInjector input;
        VeyraInputService service;
        std::vector<std::string> log;
        PointerData last;
    };

    using Log = std::vector<std::string>;
} // namespace

TEST_F(VeyraInputServiceTest, ReleaseDistanceDecidesClickOrDragFinished)
{
    // The event system's threshold is 10 pixels.
    Press({200, 300});
    Release();
    EXPECT_EQ(log, (Log{"click"}));

    log.clear();
    // Move and release share one frame, so the service sees a distance of 9 together with the
    // release: below 10, no drag begins and a click follows.
    Press({200, 300});
    input.MoveMouse({209, 300});
    input.ReleaseMouse();
    Frame();
    EXPECT_EQ(log, (Log{"click"})) << "9 pixels";
    EXPECT_EQ(last.Position, Vector3(209, 300, 0));

    log.clear();
    Press({200, 300});
    MoveTo({210, 300});
    // The release frame still passes through the drag step before the release is handled, which
    // gives the second "drag" ahead of "finished".
    Release();
    EXPECT_EQ(log, (Log{"begin", "drag", "drag", "finished"})) << "10 pixels; the drag reports every frame";
    EXPECT_EQ(last.Position, Vector3(210, 300, 0));
}

TEST_F(VeyraInputServiceTest, ADragThatComesBackEndsWithAClick)
{
    Press({200, 300});
    MoveTo({230, 300});
    MoveTo({215, 300});
    MoveTo({203, 300});
    // The three moves log one drag each and the release frame the fourth. The pointer is then 3
    // pixels from the press, below 10, so a click closes the sequence.
    Release();
    EXPECT_EQ(log, (Log{"begin", "drag", "drag", "drag", "drag", "click"}));
}

TEST_F(VeyraInputServiceTest, TwoFingersDragNothing)
{
    // With this key held the injected press has to count as more than one touch, which keeps the
    // service out of its drag step. The release is 100 pixels from the press, hence "finished".
    input.PressKey(Input::Key::LeftControl);
    Press({200, 300});
    MoveTo({260, 300});
    MoveTo({300, 300});
    Release();
    EXPECT_EQ(log, (Log{"finished"})) << "no drag events; the release still goes by distance";
}

TEST_F(VeyraInputServiceTest, OverTheInterfaceIsTakenFromThePress)
{
    Press({50, 300});
    MoveTo({55, 300});
    Release();
    EXPECT_EQ(log, (Log{"click ui"}));

    // Pressed on the interface, released over the map: still the interface's.
    log.clear();
    Press({95, 300});
    // 95 to 104 is 9 pixels, still a click, but it crosses the edge of the strip at 100.
    input.MoveMouse({104, 300});
    input.ReleaseMouse();
    // The frame is split here so that the pointer can be shown to be off the interface before the
    // service handles the release.
    runtime.RunFrames(1);
    EXPECT_FALSE(service.IsPointerOverUI());
    service.OnUpdate();
    EXPECT_EQ(log, (Log{"click ui"}));

    // Pressed over the map, released over the interface: the map's.
    log.clear();
    Press({105, 300});
    // 7 pixels, again a click, this time crossing into the strip.
    input.MoveMouse({98, 300});
    input.ReleaseMouse();
    Frame();
    EXPECT_EQ(log, (Log{"click"}));
}

TEST_F(VeyraInputServiceTest, SuppressionFreezesTracking)
{
    // This frame records the press at x = 200 and logs nothing, as the distance is zero.
    Press({200, 300});
    service.SetSuppressed(true);
    MoveTo({260, 300});
    MoveTo({280, 300});
    EXPECT_TRUE(log.empty()) << "nothing while suppressed";
    // The press is resumed when the suppression ends.
    service.SetSuppressed(false);
    // Measured from the old press the distance is 90, so the drag begins here; the release frame
    // adds the second "drag" and "finished".
    MoveTo({290, 300});
    Release();
    EXPECT_EQ(log, (Log{"begin", "drag", "drag", "finished"}));

    // A whole press and release while suppressed is never seen.
    log.clear();
    service.SetSuppressed(true);
    Press({200, 300});
    Release();
    service.SetSuppressed(false);
    // One frame without suppression shows that no press was left behind to raise a late event.
    Frame();
    EXPECT_TRUE(log.empty());
}
