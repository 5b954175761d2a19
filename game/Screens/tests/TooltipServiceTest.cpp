/*
 * Tests the tooltip service in a headless runtime: the scale-in, hiding on input, reuse of the one
 * window for text and content, placement near the top edge, and the case without a parent. Time
 * passes only through RunFrames, so the scale can be checked partway through the tween. The
 * fixture's service is given its parent by SetParent and is never initialised with a context.
 */
#include "game/Screens/TooltipService.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

namespace
{
    using Scripts::Runtime::Screens::TooltipService;

    // Holds a parent for the window and an origin beneath it, rebuilt for each test.
    class TooltipServiceTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime;
        TooltipService tooltips;
        Engine::UI::LayoutRect* screens = nullptr;
        Engine::Transform* origin = nullptr;

        void SetUp() override
        {
            screens = Engine::SceneObject::Create("Screens")->AddComponent<Engine::UI::LayoutRect>();
            origin = Engine::SceneObject::Create("Army", screens->Owner())->AddComponent<Engine::UI::LayoutRect>();
            // Without Initialize there is no screen holder to ask, so this is the parent the
            // window gets.
            tooltips.SetParent(screens);
            runtime.RunFrames(1);
        }

        // Call it only after a successful Show, as it reads the window without a null check.
        float Scale() const { return tooltips.Window()->GetTransform()->LocalScale().x; }
    };

    TEST_F(TooltipServiceTest, TheWindowScalesInOverAFifthOfASecondAndTheNextTouchOrBackKeyHidesIt)
    {
        struct Case
        {
            const char* Name;
            bool BackKey;
        };
        // Both cases use the same service, so the second also proves that a hidden window can be
        // shown again and restarts from zero scale.
        for (const Case& c : {Case{"touch", false}, Case{"back key", true}})
        {
            SCOPED_TRACE(c.Name);
            tooltips.Show("Your army cannot fight this battle.", origin, false, false);
            ASSERT_TRUE(tooltips.IsShown());
            EXPECT_EQ(tooltips.ShownText(), "Your army cannot fight this battle.");
            EXPECT_EQ(tooltips.Window()->GetTransform()->Parent(), screens);
            // No frame has run since Show, so the tween has not yet moved the scale from zero.
            EXPECT_FLOAT_EQ(Scale(), 0.0f);
            runtime.RunFrames(6); // 0.1 s
            EXPECT_GT(Scale(), 0.05f);
            EXPECT_LT(Scale(), 0.95f);
            // Fourteen frames in all, about 0.23 s at 60 frames a second, which is past the fifth
            // of a second the tween takes.
            runtime.RunFrames(8);
            EXPECT_FLOAT_EQ(Scale(), 1.0f);
            ASSERT_TRUE(tooltips.IsShown()) << "no input, no hiding";

            Engine::Input::InputInjector input;
            if (c.BackKey)
                input.PressKey(Engine::Input::Key::Escape);
            else
                input.PressAt({10, 10});
            runtime.RunFrames(2);
            EXPECT_FALSE(tooltips.IsShown());
            // Released before the next round, so that case does not begin with an input still
            // held.
            if (c.BackKey)
                input.ReleaseKey(Engine::Input::Key::Escape);
            else
                input.ReleaseMouse();
            runtime.RunFrames(1);
        }
    }

    // Shows a light text, then a content object, then a text again, and expects the same window
    // throughout the change to content.
    TEST_F(TooltipServiceTest, TheLightVersionAndAContentObjectReuseTheOneWindow)
    {
        tooltips.Show("Stunned for 2 turns", origin, true, true);
        Engine::SceneObject* window = tooltips.Window();
        EXPECT_TRUE(tooltips.IsLight());
        // Centred: at the middle of the screens' width.
        EXPECT_FLOAT_EQ(window->GetTransform()->Position().x, screens->Position().x);

        auto* content = Engine::SceneObject::Create("Details")->AddComponent<Engine::UI::LayoutRect>();
        tooltips.Show(content, origin);
        EXPECT_EQ(tooltips.Window(), window);
        EXPECT_FALSE(tooltips.IsLight());
        // Empty because the label is switched off while content is shown.
        EXPECT_EQ(tooltips.ShownText(), "");
        EXPECT_EQ(content->Parent(), window->GetTransform());

        // A text again puts the content away.
        tooltips.Show("Again", origin, false, false);
        // Switched off, not destroyed: the test can still read the object.
        EXPECT_FALSE(content->Owner()->ActiveSelf());
        EXPECT_EQ(tooltips.ShownText(), "Again");
    }

    // With neither a context nor a parent, Show returns before it creates a window, so Window
    // stays null.
    TEST_F(TooltipServiceTest, WithoutAPlaceToShowItNothingIsShown)
    {
        TooltipService lone;
        lone.Show("Nowhere", origin, false, false);
        EXPECT_FALSE(lone.IsShown());
        EXPECT_EQ(lone.Window(), nullptr);
    }
} // namespace

namespace
{
    TEST_F(TooltipServiceTest, AContentWindowIsTheContentWithItsMarginAndNeverPassesTheTop)
    {
        // A height of 960 puts the top edge 480 above the middle, the limit used by the checks
        // below.
        screens->SetSizeDelta({540, 960});
        auto* content = Engine::SceneObject::Create("Details")->AddComponent<Engine::UI::LayoutRect>();
        content->SetSizeDelta({200, 100});
        tooltips.Show(content, origin);
        auto* window = dynamic_cast<Engine::UI::LayoutRect*>(tooltips.Window()->GetTransform());
        // The content's 200 by 100 plus a margin of 20 by 60.
        EXPECT_EQ(window->SizeDelta(), (Engine::Vector2{220, 160}));
        EXPECT_LE(window->AnchoredPosition().y + 160, 480.0f);

        // An origin near the top: the window comes down by the excess, its x stays.
        auto* high = dynamic_cast<Engine::UI::LayoutRect*>(origin);
        high->SetAnchoredPosition({30, 430});
        tooltips.Show("Sort by power", origin, false, false);
        // From 430 the window would go to 550, and 550 + 120 is past 480, so it is lowered to 360.
        EXPECT_FLOAT_EQ(window->AnchoredPosition().y, 480.0f - 120.0f) << "a text window keeps its own size";
        EXPECT_FLOAT_EQ(window->AnchoredPosition().x, 30.0f);
        // The window still had the content's 220 by 160 before this call, so the size must be set
        // again on each showing.
        EXPECT_EQ(window->SizeDelta(), (Engine::Vector2{360, 120}));
    }
} // namespace
