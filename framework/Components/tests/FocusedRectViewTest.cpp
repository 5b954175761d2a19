/*
 * Checks a view that darkens the screen around a rectangular opening and reports presses inside
 * and outside it. Make builds a view with its screen settings, clickable area and background; a
 * test then changes the rectangle or a flag and reads the panels back. The rectangle is given as
 * centre and size, and the panels take up what is left of the screen. The last test feeds mouse
 * input through the runtime and collects the reported positions.
 */
#include "framework/Components/FocusedRectView.h"

#include "framework/Utilities/FastUpdate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/render/MaterialDraw.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "engine/world2d/Collider2D.h"

#include <gtest/gtest.h>

#include <vector>

using Korvel::Framework::Components::FocusedRectView;

namespace
{
    class FocusedRectViewTest : public ::testing::Test
    {
    protected:
        // FastUpdate keeps static state, so it is cleared before and after a test. The runtime
        // member is constructed before this body and destroyed after the destructor's, so both
        // resets run while it exists.
        FocusedRectViewTest() { Korvel::Framework::Core::Utilities::FastUpdate::Reset(); }
        ~FocusedRectViewTest() override { Korvel::Framework::Core::Utilities::FastUpdate::Reset(); }

        FocusedRectView* Make(int width, int height)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Tutorial");
            object->AddComponent<Engine::UI::LayoutRect>();
            auto* view = object->AddComponent<FocusedRectView>();
            // The settings go in before the two create calls because the panel sizes are derived
            // from them.
            view->ScreenSetings = std::make_shared<Korvel::Framework::Core::Settings::ScreenSettings>();
            view->ScreenSetings->ScreenWidth = width;
            view->ScreenSetings->ScreenHeight = height;
            view->CreateClickAbleArea();
            view->CreateBackground();
            return view;
        }

        static Engine::Vector2 Size(Engine::SceneObject* panel)
        {
            return dynamic_cast<Engine::UI::LayoutRect*>(panel->GetTransform())->SizeDelta();
        }
        static Engine::Vector3 At(Engine::SceneObject* panel) { return panel->GetTransform()->LocalPosition(); }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(FocusedRectViewTest, FourPanelsTileTheScreenAroundTheOpening)
{
    FocusedRectView* view = Make(1080, 1920);
    view->SetRectangle({0, 0, 200, 100});
    struct Case
    {
        Engine::SceneObject* panel;
        Engine::Vector2 size;
        Engine::Vector3 at;
    };
    // Top and bottom span the full width and share the leftover height: (1920 - 100) / 2 = 910,
    // centred at 50 + 455 = 505. The sides are as high as the opening and (1080 - 200) / 2 = 440
    // wide, centred at 100 + 220 = 320.
    const Case cases[] = {
        {view->Top.Get(), {1080, 910}, {0, 505, -99}},
        {view->Bottom.Get(), {1080, 910}, {0, -505, -99}},
        {view->Left.Get(), {440, 100}, {-320, 0, -99}},
        {view->Right.Get(), {440, 100}, {320, 0, -99}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Size(c.panel), c.size) << c.panel->Name();
        EXPECT_EQ(At(c.panel), c.at) << c.panel->Name();
        // The collider has to match the drawn size, or presses would be caught in a different area
        // from the dark one.
        EXPECT_EQ(c.panel->GetComponent<Engine::World2D::BoxCollider2D>()->Size(), c.size) << c.panel->Name();
        EXPECT_FLOAT_EQ(c.panel->GetComponent<Engine::UI::Image>()->GetColor().a, 0.75f);
    }
    EXPECT_EQ(Size(view->ClickAbleArea.Get()), (Engine::Vector2{200, 100}));
    EXPECT_EQ(view->ClickAbleAreaMask.Get()->Owner()->SiblingIndex(), 0);
    EXPECT_EQ(view->ClickAbleAreaFill.Get()->Owner()->Name(), "ImageFill");
}

TEST_F(FocusedRectViewTest, AnOddWidthIsHalvedInWholeNumbers)
{
    FocusedRectView* view = Make(1081, 1920);
    view->SetRectangle({0, 0, 200, 100});
    // 1081 / 2 gives 540 in whole numbers, and less half the opening that is 440; a float division
    // would give 440.5.
    EXPECT_EQ(Size(view->Left.Get()).x, 440.0f);
    EXPECT_EQ(Size(view->Right.Get()).x, 440.0f);
    EXPECT_EQ(Size(view->Top.Get()).x, 1081.0f);

    view->SetRectangle({500, 0, 200, 100});
    // The opening's right edge lies at 500 + 100 = 600, past the half width of 540, which leaves
    // 540 - 600 = -60.
    EXPECT_EQ(Size(view->Right.Get()).x, -60.0f) << "nothing is clamped";
}

TEST_F(FocusedRectViewTest, WithoutMouseBlockThePanelsCatchNothing)
{
    FocusedRectView* view = Make(1080, 1920);
    view->MouseBlock = false;
    // Make has already built the panels with the flag's default, so a redraw follows the change
    // before the checks.
    view->RedrawBackground();
    EXPECT_FALSE(view->Top.Get()->GetComponent<Engine::World2D::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(view->Top.Get()->GetComponent<Engine::UI::Image>()->RaycastTarget());
    EXPECT_FALSE(view->ClickAbleAreaFill.Get()->RaycastTarget()) << "presses pass to the element below";
}

TEST_F(FocusedRectViewTest, TheOpeningShowsTheTargetClear)
{
    FocusedRectView* view = Make(1080, 1920);
    for (auto* image : {view->ClickAbleAreaMask.Get(), view->ClickAbleAreaFill.Get()})
    {
        ASSERT_NE(image->GetMaterial(), nullptr) << image->Owner()->Name();
        EXPECT_FALSE(Engine::Render::MaterialLook::Of(image->GetMaterial().get()).Renders) << image->Owner()->Name();
    }
}

TEST_F(FocusedRectViewTest, PressesInsideAndOutsideTheOpeningAreReported)
{
    FocusedRectView* view = Make(1080, 1920);
    // Puts the view at the middle of the 1080 by 1920 screen. The opening set next covers x 540 to
    // 740 and y 910 to 1010, so the press at 650, 980 falls inside and the one at 300, 960
    // outside.
    view->Owner()->GetTransform()->SetPosition({540, 960, 0});
    view->SetRectangle({100, 0, 200, 100});
    std::vector<Engine::Vector3> inside;
    std::vector<Engine::Vector3> outside;
    view->OnClickEvent.Add([&](Engine::Vector3 at) { inside.push_back(at); });
    view->OnClickOutsideEvent.Add([&](Engine::Vector3 at) { outside.push_back(at); });

    Engine::Input::InputInjector input;
    input.PressAt({650, 980});
    runtime.RunFrames(3);
    input.ReleaseMouse();
    runtime.RunFrames(1);
    input.PressAt({300, 960});
    runtime.RunFrames(1);
    input.ReleaseMouse();
    runtime.RunFrames(1);

    EXPECT_EQ(inside, (std::vector<Engine::Vector3>{{650, 980, 0}})) << "once per press, not while held";
    EXPECT_EQ(outside, (std::vector<Engine::Vector3>{{300, 960, 0}}));

    view->SetBackgroundActive(false);
    input.PressAt({650, 980});
    runtime.RunFrames(1);
    EXPECT_EQ(inside.size(), 1u);
}
