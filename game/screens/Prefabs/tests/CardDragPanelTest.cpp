/*
 * Plays whole drag gestures with injected mouse input and checks which hooks of the drag panel run
 * and what state they leave. ArmyDragPanel logs its hooks, the fixture lays out a card, a
 * scrolling list and two slots, and Drag presses, moves, samples the state half way and releases.
 * The tests then compare the log and the state after a drop on a free slot, on a locked slot and
 * on no slot. Frames have to run between the input steps, because the runtime handles input frame
 * by frame.
 */
#include "PrefabsTestSupport.h"

#include "engine/input/InputInjector.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/testing/MakeRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "game/Prefabs/CardDragPanel.h"

namespace PrefabsTests
{
    namespace
    {
        using CardPtr = std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard>;

        // What a concrete panel does around the base: the view stops catching the pointer while
        // it is dragged, and each hook that runs is written down.
        class ArmyDragPanel final
            : public Engine::Behaviour<
                  ArmyDragPanel, Scripts::UI::Prefabs::CardDragPanel<ConcreteCardPrefab, ArmySlot, ArmyPanel, CardPtr>>
        {
        public:
            // Belongs to the fixture, which must set it before the first drag, as the hooks write
            // through it directly.
            std::vector<std::string>* log = nullptr;

        protected:
            void OnDragStarted(ConcreteCardPrefab* source, Engine::Input::PointerEvent& eventData) override
            {
                // Done before the base takes over: the dragged picture lies under the pointer and
                // would otherwise catch the drop meant for the slot beneath.
                source->Raycast(false);
                CardDragPanel::OnDragStarted(source, eventData);
                log->push_back("start");
            }
            void OnSucesfullDragFinished(ConcreteCardPrefab* source, ArmySlot* destination,
                                         Engine::Input::PointerEvent& eventData) override
            {
                // Logged before the base call, so a hook that the base goes on to run appears
                // after it, as "missed" does for a locked slot.
                log->push_back("drop on " + std::to_string(destination->Index()));
                CardDragPanel::OnSucesfullDragFinished(source, destination, eventData);
            }
            void OnUnSucesfullDragFinished(ConcreteCardPrefab* source, Engine::Input::PointerEvent& eventData) override
            {
                log->push_back("missed");
                CardDragPanel::OnUnSucesfullDragFinished(source, eventData);
                // In this panel only a missed drop switches the raycaster back on, so its state
                // also tells which ending was reached.
                source->Raycast(true);
            }
        };

        // A 540 × 960 canvas: the drag panel over the whole board with a card view on it, a
        // list whose scrolling the drag blocks, and two slots, the second locked.
        class CardDragPanelTest : public ::testing::Test
        {
        protected:
            // Lays everything out in canvas units. The card covers (0, 0) to (100, 100), which is
            // where Drag presses, and the references are assigned before the first frame runs.
            CardDragPanelTest()
            {
                Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
                canvas->AddComponent<Engine::UI::LayoutRect>();
                canvas->AddComponent<Engine::UI::Canvas>();
                Engine::SceneObject* board = Rect(canvas, "Board", 0, 0, 540, 960, false);
                panel = board->AddComponent<ArmyDragPanel>();
                panel->log = &log;

                Engine::SceneObject* list = Rect(canvas, "List", 0, 500, 200, 300, false);
                scroller = list->AddComponent<Engine::UI::ScrollView>();
                content = Rect(list, "Content", 0, 0, 200, 600, false);
                scroller->SetContent(content);
                // Starts the list away from its top, so that the return to 0 after a drop is a
                // visible change.
                ContentRect()->SetAnchoredPosition({0, -120});
                panel->BlockingScroller = Engine::ObjectRef<Engine::UI::ScrollView>(scroller);

                Engine::SceneObject* card = Rect(board, "Knight", 0, 0, 100, 100, false);
                view = card->AddComponent<ConcreteCardPrefab>();
                auto* picture = card->AddComponent<Engine::UI::Image>();
                card->AddComponent<Engine::UI::Button>();
                view->raycaster = Engine::ObjectRef<Engine::UI::Graphic>(picture);

                Engine::SceneObject* row = Rect(board, "Row", 300, 0, 200, 400, false);
                for (int i = 0; i < 2; ++i)
                {
                    // With the row at x 300, slot 0 covers y 0 to 150 and slot 1 covers y 200 to
                    // 350. The points (400, 60) and (400, 260) used by the tests fall inside them.
                    Engine::SceneObject* object =
                        Rect(row, ("Slot" + std::to_string(i)).c_str(), 0, static_cast<float>(i) * 200, 200, 150, true);
                    slots.push_back(object->AddComponent<ArmySlot>());
                    slots.back()->SetIndex(i);
                }
                slots[1]->Locked = true;
                // Lets the finished hierarchy go through one frame before a test sends input to
                // it.
                runtime.RunFrames(1);
            }
            ~CardDragPanelTest() override
            {
                // The pipeline is released by hand so that it is gone before the screen is reset.
                pipeline.reset();
                Engine::Screen::Reset();
            }

            // With a picture the rectangle has a graphic for the pointer to hit. The slots get one
            // here; the board, the list and the row do not.
            static Engine::SceneObject* Rect(Engine::SceneObject* parent, const char* name, float x, float y, float w,
                                             float h, bool picture)
            {
                Engine::SceneObject* object = Engine::Testing::MakeRect(parent, name, x, y, w, h);
                if (picture)
                    object->AddComponent<Engine::UI::Image>();
                return object;
            }

            Engine::UI::LayoutRect* ContentRect() const
            {
                // Content made by Rect has a layout transform; for any other transform the cast
                // would give null, which the callers do not expect.
                return dynamic_cast<Engine::UI::LayoutRect*>(content->GetTransform());
            }

            // Drags the card from its corner to the point and lets go; the state half way is kept.
            void Drag(Engine::Vector2 to)
            {
                const Engine::Vector2 from{20, 20};
                Engine::Input::InputInjector input;
                input.PressAt(from);
                runtime.RunFrames(1);
                for (int i = 1; i <= 4; ++i)
                {
                    // Four equal steps with a frame after each. Towards (400, 60) the pointer
                    // visits (115, 30), (210, 40), (305, 50) and (400, 60).
                    input.MoveMouse(from + (to - from) * (static_cast<float>(i) / 4.0f));
                    runtime.RunFrames(1);
                    // Sampled after the second step, half way, because the release ends the drag
                    // and these values with it. For (400, 60) the stored pointer is (210, 40).
                    if (i == 2)
                    {
                        midwayScrollerEnabled = scroller->Enabled();
                        midwayDragging = panel->IsDraggingCard();
                        midwayPosition = view->Owner()->GetTransform()->Position();
                        midwayPointer = from + (to - from) * 0.5f;
                    }
                }
                input.ReleaseMouse();
                runtime.RunFrames(1);
            }

            // Declared before the pipeline, which is built from it and, as the later member, is
            // destroyed first.
            Engine::Testing::HeadlessRuntime runtime;
            std::unique_ptr<Engine::Render::RenderPipeline> pipeline = std::make_unique<Engine::Render::RenderPipeline>(
                runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}));
            ArmyDragPanel* panel = nullptr;
            Engine::UI::ScrollView* scroller = nullptr;
            Engine::SceneObject* content = nullptr;
            ConcreteCardPrefab* view = nullptr;
            std::vector<ArmySlot*> slots;
            std::vector<std::string> log;

            // These start as the opposite of what a running drag should show, so a test cannot
            // pass on values that were never sampled.
            bool midwayScrollerEnabled = true;
            bool midwayDragging = false;
            Engine::Vector3 midwayPosition;
            Engine::Vector2 midwayPointer;
        };

        TEST_F(CardDragPanelTest, TheDraggedCardFollowsThePointerWhileTheListStaysStillAndReturnsToTheTop)
        {
            Drag({400, 60});
            EXPECT_EQ(log, (std::vector<std::string>{"start", "drop on 0"}));
            EXPECT_TRUE(midwayDragging);
            EXPECT_FALSE(midwayScrollerEnabled);
            // Positions compare directly with the pointer because the renderer's 540 × 960 size
            // matches the canvas layout.
            EXPECT_NEAR(midwayPosition.x, midwayPointer.x, 1e-3f);
            EXPECT_NEAR(midwayPosition.y, midwayPointer.y, 1e-3f);
            EXPECT_EQ(midwayPosition.z, 0.0f);
            // After the drop the view is still a child of the drag panel; it has not been moved
            // under the slot.
            EXPECT_EQ(view->Owner()->Parent(), panel->Owner());
            EXPECT_FALSE(panel->IsDraggingCard());
            EXPECT_TRUE(scroller->Enabled());

            // Checked after 30 frames and not at once, which leaves the list time to travel back
            // from -120.
            runtime.RunFrames(30);
            EXPECT_NEAR(ContentRect()->AnchoredPosition().y, 0.0f, 1e-3f);
        }

        TEST_F(CardDragPanelTest, ADropOnALockedSlotEndsLikeADropOutsideAnySlot)
        {
            Drag({400, 260});
            EXPECT_EQ(log, (std::vector<std::string>{"start", "drop on 1", "missed"}));
            // Keeps the state after the locked drop, to hold it against the state after the miss
            // below.
            const bool lockedScroller = scroller->Enabled();
            const bool lockedDragging = panel->IsDraggingCard();
            const bool lockedRaycast = view->raycaster.Get()->RaycastTarget();

            log.clear();
            // Drag always presses at (20, 20), so the card has to lie under that point again.
            view->Owner()->GetTransform()->SetLocalPosition({0, 0, 0});
            // At x 250 the pointer is left of the slots, which begin at 300, so nothing can take
            // the card.
            Drag({250, 900});
            EXPECT_EQ(log, (std::vector<std::string>{"start", "missed"}));
            EXPECT_EQ(scroller->Enabled(), lockedScroller);
            EXPECT_EQ(panel->IsDraggingCard(), lockedDragging);
            EXPECT_EQ(view->raycaster.Get()->RaycastTarget(), lockedRaycast);
            // Equal outcomes alone could both be wrong, so the expected values are checked
            // outright as well.
            EXPECT_TRUE(scroller->Enabled());
            EXPECT_FALSE(panel->IsDraggingCard());
            EXPECT_TRUE(view->raycaster.Get()->RaycastTarget());
            EXPECT_FALSE(slots[0]->Filled) << "the base puts nothing into a slot";
        }
    } // namespace
} // namespace PrefabsTests
