/*
 * Tests a drag handler in a headless scene, both through injected mouse input and through event
 * records passed straight to it. A recording subclass turns its hooks into log lines, so a test
 * can compare a whole order of calls at once. The fixture builds the scene, and Drag plays a
 * press, four moves and a release over separate frames.
 */
#include "framework/Components/DragHandler.h"

#include "engine/input/InputInjector.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/MakeRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Korvel::Framework::Components;
using Engine::Testing::MakeRect;

namespace
{
    // An empty component whose presence alone marks an object as something that can be dragged.
    class Entry : public Engine::Behaviour<Entry>
    {
    };

    // The counterpart for drops: an object carrying it, or a child of that object, accepts an
    // entry.
    class Target : public Engine::Behaviour<Target>
    {
    };

    // The hooks write through log without a null check, so it must be set before the first drag,
    // as the fixture does.
    class RecordingDragHandler : public Engine::Behaviour<RecordingDragHandler, DragHandler<Entry, Target>>
    {
    public:
        std::vector<std::string>* log = nullptr;
        // Written only by a successful drop, so it keeps its value through a later miss.
        Target* landedOn = nullptr;

    protected:
        void OnDragStarted(Entry* source, Engine::Input::PointerEvent&) override
        {
            log->push_back("start " + source->Owner()->Name());
        }
        void OnDragging(Entry*, Engine::Input::PointerEvent&) override
        {
            // Repeated drag calls collapse into one line, which keeps the expected log independent
            // of the number of moves.
            if (log->empty() || log->back() != "drag")
                log->push_back("drag");
        }
        void OnSucesfullDragFinished(Entry* source, Target* destination, Engine::Input::PointerEvent&) override
        {
            landedOn = destination;
            log->push_back("drop " + source->Owner()->Name() + " on " + destination->Owner()->Name());
        }
        void OnUnSucesfullDragFinished(Entry* source, Engine::Input::PointerEvent&) override
        {
            log->push_back("missed " + source->Owner()->Name());
        }
    };

    // A 540 × 960 canvas: a list (the drag handler) with a draggable entry and a plain
    // picture, a target panel with a child picture, and empty space elsewhere.
    class DragHandlerTest : public ::testing::Test
    {
    protected:
        DragHandlerTest()
        {
            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::LayoutRect>();
            canvas->AddComponent<Engine::UI::Canvas>();
            Engine::SceneObject* list = MakeRect(canvas, "List", 0, 0, 200, 400);
            handler = list->AddComponent<RecordingDragHandler>();
            handler->log = &log;
            Engine::SceneObject* entry = MakeRect(list, "Knight", 0, 0, 200, 100);
            entry->AddComponent<Engine::UI::Image>();
            entry->AddComponent<Engine::UI::Button>();
            entry->AddComponent<Entry>();
            // Built like the Knight entry, with an image and a button but no Entry, so the missing
            // component is what keeps a drag from starting here.
            Engine::SceneObject* plain = MakeRect(list, "Plain", 0, 200, 200, 100);
            plain->AddComponent<Engine::UI::Image>();
            plain->AddComponent<Engine::UI::Button>();
            Engine::SceneObject* panel = MakeRect(canvas, "Panel", 300, 0, 240, 400);
            panel->AddComponent<Engine::UI::Image>();
            target = panel->AddComponent<Target>();
            MakeRect(panel, "Row", 0, 0, 240, 100)->AddComponent<Engine::UI::Image>();
            runtime.RunFrames(1);
        }
        ~DragHandlerTest() override
        {
            // Released by hand so that the screen is reset after the pipeline is gone; member
            // destruction would come only after this body.
            pipeline.reset();
            Engine::Screen::Reset();
        }

        void Drag(Engine::Vector2 from, Engine::Vector2 to)
        {
            Engine::Input::InputInjector input;
            input.PressAt(from);
            runtime.RunFrames(1);
            for (int i = 1; i <= 4; ++i)
            {
                // Moves in quarters of the way: from (50, 50) to (400, 350) the pointer visits
                // (137.5, 125), (225, 200), (312.5, 275) and the end point. Each gets its own
                // frame.
                input.MoveMouse(from + (to - from) * (static_cast<float>(i) / 4.0f));
                runtime.RunFrames(1);
            }
            input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        // Must be declared before the pipeline, whose initializer calls runtime.Get().
        Engine::Testing::HeadlessRuntime runtime;
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline = std::make_unique<Engine::Render::RenderPipeline>(
            runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}));
        RecordingDragHandler* handler = nullptr;
        Target* target = nullptr;
        std::vector<std::string> log;
    };
} // namespace

TEST_F(DragHandlerTest, ADropOnTheTargetOrInsideItSucceedsAndANothingDropFails)
{
    // The press falls on Knight, which covers 0 to 200 by 0 to 100. The release falls on Panel,
    // below the 100 units taken by Row.
    Drag({50, 50}, {400, 350});
    EXPECT_EQ(log, (std::vector<std::string>{"start Knight", "drag", "drop Knight on Panel"})) << "the panel itself";
    EXPECT_EQ(handler->landedOn, target);
    EXPECT_FALSE(handler->IsDragging());
    EXPECT_EQ(handler->DraggedObject(), nullptr);

    log.clear();
    // This release hits Row, which has no Target of its own, so the handler has to find the one on
    // its parent.
    Drag({50, 50}, {400, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"start Knight", "drag", "drop Knight on Panel"})) << "a row inside it";

    log.clear();
    // At y = 800 the pointer is below both the list and the panel, which end at 400.
    Drag({50, 50}, {250, 800});
    EXPECT_EQ(log, (std::vector<std::string>{"start Knight", "drag", "missed Knight"})) << "over no object at all";
}

TEST_F(DragHandlerTest, OnlyASourceEntryStartsADrag)
{
    // A y of 250 lies within Plain, which spans 200 to 300.
    Drag({50, 250}, {400, 350});
    EXPECT_TRUE(log.empty()) << "the pressed picture carries no entry";
    EXPECT_FALSE(handler->IsDragging());

    // Without a selected object nothing starts either, even from the event record.
    Engine::Input::EventSystem::Current().SetSelectedObject(nullptr);
    Engine::Input::PointerEvent record;
    // Calling through the base reference selects the overload that takes a general event.
    Engine::Input::BaseEvent& general = record;
    handler->OnBeginDrag(general);
    EXPECT_TRUE(log.empty());
}

TEST_F(DragHandlerTest, TheGeneralEventRecordDrivesTheSameHooks)
{
    Engine::SceneObject* knight = handler->Owner()->GetChild(0);
    // No press is injected here, so the selected object is what tells the handler which entry is
    // being dragged.
    Engine::Input::EventSystem::Current().SetSelectedObject(knight);
    Engine::Input::PointerEvent record;
    // The raycast names Row, so this route too has to reach the Target on the parent.
    record.pointerCurrentRaycast.object = target->Owner()->GetChild(0);
    Engine::Input::BaseEvent& general = record;
    handler->OnBeginDrag(general);
    handler->OnDrag(general);
    handler->OnEndDrag(general);
    handler->OnEndDrag(general);
    EXPECT_EQ(log, (std::vector<std::string>{"start Knight", "drag", "drop Knight on Panel"}))
        << "a second end without a drag does nothing";

    // A base event carries no pointer data, so it must not begin a drag.
    Engine::Input::BaseEvent notAPointer;
    handler->OnBeginDrag(notAPointer);
    EXPECT_FALSE(handler->IsDragging());
}
