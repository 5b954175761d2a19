/*
 * Tests the strip of portraits that shows in which order units act, this turn and the next. The
 * fixture assembles the strip from templates with fixed sizes, so scroll positions and row widths
 * can be worked out by hand. Build fills it from two queues and lays it out, after which the tests
 * play, move, kill or summon units and read the child order, parents and scroll offset. Layout has
 * to run before steps that depend on where a portrait stands, and some removals and additions show
 * only after a frame.
 */
#include "game/BattleTesting/UiTestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRect.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"

using Scripts::UI::CombatScreen::UnitTurnOrderPanel;
using Scripts::UI::CombatScreen::UnitTurnOrderSlot;

namespace UiTests
{
    namespace
    {
        // Anchors and pivot all sit at the middle of the left side, so an x position is the
        // distance from the parent's left edge to the object's own left edge. The scroll offsets
        // expected below rely on this.
        Engine::UI::LayoutRect* LeftAligned(Engine::SceneObject* object, Engine::Vector2 size)
        {
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0, 0.5f});
            rect->SetAnchorMax({0, 0.5f});
            rect->SetPivot({0, 0.5f});
            rect->SetSizeDelta(size);
            return rect;
        }

        // Portraits 100 wide in rows spaced 10, in a band 500 wide whose content starts at
        // the band's left edge.
        class TurnOrderStripTest : public UiTest
        {
        protected:
            TurnOrderStripTest()
            {
                auto* root = Engine::SceneObject::Create("TurnOrder");
                LeftAligned(root, {600, 200});
                strip = root->AddComponent<UnitTurnOrderPanel>();

                // The strip copies this template for its portraits. Its width of 100, together
                // with the row spacing of 10, gives the step of 110 used in the expected
                // positions.
                auto* slotTemplate = Engine::SceneObject::CreateTemplate("Portrait");
                LeftAligned(slotTemplate, {100, 120});
                auto* slot = slotTemplate->AddComponent<UnitTurnOrderSlot>();
                slot->Label = Engine::SceneObject::Create("Count", slotTemplate)->AddComponent<Engine::UI::Text>();
                slot->Hilight = Engine::SceneObject::Create("Hilight", slotTemplate);
                strip->SlotPrefab = slot;

                auto* rowTemplate = Engine::SceneObject::CreateTemplate("Row");
                // The row starts without a size; the strip gives it a width when it knows how many
                // portraits go in.
                LeftAligned(rowTemplate, {0, 0});
                auto* row = PlainRow(rowTemplate, 10);
                strip->TurnOrderPrefab = row;
                auto* marker = Engine::SceneObject::CreateTemplate("EndTurn");
                LeftAligned(marker, {20, 120});
                strip->EndTurnPrefab = marker;

                auto* scrollObject = Engine::SceneObject::Create("Scroll", root);
                LeftAligned(scrollObject, {500, 120});
                auto* scroll = scrollObject->AddComponent<Engine::UI::ScrollView>();
                // Without limits on the movement, the content stays exactly where the strip puts
                // it, so the tests can compare offsets such as -540 directly.
                scroll->SetMovementType(Engine::UI::ScrollView::MovementType::Unrestricted);
                auto* viewport = Engine::SceneObject::Create("Viewport", scrollObject);
                LeftAligned(viewport, {500, 120});
                content = Engine::SceneObject::Create("Content", viewport);
                LeftAligned(content, {1000, 120});
                PlainRow(content);
                scroll->SetViewport(viewport);
                scroll->SetContent(content);
                strip->UnitsScroller = scroll;
                strip->LayoutParent = content;
                strip->GraphicsParent = Engine::SceneObject::Create("Graphics", root)->GetTransform();
                strip->ActiveUnit = Engine::SceneObject::Create("Active", root)->GetTransform();
                // One frame passes with everything wired before a test builds the strip.
                runtime.RunFrames(1);

                // Units A to H are units[0] to units[7]. Each has a count of 1200, large enough to
                // show the digit grouping on the label.
                for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"})
                    units.push_back(army.Add(name, 1200));
            }

            // The battle is stored in the fixture, so it outlives this call while the strip works
            // from it. The layout is forced at the end because positions are needed before the
            // next frame.
            void Build(std::vector<Core::IUnit*> thisTurn, std::vector<Core::IUnit*> nextTurn)
            {
                battle = Battle(units, std::move(thisTurn), std::move(nextTurn));
                strip->Create(battle);
                Layout();
            }

            void Layout() { Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(content); }

            // Children are listed in sibling order, which is the order the row lays them out in
            // from left to right.
            static std::vector<std::string> Names(Engine::SceneObject* parent)
            {
                std::vector<std::string> names;
                for (Engine::SceneObject* child : parent->Children())
                    names.push_back(child->Name());
                return names;
            }

            // Row 0 is this turn and row 1 the next. The index must refer to a row that has been
            // built.
            Engine::SceneObject* Row(int i) const { return strip->Rows()[static_cast<size_t>(i)].Get()->Owner(); }
            float ContentX() const { return content->GetComponent<Engine::UI::LayoutRect>()->AnchoredPosition().x; }
            // Returns null for a unit the strip does not list, which is how the tests see that one
            // is gone or not yet added. The result points into the strip's own list, so look it up
            // again after a call that changes the list.
            const Scripts::UI::CombatScreen::UnitScrollSlot* Entry(const Core::IUnit* unit) const
            {
                for (const auto& entry : strip->Units())
                    if (entry.Unit == unit)
                        return &entry;
                return nullptr;
            }

            UnitTurnOrderPanel* strip = nullptr;
            Engine::SceneObject* content = nullptr;
            std::vector<Core::IUnit*> units;
            Core::BattleContext battle;
        };

        // The offset is -(width + index * (width + spacing)): for index 3 that is -(100 + 3 * 110)
        // = -430. The slot at the index then ends exactly at the band's left edge, just out of
        // view.
        TEST(TurnOrderScroll, PutsTheIndexOneSlotLeftOfTheBand)
        {
            EXPECT_FLOAT_EQ(UnitTurnOrderPanel::ScrollPosition(100, 10, 3).x, -430.0f);
            EXPECT_FLOAT_EQ(UnitTurnOrderPanel::ScrollPosition(100, 10, 0).x, -100.0f);
            // A negative index is treated as 0 and does not push the content to the right.
            EXPECT_FLOAT_EQ(UnitTurnOrderPanel::ScrollPosition(100, 10, -2).x, -100.0f);
        }

        TEST_F(TurnOrderStripTest, AUnitWithoutAnIconIsPicturedByItsLookOnTheGrid)
        {
            // The slot is made on its own here, because the fixture's portrait template has no
            // icon image.
            auto* slot = Engine::SceneObject::Create("Portrait")->AddComponent<UnitTurnOrderSlot>();
            slot->Icon = Engine::SceneObject::Create("Icon", slot->Owner())->AddComponent<Engine::UI::Image>();
            slot->Unit = units[0];
            slot->Refresh();
            EXPECT_EQ(slot->Icon->GetSprite(), nullptr) << "no icon and no look";

            auto look = Engine::Render::Sprite::CreatePlaceholder("units/A", 60, 60);
            // The look hangs on a child of the unit's own object, and the slot has to find it
            // there. It is added after the first Refresh, so the second one must search again.
            Engine::SceneObject::Create("Look", units[0]->MonoObject()->Owner())
                ->AddComponent<Engine::Render::SpriteRenderer>()
                ->SetSprite(look);
            slot->Refresh();
            EXPECT_EQ(slot->Icon->GetSprite(), look);
            // Giving the unit to the other player must not mirror the picture: the horizontal
            // scale stays at 1.
            units[0]->SetPlayerNumber(1);
            slot->Refresh();
            EXPECT_EQ(slot->Icon->Owner()->GetTransform()->LocalScale().x, 1.0f) << "unturned, as on the grid";
        }

        TEST_F(TurnOrderStripTest, BuildsOneRowPerPredictedTurnFromBothQueues)
        {
            // H leads this turn but comes last in the next, so the two rows can match only if each
            // is built from its own queue.
            Build({units[7], units[0], units[1], units[2], units[3], units[4], units[5], units[6]},
                  {units[0], units[1], units[2], units[3], units[4], units[5], units[6], units[7]});
            EXPECT_EQ(Names(content), (std::vector<std::string>{"Row", "EndTurn", "Row", "EndTurn"}));
            EXPECT_EQ(Names(Row(0)), (std::vector<std::string>{"H", "A", "B", "C", "D", "E", "F", "G"}));
            EXPECT_EQ(Names(Row(1)), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H"}));
            // Each of the eight portraits counts with its spacing, the last one included: 8 * (100
            // + 10) = 880.
            EXPECT_FLOAT_EQ(Row(0)->GetComponent<Engine::UI::LayoutRect>()->SizeDelta().x, 8 * 110.0f);
            // Sixteen portraits but eight entries: a unit has one entry, which holds its portrait
            // in each row where it appears.
            ASSERT_EQ(strip->Units().size(), 8u);
            const auto* entry = Entry(units[0]);
            ASSERT_EQ(entry->Slot.size(), 2u);
            EXPECT_EQ(entry->Slot[0].Get()->Label.Get()->GetText(), "1 200");

            strip->Clear();
            // The children are counted only after a frame has passed, which gives the cleared
            // objects time to go.
            runtime.RunFrames(1);
            EXPECT_TRUE(content->Children().empty());
            EXPECT_TRUE(strip->Units().empty());
        }

        TEST_F(TurnOrderStripTest, ThePlayingUnitLeavesTheBandWhichScrollsToIt)
        {
            Build({units[0], units[1], units[2], units[3], units[4]}, {units[0], units[1]});
            strip->SetPlayingUnit(units[0]);
            // The same portrait is followed through the whole test, since the strip moves it
            // between parents and does not make a new one.
            auto* portrait = Entry(units[0])->Slot[0].Get();
            EXPECT_EQ(portrait->Owner()->Parent(), strip->ActiveUnit.Get()->Owner());
            EXPECT_TRUE(portrait->Hilight.Get()->ActiveSelf());
            EXPECT_FLOAT_EQ(ContentX(), -100.0f);

            // Passed to index 3: its placeholder moves and its portrait returns to the band,
            // still lifted until the next unit plays.
            strip->PushUnitToindex(units[0], 3);
            // The index is the place after the move: A leaves the front, B, C and D close up, and
            // A lands at 3, ahead of E.
            EXPECT_EQ(Names(Row(0)), (std::vector<std::string>{"B", "C", "D", "A", "E"}));
            EXPECT_EQ(portrait->Owner()->Parent(), strip->GraphicsParent.Get()->Owner());
            EXPECT_TRUE(portrait->Hilight.Get()->ActiveSelf());

            // E is at index 4, so the offset is -(100 + 4 * 110) = -540. Playing another unit is
            // also what takes the highlight off A.
            strip->SetPlayingUnit(units[4]);
            EXPECT_FALSE(portrait->Hilight.Get()->ActiveSelf());
            EXPECT_FLOAT_EQ(ContentX(), -540.0f);
            strip->SetPlayingUnit(units[0]);
            EXPECT_FLOAT_EQ(ContentX(), -430.0f) << "slot 100, spacing 10, index 3";
        }

        TEST_F(TurnOrderStripTest, ADeathOutOfViewVanishesAndShortensTheNextScroll)
        {
            Build({units[0], units[1], units[2], units[3], units[4], units[5]}, {units[0]});
            // D is at index 3, which scrolls the content to -430. B covers 110 to 210 in the row
            // and is therefore well to the left of the band when it dies.
            strip->SetPlayingUnit(units[3]);
            // The layout is brought up to date first, because where the dying unit's portrait
            // stands decides whether it drops or just vanishes.
            Layout();
            strip->UnitDied(units[1]);
            // A portrait lost on the left shifts those after it by one place. The strip remembers
            // this for its next scroll.
            EXPECT_EQ(strip->VisibleShift(), 1);
            runtime.RunFrames(1);
            EXPECT_EQ(Names(Row(0)), (std::vector<std::string>{"A", "C", "D", "E", "F"}));
            EXPECT_EQ(Entry(units[1]), nullptr);
            EXPECT_FLOAT_EQ(Row(0)->GetComponent<Engine::UI::LayoutRect>()->SizeDelta().x, 7 * 110.0f);

            // E's placeholder is now at index 3, the scroll goes to index 2.
            strip->SetPlayingUnit(units[4]);
            EXPECT_FLOAT_EQ(ContentX(), -100.0f - 110.0f * 2);
            // The shift is used up by that one scroll, so it does not carry over to the scrolls
            // after it.
            EXPECT_EQ(strip->VisibleShift(), 0);
        }

        TEST_F(TurnOrderStripTest, ADeathInViewDropsOverTheAnimationTime)
        {
            Build({units[0], units[1], units[2], units[3], units[4], units[5]}, {units[0]});
            // With A playing, the content stands at -100. E starts at 440 in the row and so
            // appears at 340 to 440, inside the band of 500.
            strip->SetPlayingUnit(units[0]);
            Layout();
            // A reference is held instead of a plain pointer, because the object is destroyed
            // during the test and the reference then reads as null.
            Engine::ObjectRef<Engine::SceneObject> dropping(Entry(units[4])->Slot[0].Get()->Owner());
            const float startY = dropping.Get()->GetTransform()->LocalPosition().y;
            strip->UnitDied(units[4]);
            EXPECT_EQ(strip->VisibleShift(), 0);
            // The dying portrait is moved from the band to the strip itself, where it can fall
            // while the row closes up. A death in view leaves no shift to make up for.
            EXPECT_EQ(dropping.Get()->Parent(), strip->Owner());
            // Three frames catch it partway, below its start but not yet at -150. Five more take
            // it past the end of the drop.
            runtime.RunFrames(3);
            ASSERT_NE(dropping.Get(), nullptr);
            const float midY = dropping.Get()->GetTransform()->LocalPosition().y;
            EXPECT_LT(midY, startY);
            EXPECT_GT(midY, -150.0f);
            runtime.RunFrames(5);
            EXPECT_EQ(dropping.Get(), nullptr) << "gone once it has dropped 150 over 0.7 s";
            EXPECT_EQ(Names(Row(0)), (std::vector<std::string>{"A", "B", "C", "D", "F"}));
        }

        TEST_F(TurnOrderStripTest, ASummonJoinsThisTurnsRowAtTheEndOfItsFrame)
        {
            Build({units[0], units[1]}, {units[0], units[1]});
            auto* summon = army.Add("Wolf", 4);
            // The call returns a task, and the unit is added only when the frame ends. Right after
            // the call the strip must not list it yet.
            auto added = strip->UnitSummoned(summon);
            EXPECT_EQ(Entry(summon), nullptr);
            runtime.RunFrames(1);
            EXPECT_TRUE(added.IsCompleted());
            // The summon goes to the end of this turn's row and leaves the next turn's row as it
            // was.
            EXPECT_EQ(Names(Row(0)), (std::vector<std::string>{"A", "B", "Wolf"}));
            EXPECT_EQ(Names(Row(1)), (std::vector<std::string>{"A", "B"}));

            // Cleared before the frame ended: there is no row to join.
            auto late = strip->UnitSummoned(army.Add("Bear", 1));
            // The task is still waiting when the rows disappear. It must complete all the same and
            // must not bring back an entry for the unit.
            strip->Clear();
            runtime.RunFrames(1);
            EXPECT_TRUE(late.IsCompleted());
            EXPECT_TRUE(strip->Units().empty());
        }
    } // namespace
} // namespace UiTests
