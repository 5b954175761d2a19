/*
 * Checks the layout checker by building small screens in code and comparing its report with the
 * faults each screen should have. The fixture holds a runtime, a pipeline that draws nothing and a
 * canvas; its helpers add buttons and captions under a screen object, and Faults runs a frame
 * before it turns the checker's findings into text. One test plants a single fault per case and
 * expects a single line, while the others build layouts that must give an empty report, or change
 * one thing that makes them fail.
 */
#include "engine/testing/LayoutCheck.h"

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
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
            // The size here, the size of the screen object and the rectangle Faults passes to the
            // checker have to agree, as the expected messages quote 540 and 960.
            pipeline = std::make_unique<Engine::Render::RenderPipeline>(
                runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}));
            canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<UI::LayoutRect>();
            canvas->AddComponent<UI::Canvas>();
            screen = MakeRect(canvas, "Screen", 0, 0, 540, 960);
        }
        ~LayoutCheckTest() override
        {
            // The pipeline was built on the runtime, so it goes first, while the runtime member is
            // still alive, and before the screen state is reset.
            pipeline.reset();
            Engine::Screen::Reset();
        }

        // Opaque and not white: an image without a sprite in plain white is reported as a blank
        // box, which would add a second fault to the button cases.
        static constexpr Engine::Color Blue{0.2f, 0.3f, 0.6f, 1};

        // A blue button labelled with its name, or with the label given.
        static SceneObject* AddButton(SceneObject* parent, const char* name, float x, float y, float w, float h,
                                      const char* label = nullptr)
        {
            SceneObject* object = AddBareButton(parent, name, x, y, w, h);
            // The label's box is as large as the button, so the text has the whole button to fit
            // in.
            MakeRect(object, "Label", 0, 0, w, h)->AddComponent<UI::Text>()->SetText(label != nullptr ? label : name);
            return object;
        }

        // Leaves the button without label or icon, which is itself a fault under the finished
        // rules unless the caller adds one.
        static SceneObject* AddBareButton(SceneObject* parent, const char* name, float x, float y, float w, float h)
        {
            SceneObject* object = MakeRect(parent, name, x, y, w, h);
            object->AddComponent<UI::Image>()->SetColor(Blue);
            object->AddComponent<UI::Button>();
            return object;
        }

        static std::shared_ptr<Engine::Render::Sprite> Picture(const char* name)
        {
            return Engine::Render::Sprite::Create(
                std::make_shared<Engine::Render::Texture2D>(4, 4, Engine::Render::Rgba32{200, 120, 40, 255}), name);
        }

        // The position is fixed at (10,10) in the parent, so two captions under one parent share
        // their corner. The overlap cases rely on this; a caption that needs another place gets a
        // parent rectangle of its own. Callers adjust font size, alignment or overflow through the
        // returned pointer.
        static UI::Text* AddCaption(SceneObject* parent, const char* name, float w, float h, std::string text)
        {
            SceneObject* object = MakeRect(parent, name, 10, 10, w, h);
            auto* caption = object->AddComponent<UI::Text>();
            caption->SetFontSize(24);
            caption->SetText(std::move(text));
            return caption;
        }

        std::string Faults(Engine::Testing::LayoutRules rules = Engine::Testing::LayoutRules::Finished)
        {
            // The frame lays out what was added or resized since the last call, so a test can
            // change the screen and ask again.
            runtime.RunFrames(1);
            return Describe(CheckLayout(*screen, Engine::Rect(0, 0, 540, 960), rules));
        }

        // Declared before the pipeline, which refers to it: members are built in this order and
        // destroyed in reverse.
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
        // Receives a fresh, empty screen and adds to it just what the case needs.
        std::function<void(SceneObject*)> Plant;
        // Searched for as a part of the report, so a case may leave out the path or the
        // measurements of the message.
        const char* Expected;
    };
    const Planted cases[] = {
        {"a button off the canvas", [](SceneObject* s) { AddButton(s, "Off", 500, 100, 100, 50); },
         "Screen/Off: lies outside the canvas: (500,100)-(600,150) is not inside (0,0)-(540,960)\n"},
        {"two overlapping buttons",
         [](SceneObject* s)
         {
             // The two share (180,130)-(220,160). The button added later is the one reported, with
             // the earlier one as what it overlaps.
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
        {"an image whose sprite is missing",
         [](SceneObject* s) { MakeRect(s, "Icon", 10, 10, 64, 48)->AddComponent<UI::Image>(); },
         "Screen/Icon: draws no picture, a blank white box of 64x48\n"},
        {"a video tile without its texture",
         [](SceneObject* s) { MakeRect(s, "Video", 10, 10, 160, 90)->AddComponent<UI::RawImage>(); },
         "Screen/Video: draws no picture, a blank white box of 160x90\n"},
        {"an image drawing a placeholder",
         [](SceneObject* s)
         {
             // The name given to the placeholder is what the message quotes as the missing
             // picture.
             MakeRect(s, "Chest", 10, 10, 64, 64)
                 ->AddComponent<UI::Image>()
                 ->SetSprite(Engine::Render::Sprite::CreatePlaceholder("chests/silver", 64, 64));
         },
         "Screen/Chest: draws the placeholder of the missing picture \"chests/silver\"\n"},
        {"an untranslated text", [](SceneObject* s) { AddCaption(s, "Caption", 400, 40, "[Not Localized] Arena 0"); },
         "Screen/Caption: shows the untranslated text \"[Not Localized] Arena 0\"\n"},
        {"a term id", [](SceneObject* s) { AddCaption(s, "Caption", 400, 40, "Label/Level"); },
         "Screen/Caption: shows the term id \"Label/Level\" instead of its text\n"},
        {"a class name",
         [](SceneObject* s) { AddCaption(s, "Caption", 500, 40, "PlayerInputStateMachineBrain")->SetFontSize(18); },
         "Screen/Caption: shows the code name \"PlayerInputStateMachineBrain\" instead of a name for players\n"},
        {"a spell id", [](SceneObject* s) { AddCaption(s, "Caption", 400, 40, "<b>MagicArrow</b>"); },
         "shows the code name \"MagicArrow\""},
        {"a button word broken across lines",
         [](SceneObject* s)
         {
             // A bare button, so that the caption below is its one label. The box is narrow but
             // 110 high, which leaves room for the broken lines: the cut word stays the only
             // fault.
             SceneObject* button = AddBareButton(s, "Detect", 10, 10, 80, 120);
             AddCaption(button, "Label", 70, 110, "Detect")->SetFontSize(30);
         },
         "is cut inside the word \"Detect\""},
        {"a button with neither label nor icon", [](SceneObject* s) { AddBareButton(s, "Plain", 10, 10, 80, 40); },
         "Screen/Plain: is a button with neither a label nor an icon\n"},
        {"a day's caption written over the reward's name",
         [](SceneObject* s)
         {
             SceneObject* tile = MakeRect(s, "Tile", 100, 100, 140, 160);
             // Both boxes start at (10,10) in the tile and are 140 wide. Centred, the texts have
             // their middles at heights 30 and 35, so the letters themselves meet and not just the
             // boxes.
             AddCaption(tile, "Name", 140, 40, "Gold")->SetAlignment(UI::TextAnchor::MiddleCenter);
             AddCaption(tile, "Day", 140, 50, "Day 1")->SetAlignment(UI::TextAnchor::MiddleCenter);
         },
         "Screen/Tile/Day: the text \"Day 1\" is drawn over the text \"Gold\" of Screen/Tile/Name"},
        {"a day's caption over the name of a reward shaded as locked",
         [](SceneObject* s)
         {
             SceneObject* tile = MakeRect(s, "Tile", 100, 100, 140, 160);
             AddCaption(tile, "Name", 140, 40, "Gold")->SetAlignment(UI::TextAnchor::MiddleCenter);
             // The shade lies between the two texts in drawing order, but at an alpha of 0.55 the
             // name still shows through, so it doesn't excuse the overlap as an opaque plate
             // would.
             MakeRect(tile, "Locked", 0, 0, 140, 160)->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.55f});
             AddCaption(tile, "Day", 140, 50, "Day 1")->SetAlignment(UI::TextAnchor::MiddleCenter);
         },
         "Screen/Tile/Day: the text \"Day 1\" is drawn over the text \"Gold\""},
        {"a tag laid over half of its button's label",
         [](SceneObject* s)
         {
             SceneObject* button = AddBareButton(s, "Adventure", 100, 100, 180, 80);
             AddCaption(button, "Label", 160, 60, "Adventure")->SetAlignment(UI::TextAnchor::MiddleCenter);
             // In the button, the label's box is (10,10)-(170,70) with its middle at 90. This
             // opaque tag starts at 100 and is drawn after the label, so it covers the right part
             // of the word.
             MakeRect(button, "Locked", 100, 30, 60, 40)->AddComponent<UI::Image>()->SetColor({0.45f, 0.2f, 0.2f, 1});
         },
         "Screen/Adventure/Locked: hides part of the text \"Adventure\" of Screen/Adventure/Label"},
        {"a caption laid over a button it is not part of",
         [](SceneObject* s)
         {
             AddButton(s, "Play", 100, 100, 200, 80);
             // Covers the corner (250,150)-(300,180) of the button. It is the button's sibling; as
             // its child it would count as part of the button, like a badge.
             MakeRect(s, "Note", 250, 150, 100, 60)->AddComponent<UI::Image>()->SetColor(Blue);
         },
         "Screen/Note: is drawn over Screen/Play: (250,150)-(350,210) and (100,100)-(300,180)\n"},
    };
    for (const Planted& planted : cases)
    {
        // Starting afresh keeps the faults of one case out of the next, which the count below
        // depends on. The member has to be set again at once, since Faults reads the screen
        // through it.
        Engine::DestroyNow(screen);
        screen = MakeRect(canvas, "Screen", 0, 0, 540, 960);
        planted.Plant(screen);
        const std::string faults = Faults();
        EXPECT_NE(faults.find(planted.Expected), std::string::npos) << planted.What << ":\n" << faults;
        // Each fault ends in one line break, so this demands that the planted fault is the only
        // one reported.
        EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << planted.What << ":\n" << faults;
    }
}

// What is drawn over a control on purpose passes: a badge inside its button, a popup whose
// backdrop takes the taps over the screen under it; so do what is not shown: an inactive button
// off the canvas and a list row scrolled out of its masked viewport.
TEST_F(LayoutCheckTest, ABadgeOnItsButtonAPopupOverItsScreenAndWhatIsNotShownPass)
{
    SceneObject* button = AddButton(screen, "Fight", 100, 100, 200, 80);
    // Reaches 10 past the button's edges, to 210 and 90 in a button of 200x80. It overlaps the
    // button but is its child, so it passes.
    AddButton(button, "Badge", 180, 60, 30, 30, "3");
    AddCaption(button, "Label", 180, 40, "Fight");

    SceneObject* popup = MakeRect(screen, "Popup", 0, 0, 540, 960);
    // Covers the whole screen, so it lies between the button "Fight" and everything in the popup.
    popup->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.5f});
    SceneObject* panel = MakeRect(popup, "Panel", 70, 80, 400, 300);
    panel->AddComponent<UI::Image>()->SetColor({0.2f, 0.2f, 0.25f, 1});
    // On the canvas this is (90,100)-(250,160), which overlaps "Fight" in (100,100)-(250,160).
    // Without the backdrop it would be a fault.
    AddButton(panel, "Yes", 20, 20, 160, 60);

    // Starts at 600 on a canvas 540 wide, and passes only because it is inactive.
    AddButton(screen, "Hidden", 600, 100, 50, 50)->SetActive(false);
    SceneObject* viewport = MakeRect(screen, "List", 300, 500, 200, 100);
    viewport->AddComponent<UI::RectMask>();
    // On the canvas the row runs from 900 to 980, past the edge at 960, while the viewport ends at
    // 600. The mask shows none of it, so its place is no fault.
    AddButton(viewport, "RowOutOfView", 0, 400, 200, 80);

    EXPECT_EQ(Faults(), "");
}

// The two overlapping buttons pass once the later one's popup lays a backdrop over the first,
// and fail again when the backdrop leaves part of the overlap uncovered.
TEST_F(LayoutCheckTest, ABackdropExcusesAnOverlapOnlyWhereItCoversIt)
{
    // This button is (100,100)-(300,200) and "Over" is (150,150)-(250,250), so they share
    // (150,150)-(250,200).
    AddButton(screen, "Under", 100, 100, 200, 100);
    SceneObject* popup = MakeRect(screen, "Popup", 0, 0, 540, 960);
    SceneObject* backdrop = MakeRect(popup, "Backdrop", 0, 0, 540, 960);
    backdrop->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.6f});
    AddButton(popup, "Over", 150, 150, 100, 100);
    EXPECT_EQ(Faults(), "");

    UI::LayoutRect* rect = dynamic_cast<UI::LayoutRect*>(backdrop->GetTransform());
    // The backdrop now ends at 170, which leaves the shared area from 170 to 250 uncovered. The
    // next call to Faults runs a frame, so the new width counts.
    rect->SetSizeDelta({170, 960});
    EXPECT_NE(Faults().find("Screen/Popup/Over: overlaps Screen/Under"), std::string::npos);
}

// What players read as finished passes: a button showing only its icon, a white icon, a tinted
// picture, a tap area nothing of which is seen, a faint white highlight, a name with a capital
// inside a sentence, a fraction and a price; a label and badge drawn over a button while
// they belong to it; two texts whose boxes overlap but not their letters, and one under a plate.
TEST_F(LayoutCheckTest, PicturesNamesIconButtonsAndTapAreasThatPlayersReadAsFinishedPass)
{
    SceneObject* icon = AddBareButton(screen, "Settings", 20, 800, 80, 80);
    // The picture stands in for a label; without it the bare button would be reported.
    MakeRect(icon, "Gear", 10, 10, 60, 60)->AddComponent<UI::Image>()->SetSprite(Picture("gear"));
    auto* white = MakeRect(screen, "WhiteIcon", 120, 800, 60, 60)->AddComponent<UI::Image>();
    // The image keeps its default colour here. With a sprite that is a white icon, without one it
    // would be a blank white box.
    white->SetSprite(Picture("star"));
    MakeRect(screen, "Tinted", 200, 800, 60, 60)
        ->AddComponent<UI::RawImage>()
        ->SetTexture(std::make_shared<Engine::Render::Texture2D>(4, 4, Engine::Render::Rgba32{255, 255, 255, 255}));
    // Has no image or text of its own, so it isn't reported as a button without label or icon. The
    // greeting below, at (10,10)-(510,50), lies on top of it and passes too.
    MakeRect(screen, "TapArea", 0, 0, 540, 200)->AddComponent<UI::Button>();
    // Has no sprite and is white, but its alpha of 0.2 keeps it from counting as a blank box.
    MakeRect(screen, "Highlight", 300, 800, 60, 60)->AddComponent<UI::Image>()->SetColor({1, 1, 1, 0.2f});
    AddCaption(screen, "Greeting", 500, 40, "Welcome back, McGregor");
    SceneObject* counts = MakeRect(screen, "Counts", 20, 600, 500, 120);
    // Contains a slash between its parts, as the term id "Label/Level" does, but has to pass as a
    // fraction.
    AddCaption(counts, "Health", 200, 40, "10/20");
    // The extra rectangle moves the caption to 260 within "Counts", clear of "Health", which ends
    // at 210.
    AddCaption(MakeRect(counts, "Price", 250, 0, 250, 60), "Amount", 200, 40, "€1.99");

    SceneObject* fight = AddButton(screen, "Fight", 100, 300, 200, 80);
    // Touches the corner (180,60)-(200,80) of the label's box without a fault, unlike the tag that
    // covers half of a button's word.
    MakeRect(fight, "Badge", 180, 60, 30, 30)->AddComponent<UI::Image>()->SetColor({0.8f, 0.1f, 0.1f, 1});

    // Boxes that overlap while their letters keep apart, and a caption a plate hides.
    SceneObject* tile = MakeRect(screen, "Tile", 300, 400, 200, 160);
    // Both captions fill the same box, 150 high. One keeps to its upper edge and the other to its
    // lower edge, so the letters don't meet.
    AddCaption(tile, "Day", 200, 150, "Day 1")->SetAlignment(UI::TextAnchor::UpperCenter);
    AddCaption(tile, "Amount", 200, 150, "+50")->SetAlignment(UI::TextAnchor::LowerCenter);
    SceneObject* names = MakeRect(screen, "Names", 20, 200, 300, 80);
    // The order matters here. "Behind" and "Over" share the box (10,10)-(210,50), and the opaque
    // plate between them hides the first completely. Without the plate one text would be drawn
    // over the other; added last, it would hide "Over" as well.
    AddCaption(names, "Behind", 200, 40, "Hidden name");
    MakeRect(names, "Plate", 0, 0, 260, 80)->AddComponent<UI::Image>()->SetColor({0.2f, 0.2f, 0.25f, 1});
    AddCaption(names, "Over", 200, 40, "Shown name");

    EXPECT_EQ(Faults(), "");
}

// The placement rules alone leave what is unfinished to the tests of finished screens: a blank
// picture, a term id and a plain button pass them, though not the finished rules.
TEST_F(LayoutCheckTest, ThePlacementRulesAloneLeaveUnfinishedLooksAlone)
{
    MakeRect(screen, "Icon", 10, 10, 64, 48)->AddComponent<UI::Image>();
    AddCaption(screen, "Caption", 400, 40, "Label/Level");
    // Stands clear of the other two objects, so no rule about placement applies to it.
    AddBareButton(screen, "Plain", 100, 300, 80, 40);
    EXPECT_EQ(Faults(Engine::Testing::LayoutRules::Placement), "");
    const std::string finished = Faults();
    // One line each for the blank picture, the term id and the plain button, now that the default
    // finished rules apply to the same screen.
    EXPECT_EQ(std::count(finished.begin(), finished.end(), '\n'), 3) << finished;
}
