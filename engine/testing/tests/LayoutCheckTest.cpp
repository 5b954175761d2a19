#include "engine/testing/LayoutCheck.h"

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/MakeRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using Engine::SceneObject;
using Engine::Testing::CheckLayout;
using Engine::Testing::Describe;
using Engine::Testing::MakeRect;
namespace UI = Engine::UI;

namespace
{
    // A 540 x 960 canvas laid out by a frame of a drawing-less pipeline; a throw-away screen
    // filling it, to build on.
    class LayoutCheckTest : public ::testing::Test
    {
    protected:
        LayoutCheckTest()
        {
            pipeline = std::make_unique<Engine::Render::RenderPipeline>(
                runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}));
            canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<UI::LayoutRect>();
            canvas->AddComponent<UI::Canvas>();
            screen = MakeRect(canvas, "Screen", 0, 0, 540, 960);
        }
        ~LayoutCheckTest() override
        {
            pipeline.reset();
            Engine::Screen::Reset();
        }

        static SceneObject* AddButton(SceneObject* parent, const char* name, float x, float y, float w, float h)
        {
            SceneObject* object = MakeRect(parent, name, x, y, w, h);
            object->AddComponent<UI::Image>();
            object->AddComponent<UI::Button>();
            return object;
        }

        static UI::Text* AddCaption(SceneObject* parent, const char* name, float w, float h, std::string text)
        {
            SceneObject* object = MakeRect(parent, name, 10, 10, w, h);
            auto* caption = object->AddComponent<UI::Text>();
            caption->SetFontSize(24);
            caption->SetText(std::move(text));
            return caption;
        }

        std::string Faults()
        {
            runtime.RunFrames(1);
            return Describe(CheckLayout(*screen, Engine::Rect(0, 0, 540, 960)));
        }

        Engine::Testing::HeadlessRuntime runtime;
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline;
        SceneObject* canvas = nullptr;
        SceneObject* screen = nullptr;
    };
} // namespace

// A throw-away screen with one planted fault of each kind: each is refused, named by its path,
// with what is wrong.
TEST_F(LayoutCheckTest, EachPlantedFaultIsRefusedWithItsPathAndWhatIsWrong)
{
    struct Planted
    {
        const char* What;
        std::function<void(SceneObject*)> Plant;
        const char* Expected;
    };
    const Planted cases[] = {
        {"a button off the canvas", [](SceneObject* s) { AddButton(s, "Off", 500, 100, 100, 50); },
         "Screen/Off: lies outside the canvas: (500,100)-(600,150) is not inside (0,0)-(540,960)\n"},
        {"two overlapping buttons",
         [](SceneObject* s)
         {
             AddButton(s, "First", 100, 100, 120, 60);
             AddButton(s, "Second", 180, 130, 120, 60);
         },
         "Screen/Second: overlaps Screen/First: (180,130)-(300,190) and (100,100)-(220,160)\n"},
        {"a caption too long for its box",
         [](SceneObject* s) { AddCaption(s, "Caption", 200, 40, "A caption far too long for this narrow box"); },
         "does not fit"},
        {"a caption on one line running out of its box",
         [](SceneObject* s) {
             AddCaption(s, "Caption", 120, 40, "A caption too wide")
                 ->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
         },
         "runs out of its box"},
        {"a word wider than its box", [](SceneObject* s) { AddCaption(s, "Caption", 60, 200, "Unbreakable"); },
         "is cut inside the word \"Unbreakable\""},
        {"a text box of no width", [](SceneObject* s) { AddCaption(s, "Caption", 0, 40, "Hidden"); },
         "Screen/Caption: the text box of \"Hidden\" is 0x40\n"},
        {"an image of negative height",
         [](SceneObject* s) { MakeRect(s, "Flat", 10, 10, 50, -4)->AddComponent<UI::Image>(); },
         "Screen/Flat: has content but its size is 50x-4\n"},
    };
    for (const Planted& planted : cases)
    {
        Engine::DestroyNow(screen);
        screen = MakeRect(canvas, "Screen", 0, 0, 540, 960);
        planted.Plant(screen);
        const std::string faults = Faults();
        EXPECT_NE(faults.find(planted.Expected), std::string::npos) << planted.What << ":\n" << faults;
        EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << planted.What << ":\n" << faults;
    }
}

// What is drawn over a control on purpose passes: a badge inside its button, a popup whose
// backdrop takes the taps over the screen under it; so do what is not shown: an inactive button
// off the canvas and a list row scrolled out of its masked viewport.
TEST_F(LayoutCheckTest, ABadgeOnItsButtonAPopupOverItsScreenAndWhatIsNotShownPass)
{
    SceneObject* button = AddButton(screen, "Fight", 100, 100, 200, 80);
    AddButton(button, "Badge", 180, 60, 30, 30);
    AddCaption(button, "Label", 180, 40, "Fight");

    SceneObject* popup = MakeRect(screen, "Popup", 0, 0, 540, 960);
    popup->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.5f});
    SceneObject* panel = MakeRect(popup, "Panel", 70, 80, 400, 300);
    panel->AddComponent<UI::Image>();
    AddButton(panel, "Yes", 20, 20, 160, 60);

    AddButton(screen, "Hidden", 600, 100, 50, 50)->SetActive(false);
    SceneObject* viewport = MakeRect(screen, "List", 300, 500, 200, 100);
    viewport->AddComponent<UI::RectMask>();
    AddButton(viewport, "RowOutOfView", 0, 400, 200, 80);

    EXPECT_EQ(Faults(), "");
}

// The two overlapping buttons pass once the later one's popup lays a backdrop over the first,
// and fail again when the backdrop leaves part of the overlap uncovered.
TEST_F(LayoutCheckTest, ABackdropExcusesAnOverlapOnlyWhereItCoversIt)
{
    AddButton(screen, "Under", 100, 100, 200, 100);
    SceneObject* popup = MakeRect(screen, "Popup", 0, 0, 540, 960);
    SceneObject* backdrop = MakeRect(popup, "Backdrop", 0, 0, 540, 960);
    backdrop->AddComponent<UI::Image>();
    AddButton(popup, "Over", 150, 150, 100, 100);
    EXPECT_EQ(Faults(), "");

    UI::LayoutRect* rect = dynamic_cast<UI::LayoutRect*>(backdrop->GetTransform());
    rect->SetSizeDelta({170, 960});
    EXPECT_NE(Faults().find("Screen/Popup/Over: overlaps Screen/Under"), std::string::npos);
}
