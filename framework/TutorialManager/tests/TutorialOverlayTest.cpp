/*
 * Checks the overlay by itself, without a tutorial driving it: where the hole is drawn, how it
 * follows its target, how waits for taps end, and what is reset. SetTarget frames an area, the
 * runtime's frames let the overlay track it, and taps are remembered by the overlay until they are
 * invalidated. That memory is shared by the waits, so a test that wants a fresh tap clears the old
 * one first. Masks are cut after a target is framed, since framing clears them.
 */
#include "TutorialFixture.h"

#include "framework/TutorialManager/OnBoarding/TutorialHelper.h"

namespace TutorialTesting
{
    using OnBoarding::TutorialHelper;

    class TutorialOverlayTest : public TutorialFixture
    {
    protected:
        // The overlay is instantiated from a template built in code, so these tests need no
        // tutorial definition or prefab address.
        TutorialOverlayTest()
        {
            Engine::SceneObject* overlayObject = Engine::Instantiate(
                OnBoarding::BuildTutorialOverlayTemplate("TutorialOverlay", m_ScreenSettings), m_Screens, false);
            Overlay = overlayObject->GetComponent<TutorialOverlay>();
        }

        // Compares each number with a tolerance for float rounding. Failures are reported at these
        // lines, which is why the table test adds a trace naming its case.
        static void ExpectRect(const Engine::Rect& rect, Engine::Rect expected)
        {
            EXPECT_FLOAT_EQ(rect.x, expected.x);
            EXPECT_FLOAT_EQ(rect.y, expected.y);
            EXPECT_FLOAT_EQ(rect.width, expected.width);
            EXPECT_FLOAT_EQ(rect.height, expected.height);
        }

        // Belongs to the scene object, not to the test; it must not be used once that object is
        // destroyed.
        TutorialOverlay* Overlay = nullptr;
    };

    // The centre is the position plus the unscaled size times (0.5 - pivot). With a corner pivot
    // that is 10 + 100 * 0.5 = 60 and 20 + 50 * 0.5 = 45. With a centre pivot it stays at {10,
    // 20}.
    TEST_F(TutorialOverlayTest, TheFramedAreaIsTheTargetsCentreAndScaledSizeInTheParentsSpace)
    {
        struct Case
        {
            const char* what;
            Engine::Vector2 pivot;
            Engine::Vector3 ownScale;
            // All zeros means no override, and the target's own scale counts. Otherwise this
            // replaces it: 1.2 turns 100 by 50 into 120 by 60 and leaves the centre where it was.
            Engine::Vector3 overrideScale;
            // Here x and y are the centre of the framed area, not a corner.
            Engine::Rect framed;
        };
        const Case cases[] = {
            {"pivot at the corner", {0, 0}, {1, 1, 1}, {0, 0, 0}, {60, 45, 100, 50}},
            {"pivot at the centre", {0.5f, 0.5f}, {1, 1, 1}, {0, 0, 0}, {10, 20, 100, 50}},
            {"scale override", {0, 0}, {1, 1, 1}, {1.2f, 1.2f, 1}, {60, 45, 120, 60}},
            {"own scale without an override", {0, 0}, {2, 2, 1}, {0, 0, 0}, {60, 45, 200, 100}},
            {"a mirrored scale frames its size", {0.5f, 0.5f}, {-1, 1, 1}, {0, 0, 0}, {10, 20, 100, 50}},
        };
        Engine::SceneObject* parentObject = Engine::SceneObject::Create("Parent", m_Screens);
        auto* parent = parentObject->AddComponent<Engine::UI::LayoutRect>();
        // The parent is moved off the origin so that a result in another space would show: none of
        // the expected centres contains this {-40, 30}.
        parent->SetLocalPosition({-40, 30, 0});
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.what);
            Engine::SceneObject* object = Engine::SceneObject::Create("Target", parentObject);
            auto* target = object->AddComponent<Engine::UI::LayoutRect>();
            target->SetPivot(c.pivot);
            target->SetSizeDelta({100, 50});
            target->SetLocalPosition({10, 20, 0});
            target->SetLocalScale(c.ownScale);
            ExpectRect(TutorialHelper::TargetRect(*parent, *target, c.overrideScale), c.framed);
        }
    }

    TEST_F(TutorialOverlayTest, TheHoleFollowsAMovingTargetAndRedrawsOnlyWhenItMoved)
    {
        Engine::UI::LayoutRect* target = Target({100, 80}, {0, 0});
        OnBoarding::TutorialClickGuide* guide = Overlay->WithClickGuide();
        // The guide is told to follow before the target is set, and its offset is kept as the
        // target moves.
        guide->WithOffset({0, -30, 0}).WithFollowing();
        guide->Show();
        Overlay->SetTarget(target, {0, 0, 0});
        ExpectRect(Overlay->FocusView()->VisibleRect, {0, 0, 100, 80});
        m_Runtime.RunFrames(5);
        // The drawing done by SetTarget itself is not counted; the counter goes up when tracking
        // finds that the target has moved.
        EXPECT_EQ(Overlay->TrackingRedraws(), 0) << "the target stands still";

        target->SetAnchoredPosition({50, 120});
        m_Runtime.RunFrames(1);
        EXPECT_EQ(Overlay->TrackingRedraws(), 1);
        ExpectRect(Overlay->FocusView()->VisibleRect, {50, 120, 100, 80});
        // Taken after the first move, so the checks below measure from a guide that has already
        // followed once.
        const Engine::Vector3 guideAt = guide->Owner()->GetTransform()->LocalPosition();
        m_Runtime.RunFrames(5);
        EXPECT_EQ(Overlay->TrackingRedraws(), 1);
        EXPECT_EQ(guide->Owner()->GetTransform()->LocalPosition(), guideAt) << "moved only with the target";

        target->SetAnchoredPosition({50, 100});
        m_Runtime.RunFrames(1);
        EXPECT_EQ(Overlay->TrackingRedraws(), 2);
        // The target went from y 120 to y 100, so the guide has to drop by the same 20.
        EXPECT_FLOAT_EQ(guide->Owner()->GetTransform()->LocalPosition().y, guideAt.y - 20) << "the guide follows";

        // Destroyed at once, so the next frame's tracking already meets a target that is gone. It
        // must neither fail nor redraw.
        Engine::DestroyNow(target->Owner());
        m_Runtime.RunFrames(2);
        EXPECT_EQ(Overlay->TrackingRedraws(), 2);
        // The hole stays where it was last drawn.
        ExpectRect(Overlay->FocusView()->VisibleRect, {50, 100, 100, 80});
        // The overlay's target area empties although the drawn hole stays, so the two must not be
        // taken for the same value.
        ExpectRect(Overlay->TargetRect(), {0, 0, 0, 0});
    }

    TEST_F(TutorialOverlayTest, AFixedRectangleIsFramedAsGivenAndNotTracked)
    {
        // A plain rectangle has no scene object behind it, so there is nothing to follow and the
        // numbers are used unchanged.
        Overlay->SetTarget(Engine::Rect{-20, 40, 60, 30});
        ExpectRect(Overlay->TargetRect(), {-20, 40, 60, 30});
        ExpectRect(Overlay->FocusView()->VisibleRect, {-20, 40, 60, 30});
        m_Runtime.RunFrames(3);
        EXPECT_EQ(Overlay->TrackingRedraws(), 0);
    }

    TEST_F(TutorialOverlayTest, WaitingForAnyTapEndsTrueInsideFalseOutsideAndAtOnceOnAStaleTap)
    {
        Overlay->SetTarget(Target({100, 80}), {0, 0, 0});
        m_Runtime.RunFrames(1);

        Engine::Task<bool> inside = Overlay->WaitForAnyClick();
        m_Runtime.RunFrames(3);
        EXPECT_FALSE(inside.IsCompleted());
        // Off the centre by 10 on both axes, still inside the 100 by 80 hole.
        Tap({280, 490});
        ASSERT_TRUE(inside.IsCompleted());
        EXPECT_TRUE(inside.Result());

        // Without this the next wait would find the inside tap still stored and end at once with
        // true.
        Overlay->InvalidateLastClick();
        Engine::Task<bool> outside = Overlay->WaitForAnyClick();
        Tap({30, 900});
        ASSERT_TRUE(outside.IsCompleted());
        EXPECT_FALSE(outside.Result());

        // No clearing before this wait, so it takes its answer from the stored outside tap without
        // waiting for a new one.
        Engine::Task<bool> stale = Overlay->WaitForAnyClick();
        EXPECT_TRUE(stale.IsCompleted()) << "nobody cleared the outside tap";
        EXPECT_FALSE(stale.Result());

        Overlay->InvalidateLastClick();
        // This wait carries no result, because it has one way to succeed: a tap in the hole. The
        // outside tap leaves it pending.
        Engine::Task<> target = Overlay->WaitForTargetClick();
        Tap({30, 900});
        EXPECT_FALSE(target.IsCompleted()) << "only a tap in the hole";
        Tap({270, 480});
        EXPECT_TRUE(target.IsCompleted());
    }

    TEST_F(TutorialOverlayTest, DefaultEmptiesTheOverlayButKeepsItsAlpha)
    {
        Engine::UI::LayoutRect* target = Target({100, 80});
        Overlay->SetAlpha(0.4f);
        Overlay->SetTarget(target, {0, 0, 0});
        Overlay->WithHint()->WithText("Tap here").Show();
        Overlay->WithClickGuide()->WithOffset({5, 5, 0}).WithFollowing().Show();
        Overlay->WithNavigation()->WithNext([] {}).WithPrevious([] {});
        // Plants an outside click, so that the wait near the end would end at once if Default
        // failed to forget it.
        Overlay->HandleOutsideClick({1, 1, 0});

        auto* sourceObject = Engine::SceneObject::Create("Icon", target->Owner());
        sourceObject->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({20, 20});
        ImageMask mask;
        mask.Image = sourceObject->AddComponent<Engine::UI::Image>();
        // The same mask is passed twice and gives two entries: duplicates are not merged.
        Overlay->SetupMasking({mask, mask});
        ASSERT_EQ(Overlay->Masking().size(), 2u);
        // The cut-out is named after its source object with "mask" in front, so "Icon" gives
        // "maskIcon".
        EXPECT_EQ(Overlay->Masking()[0]->Owner()->Name(), "maskIcon");
        // While masks are set up, the object of the plain click area is switched off. Default has
        // to switch it on again, or the overlay would be left without it for the next target.
        EXPECT_FALSE(Overlay->FocusView()->ClickAbleAreaMask->Owner()->ActiveSelf());

        Overlay->Default();
        EXPECT_TRUE(Overlay->Masking().empty());
        EXPECT_TRUE(Overlay->FocusView()->ClickAbleAreaMask->Owner()->ActiveSelf());
        EXPECT_FALSE(Overlay->WithHint()->Owner()->ActiveSelf());
        EXPECT_FALSE(Overlay->WithClickGuide()->Visible());
        EXPECT_FALSE(Overlay->WithClickGuide()->IsFollowing);
        EXPECT_EQ(Overlay->WithClickGuide()->Offset(), Engine::Vector3::Zero());
        EXPECT_FALSE(Overlay->WithNavigation()->NextButton->Owner()->ActiveSelf());
        EXPECT_FALSE(Overlay->WithNavigation()->PreviousButton->Owner()->ActiveSelf());
        ExpectRect(Overlay->TargetRect(), {0, 0, 0, 0});
        // The alpha is set once for a tutorial and not per step, so a reset between targets must
        // leave it alone.
        EXPECT_FLOAT_EQ(Overlay->FocusView()->Alpha, 0.4f);
        Engine::Task<bool> tap = Overlay->WaitForAnyClick();
        EXPECT_FALSE(tap.IsCompleted()) << "the old tap is forgotten";

        // Moving the former target would raise the counter if the overlay still held on to it.
        target->SetAnchoredPosition({30, 30});
        m_Runtime.RunFrames(2);
        EXPECT_EQ(Overlay->TrackingRedraws(), 0) << "the tracking stopped";
    }

    TEST_F(TutorialOverlayTest, FramingATargetClearsTheMasksCutBeforeIt)
    {
        Engine::UI::LayoutRect* target = Target({100, 80});
        ImageMask mask;
        mask.Image = target->Owner()->AddComponent<Engine::UI::Image>();
        Overlay->SetTarget(target, {0, 0, 0});
        Overlay->SetupMasking({mask});
        ASSERT_EQ(Overlay->Masking().size(), 1u);
        // Framing the same target again is enough to drop the masks, so SetupMasking has to be
        // called after SetTarget and not before.
        Overlay->SetTarget(target, {0, 0, 0});
        EXPECT_TRUE(Overlay->Masking().empty());
    }

    TEST_F(TutorialOverlayTest, TheNavigationButtonsRunTheirActionsUntilReset)
    {
        OnBoarding::TutorialNavigation* navigation = Overlay->WithNavigation();
        int next = 0;
        int previous = 0;
        navigation->WithNext([&] { ++next; }).WithPrevious([&] { ++previous; });
        navigation->NextButton->Press();
        navigation->PreviousButton->Press();
        EXPECT_EQ(next, 1);
        EXPECT_EQ(previous, 1);
        // After the reset the click handlers are called directly, past the buttons, to show that
        // they accept having no action.
        navigation->Reset();
        navigation->NextClick();
        navigation->PreviousClick();
        EXPECT_EQ(next, 1);
        EXPECT_EQ(previous, 1);
    }

    // Both waits must end when the overlay goes, or code awaiting them would hang. The one for any
    // tap ends with false, as for a tap outside.
    TEST_F(TutorialOverlayTest, WaitsForATapEndAtTheUpdateAfterTheOverlayIsDestroyed)
    {
        Overlay->SetTarget(Target({100, 80}), {0, 0, 0});
        Engine::Task<bool> any = Overlay->WaitForAnyClick();
        Engine::Task<> target = Overlay->WaitForTargetClick();
        m_Runtime.RunFrames(2);
        EXPECT_FALSE(any.IsCompleted());
        // Destroy is deferred to the end of the frame. The first frame's update still sees a
        // living overlay, so the waits end in the second one.
        Engine::Destroy(Overlay->Owner());
        m_Runtime.RunFrames(1);
        EXPECT_FALSE(any.IsCompleted()) << "destroyed after this frame's update";
        m_Runtime.RunFrames(1);
        ASSERT_TRUE(any.IsCompleted());
        EXPECT_FALSE(any.Result());
        EXPECT_TRUE(target.IsCompleted());
    }
} // namespace TutorialTesting
