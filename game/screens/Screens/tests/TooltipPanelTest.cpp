/*
 * Tests a tooltip window that shows either a text or a caller's content object, placed by an
 * origin in the UI or in the world. Show sets the content, size and position at once, then the
 * window scales in over the following frames; the next press or back key scales it out again. The
 * fixture builds a 540 by 960 canvas holding an origin and a panel from AddTooltipPanel. The
 * placement tests can therefore read positions straight after Show, while the animation and input
 * tests must run frames.
 */
#include "game/Screens/TooltipPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

namespace
{
    using Scripts::Runtime::Screens::AddTooltipPanel;
    using Scripts::Runtime::Screens::TooltipPanel;

    class TooltipPanelTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime;
        Engine::UI::LayoutRect* screens = nullptr;
        Engine::UI::LayoutRect* origin = nullptr;
        TooltipPanel* tooltips = nullptr;

        void SetUp() override
        {
            screens = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::LayoutRect>();
            // The height matters to the placement test: half of 960 is the limit of 480 used
            // there.
            screens->SetSizeDelta({540, 960});
            origin = Engine::SceneObject::Create("Army", screens->Owner())->AddComponent<Engine::UI::LayoutRect>();
            origin->SetSizeDelta({40, 40});
            tooltips = AddTooltipPanel(Engine::SceneObject::Create("Tooltip", screens->Owner()));
            // One frame passes before any test calls Show.
            runtime.RunFrames(1);
        }

        Engine::UI::LayoutRect* Window() const { return tooltips->TooltipWindow.Get(); }
        float Scale() const { return Window()->LocalScale().x; }
    };

    // At 60 frames a second, 6 frames are 0.1 s, halfway through the 0.2 s scale-in. The 8 after
    // them bring it to about 0.23 s, past the end.
    TEST_F(TooltipPanelTest, TheWindowScalesInOverAFifthOfASecondAndTheNextTouchOrBackKeyHidesIt)
    {
        struct Case
        {
            const char* Name;
            bool BackKey;
        };
        // Both passes use the same panel, so the second also proves that a tooltip can be shown
        // again after it was hidden.
        for (const Case& c : {Case{"touch", false}, Case{"back key", true}})
        {
            SCOPED_TRACE(c.Name);
            tooltips->Show("Your army cannot fight this battle.", origin, false, false);
            ASSERT_TRUE(tooltips->IsShown());
            EXPECT_EQ(tooltips->ShownText(), "Your army cannot fight this battle.");
            EXPECT_FLOAT_EQ(Scale(), 0.0f);
            runtime.RunFrames(6); // 0.1 s
            EXPECT_GT(Scale(), 0.05f);
            EXPECT_LT(Scale(), 0.95f);
            runtime.RunFrames(8);
            EXPECT_FLOAT_EQ(Scale(), 1.0f);
            ASSERT_TRUE(tooltips->IsShown()) << "no input, no hiding";

            Engine::Input::InputInjector input;
            if (c.BackKey)
                input.PressKey(Engine::Input::Key::Escape);
            else
                input.PressAt({10, 10});
            // Two frames are enough for the input to be noticed and the panel to count as hidden,
            // although the window is still shrinking at this point.
            runtime.RunFrames(2);
            EXPECT_FALSE(tooltips->IsShown());
            runtime.RunFrames(6);
            EXPECT_FLOAT_EQ(Scale(), 0.0f) << "scaled out in a tenth of a second";
            // The press is let go and a frame run, so that it is not still held when the next pass
            // shows its tooltip.
            if (c.BackKey)
                input.ReleaseKey(Engine::Input::Key::Escape);
            else
                input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        // A press while nothing is shown changes nothing.
        Engine::Input::InputInjector input;
        input.PressAt({10, 10});
        runtime.RunFrames(2);
        input.ReleaseMouse();
        runtime.RunFrames(1);
        EXPECT_FALSE(tooltips->IsShown());
        EXPECT_FLOAT_EQ(Scale(), 0.0f);
    }

    TEST_F(TooltipPanelTest, ATextAfterAContentObjectDestroysItAndTakesTheWindowsOwnSizeAgain)
    {
        // Taken before any content is shown, because the content resizes the window.
        const Engine::Vector2 ownSize = Window()->SizeDelta();
        tooltips->Show("Stunned for 2 turns", origin, true, true);
        EXPECT_TRUE(tooltips->IsLight());
        EXPECT_EQ(tooltips->ShownText(), "Stunned for 2 turns");
        EXPECT_FALSE(tooltips->Text->Owner()->ActiveSelf()) << "the normal text is put away";

        auto* content = Engine::SceneObject::Create("Details")->AddComponent<Engine::UI::LayoutRect>();
        // The window adds a margin of 20 to the width and 60 to the height, so 200 by 100 becomes
        // 220 by 160.
        content->SetSizeDelta({200, 100});
        // An off-centre position, so the check for (0, 0) below proves that Show centres the
        // content.
        content->SetAnchoredPosition({77, 33});
        tooltips->Show(content, origin);
        EXPECT_EQ(Window()->SizeDelta(), (Engine::Vector2{220, 160}));
        EXPECT_FALSE(tooltips->IsLight());
        EXPECT_EQ(tooltips->ShownText(), "");
        EXPECT_EQ(content->Parent(), Window());
        EXPECT_EQ(content->AnchoredPosition(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(content->AnchorMin(), (Engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(content->Pivot(), (Engine::Vector2{0.5f, 0.5f}));

        // A plain pointer could not tell that its object is gone; this reference reads null once
        // the object is destroyed.
        Engine::ObjectRef<Engine::UI::LayoutRect> shown(content);
        tooltips->Show("Again", origin, false, false);
        // The content's destruction is checked only after a frame has run.
        runtime.RunFrames(1);
        EXPECT_EQ(shown.Get(), nullptr) << "the content object is destroyed";
        EXPECT_EQ(tooltips->ShownText(), "Again");
        EXPECT_FALSE(tooltips->IsLight());
        EXPECT_EQ(Window()->SizeDelta(), ownSize);
    }

    // The window's y plus its height may not exceed 480. A window that fits keeps its place over
    // the origin; one that does not is lowered until the sum is exactly 480, and its x is left
    // alone.
    TEST_F(TooltipPanelTest, AWindowThatWouldPassTheMiddleLineComesDownByTheExcess)
    {
        const float windowHeight = Window()->SizeDelta().y;
        origin->SetAnchoredPosition({30, -200});
        tooltips->Show("Sort by power", origin, false, false);
        const Engine::Vector2 low = Window()->AnchoredPosition();
        EXPECT_LE(low.y + windowHeight, 480.0f) << "low enough: placed over its origin";

        // Only y differs from the first placement, so x must come out the same.
        origin->SetAnchoredPosition({30, 430});
        tooltips->Show("Sort by power", origin, false, false);
        EXPECT_FLOAT_EQ(Window()->AnchoredPosition().y, 480.0f - windowHeight);
        EXPECT_FLOAT_EQ(Window()->AnchoredPosition().x, low.x) << "x stays";

        auto* content = Engine::SceneObject::Create("Details")->AddComponent<Engine::UI::LayoutRect>();
        content->SetSizeDelta({200, 100});
        tooltips->Show(content, origin);
        // Content 100 high makes a window 160 high, so y is 320. Using the height of the text
        // window would give another value.
        EXPECT_FLOAT_EQ(Window()->AnchoredPosition().y, 480.0f - 160.0f) << "by the content window's own height";
    }

    // The anchored position is the object's offset from the camera: 103 - 100 = 3 across and 48 -
    // 50 = -2 up. The distance in depth does not change it.
    TEST_F(TooltipPanelTest, AWorldObjectIsPlacedWhereItStandsForTheMainCamera)
    {
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<Engine::Render::Camera>();
        // The panel is given no camera; it has to find the main one, so the flag must be set
        // before Show.
        camera->SetIsMain(true);
        cameraObject->GetTransform()->SetPosition({100, 50, -10});
        Engine::SceneObject* unit = Engine::SceneObject::Create("Unit");
        unit->GetTransform()->SetPosition({103, 48, 0});
        tooltips->Show("A world tooltip", unit->GetTransform(), false, false);
        EXPECT_FLOAT_EQ(Window()->AnchoredPosition().x, 3.0f);
        EXPECT_FLOAT_EQ(Window()->AnchoredPosition().y, -2.0f);
    }

    // The component is added directly, without AddTooltipPanel, so it has no window. Show must
    // then leave the panel hidden, even with a null origin, and Hide must be harmless.
    TEST(TooltipPanel, WithoutAWindowNothingIsShown)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* lone = Engine::SceneObject::Create("Lone")->AddComponent<TooltipPanel>();
        lone->Show("Nowhere", nullptr, false, false);
        EXPECT_FALSE(lone->IsShown());
        lone->Hide();
        EXPECT_FALSE(lone->IsShown());
    }
} // namespace
