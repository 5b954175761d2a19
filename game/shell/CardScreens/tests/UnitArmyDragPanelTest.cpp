/*
 * Drives a card drag with injected pointer input, frame by frame, and checks what the panel does
 * to the card, the list and the slot. The fixture builds one small scene and records the panel's
 * started and finished events in two vectors, which the test body reads back. A pass presses on
 * the card, moves in four steps, releases, then gives the list time to return. Both passes share
 * the scene, so the moved pieces are put back before each press.
 */
#include "game/CardScreens/UnitArmyDragPanel.h"

#include "engine/core/SceneObject.h"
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
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
    using Scripts::Runtime::CardScreens::CardDragFinished;
    using Scripts::Runtime::CardScreens::UnitArmyCardPrefab;
    using Scripts::Runtime::CardScreens::UnitArmyDragPanel;
    using Scripts::UI::Prefabs::HeroArmyCardSlot;

    // A 540 x 960 canvas: the drag panel over the whole board with the raised card on it, the
    // scrolled army list the drag holds still, and one hero slot whose face is a child picture.
    class UnitArmyDragPanelTest : public ::testing::Test
    {
    protected:
        // The runtime and pipeline are member initialisers, so both exist before the first scene
        // object is made here. The closing frame lets the new objects run once before a test sends
        // input.
        UnitArmyDragPanelTest()
        {
            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::LayoutRect>();
            canvas->AddComponent<Engine::UI::Canvas>();
            Engine::SceneObject* board = Rect(canvas, "Board", 0, 0, 540, 960, false);
            panel = board->AddComponent<UnitArmyDragPanel>();

            Engine::SceneObject* list = Rect(canvas, "List", 0, 500, 200, 300, false);
            scroller = list->AddComponent<Engine::UI::ScrollView>();
            content = Rect(list, "Content", 0, 0, 200, 600, false);
            scroller->SetContent(content);
            // Starting 120 off the origin makes the later return to 0 a real movement rather than
            // a value that held all along.
            ContentRect()->SetAnchoredPosition({0, -120});
            panel->BlockingScroller = Engine::ObjectRef<Engine::UI::ScrollView>(scroller);

            Engine::SceneObject* card = Rect(board, "Raised", 0, 0, 100, 100, false);
            view = card->AddComponent<UnitArmyCardPrefab>();
            auto* picture = card->AddComponent<Engine::UI::Image>();
            card->AddComponent<Engine::UI::Button>();
            view->raycaster = Engine::ObjectRef<Engine::UI::Graphic>(picture);

            // The slot object gets no picture of its own; only its child has one. A drop at (400,
            // 60) lies within x 300 to 500 and y 0 to 150, so it meets the child and the slot has
            // to be reached through the parent.
            Engine::SceneObject* slotObject = Rect(board, "Slot", 300, 0, 200, 150, false);
            slot = slotObject->AddComponent<HeroArmyCardSlot>();
            Rect(slotObject, "Face", 0, 0, 200, 150, true);

            panel->OnDragStartedEvent += [this](UnitArmyDragPanel* sender, UnitArmyCardPrefab* dragged)
            {
                EXPECT_EQ(sender, panel);
                started.push_back(dragged);
            };
            panel->OnDragFinishedEvent += [this](UnitArmyDragPanel* sender, const CardDragFinished& done)
            {
                EXPECT_EQ(sender, panel);
                finished.push_back(done);
            };
            runtime.RunFrames(1);
        }
        // The pipeline was built from the runtime, so it is released while that still exists, and
        // before the static screen state is reset.
        ~UnitArmyDragPanelTest() override
        {
            pipeline.reset();
            Engine::Screen::Reset();
        }

        static Engine::SceneObject* Rect(Engine::SceneObject* parent, const char* name, float x, float y, float w,
                                         float h, bool picture)
        {
            Engine::SceneObject* object = Engine::Testing::MakeRect(parent, name, x, y, w, h);
            if (picture)
                object->AddComponent<Engine::UI::Image>();
            return object;
        }

        // The cast gives null for any other kind of transform, so call this only once content has
        // been made by Rect.
        Engine::UI::LayoutRect* ContentRect() const
        {
            return dynamic_cast<Engine::UI::LayoutRect*>(content->GetTransform());
        }

        // Must stay declared ahead of pipeline, whose initialiser calls runtime.Get(); members are
        // built in this order and destroyed in reverse.
        Engine::Testing::HeadlessRuntime runtime;
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline = std::make_unique<Engine::Render::RenderPipeline>(
            runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}));
        UnitArmyDragPanel* panel = nullptr;
        Engine::UI::ScrollView* scroller = nullptr;
        Engine::SceneObject* content = nullptr;
        UnitArmyCardPrefab* view = nullptr;
        HeroArmyCardSlot* slot = nullptr;
        std::vector<UnitArmyCardPrefab*> started;
        std::vector<CardDragFinished> finished;
    };

    TEST_F(UnitArmyDragPanelTest, TheRaisedCardFollowsTheFingerOverAStillListAndLandsOnTheSlotUnderIt)
    {
        struct Case
        {
            const char* Name;
            Engine::Vector2 To;
            bool OnSlot;
        };
        const Case cases[] = {
            {"onto the slot's face", {400, 60}, true},
            {"outside every slot", {250, 900}, false},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.Name);
            started.clear();
            finished.clear();
            // The first pass leaves the card at its drop point and the list at 0, while the next
            // press at (20, 20) needs the card back at its start.
            view->Owner()->GetTransform()->SetLocalPosition({0, 0, 0});
            ContentRect()->SetAnchoredPosition({0, -120});

            const Engine::Vector2 from{20, 20};
            Engine::Input::InputInjector input;
            input.PressAt(from);
            runtime.RunFrames(1);
            for (int i = 1; i <= 4; ++i)
            {
                // For the slot case the steps are (115, 30), (210, 40), (305, 50) and (400, 60).
                // The other path goes through (192.5, 680), which is over the list itself.
                const Engine::Vector2 at = from + (c.To - from) * (static_cast<float>(i) / 4.0f);
                input.MoveMouse(at);
                runtime.RunFrames(1);
                // The state during a drag is checked halfway, when the card has left its start but
                // x is 210 or 135, still short of the slot's left edge at 300.
                if (i != 2)
                    continue;
                EXPECT_EQ(started, std::vector<UnitArmyCardPrefab*>{view});
                EXPECT_FALSE(view->raycaster->RaycastTarget()) << "the card lets the finger see what is under it";
                EXPECT_FALSE(scroller->Enabled()) << "the list holds still";
                // The card's position is expected at the finger itself, with no offset kept from
                // where it was grabbed.
                const Engine::Vector3 position = view->Owner()->GetTransform()->Position();
                EXPECT_NEAR(position.x, at.x, 1e-3f);
                EXPECT_NEAR(position.y, at.y, 1e-3f);
                EXPECT_TRUE(finished.empty());
            }
            input.ReleaseMouse();
            runtime.RunFrames(1);

            // An assertion that stops the test, because the next lines index the first entry.
            ASSERT_EQ(finished.size(), 1u);
            EXPECT_EQ(finished[0].Card, view);
            EXPECT_EQ(finished[0].Slot, c.OnSlot ? slot : nullptr) << "the slot is found from its child";
            EXPECT_TRUE(view->raycaster->RaycastTarget());
            EXPECT_TRUE(scroller->Enabled());
            // Still one after four moves and a release: later moves must not start the drag again.
            EXPECT_EQ(started.size(), 1u);

            runtime.RunFrames(30); // past the 0.3 s return of the list
            EXPECT_NEAR(ContentRect()->AnchoredPosition().y, 0.0f, 1e-3f) << "the list is back at its start";
        }
    }
} // namespace
