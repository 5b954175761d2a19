/*
 * Builds a turn order strip, a spell book and an attack card in code, feeds them a small battle
 * and checks both the object tree and pixels of the drawn frame. The fixture owns the canvas and
 * the rendering pipeline, and its Build methods wire up each widget from plain coloured boxes.
 * Widgets are built first, then given their data, then several frames are run before anything is
 * measured. Since boxes sit at fixed places on a 540 x 960 canvas, the sampled coordinates follow
 * from the numbers in the Build methods.
 */
#include "game/BattleTesting/UiTestSupport.h"

#include "engine/l10n/Localization.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "game/UI/CombatScreen/AttackInfoScript.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"

#include <cstdlib>

using namespace Scripts::UI::CombatScreen;

namespace UiTests
{
    namespace
    {
        using Engine::Render::Rgba32;

        // The colours must stay further apart than the tolerance of Near. The closest pair, Dark
        // and Background, is about 5 against 25 per channel.
        const Engine::Color Background{0.1f, 0.1f, 0.1f, 1};
        const Engine::Color Blue{0.2f, 0.3f, 0.9f, 1};
        const Engine::Color Red{0.9f, 0.2f, 0.2f, 1};
        const Engine::Color Gold{0.9f, 0.8f, 0.2f, 1};
        const Engine::Color Grey{0.4f, 0.4f, 0.4f, 1};
        const Engine::Color Dark{0.02f, 0.02f, 0.02f, 1};

        // Both anchors sit in the parent's lower left corner and the pivot in the middle, so the
        // position is the centre measured from that corner. The strip at (270, 880) with size 540
        // x 120 covers x 0 to 540 and y 820 to 940.
        Engine::UI::LayoutRect* Place(Engine::SceneObject* object, Engine::Vector2 position, Engine::Vector2 size)
        {
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
            return rect;
        }

        Engine::SceneObject* Box(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                                 Engine::Vector2 size, Engine::Color color)
        {
            auto* object = Engine::SceneObject::Create(name, parent);
            Place(object, position, size);
            object->AddComponent<Engine::UI::Image>()->SetColor(color);
            return object;
        }

        Engine::Rect ScreenRect(const Engine::SceneObject* object)
        {
            // Corners 0 and 2 are opposite ones, lower left and upper right, and span the rect.
            // The object's transform has to be a LayoutRect, as the cast is not checked.
            const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners();
            return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
        }

        bool Near(Rgba32 a, Engine::Color color)
        {
            const Rgba32 b = Engine::Render::ToRgba32(color.r, color.g, color.b, 1);
            // Allows 3 steps per channel for rounding and leaves alpha out: a red part of 0.2 is
            // 51, so 48 to 54 pass.
            return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
        }

        // The strip, the spell book and an attack card on one 540 x 960 canvas, drawn by the
        // software renderer.
        class BattleDisplayLayoutTest : public UiTest
        {
        protected:
            BattleDisplayLayoutTest()
            {
                pipeline = std::make_unique<Engine::Render::RenderPipeline>(
                    runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
                // Pixel reads the last frame after the run, so the pipeline has to hold on to it.
                pipeline->SetKeepLastFrame(true);
                canvas = Engine::SceneObject::Create("Canvas");
                canvas->AddComponent<Engine::UI::LayoutRect>();
                canvas->AddComponent<Engine::UI::Canvas>();
                Box("Background", canvas, {270, 480}, {540, 960}, Background);
                auto& l10n = Engine::Localization::Current();
                // The table is shared by the whole process. It is emptied so that the one term
                // added here is all the card can find.
                l10n.Clear();
                l10n.SetTerm("English", "Info/Immune", "Immune");
            }
            ~BattleDisplayLayoutTest() override
            {
                // Localization and Screen outlive the fixture, so they are put back for the tests
                // that follow; the pipeline goes before the screen state is reset.
                Engine::Localization::Current().Clear();
                pipeline.reset();
                Engine::Screen::Reset();
            }

            UnitTurnOrderPanel* BuildStrip()
            {
                auto* root = Engine::SceneObject::Create("TurnOrder", canvas);
                Place(root, {270, 880}, {540, 120});
                auto* strip = root->AddComponent<UnitTurnOrderPanel>();
                // No animation time, so that portraits need not be waited for on their way to the
                // placeholders.
                strip->AnimationTime = 0;

                auto* slotTemplate = Engine::SceneObject::CreateTemplate("Portrait");
                // The strip takes its slot size from this rect, so scrolling and row widths in
                // this test count in slots of 100.
                Place(slotTemplate, {0, 0}, {100, 100});
                auto* slot = slotTemplate->AddComponent<UnitTurnOrderSlot>();
                // The border covers the whole portrait, so a pixel anywhere inside it shows the
                // owner's colour.
                slot->Border = slotTemplate->AddComponent<Engine::UI::Image>();
                auto colors = std::make_shared<Core::Grid::IdBasedColor>();
                colors->m_Default = Grey;
                // Player 0 is blue and player 1 red; the grey default would show up if a unit's
                // number were not found.
                colors->m_IdColor = {{0, Blue}, {1, Red}};
                slot->PlayerColors = colors;
                strip->SlotPrefab = slot;

                auto* rowTemplate = Engine::SceneObject::CreateTemplate("Row");
                auto* rowRect = Place(rowTemplate, {0, 0}, {0, 0});
                rowRect->SetPivot({0, 0.5f});
                auto* row = PlainRow(rowTemplate, 10);
                strip->TurnOrderPrefab = row;
                auto* marker = Engine::SceneObject::CreateTemplate("EndTurn");
                // The width of 10 is what the test later reads back to recognise the marker among
                // the content's children.
                Place(marker, {0, 0}, {10, 100});
                marker->AddComponent<Engine::UI::Image>()->SetColor(Gold);
                strip->EndTurnPrefab = marker;

                auto* scrollObject = Engine::SceneObject::Create("Scroll", root);
                Place(scrollObject, {270, 60}, {540, 120});
                auto* scroll = scrollObject->AddComponent<Engine::UI::ScrollView>();
                scroll->SetMovementType(Engine::UI::ScrollView::MovementType::Unrestricted);
                auto* viewport = Engine::SceneObject::Create("Viewport", scrollObject);
                Place(viewport, {270, 60}, {540, 120});
                content = Engine::SceneObject::Create("Content", viewport);
                auto* contentRect = Place(content, {0, 60}, {1000, 120});
                // With the pivot on the left edge, the x that ScrollTo sets is where the content
                // begins, not where its middle lies.
                contentRect->SetPivot({0, 0.5f});
                PlainRow(content);
                scroll->SetViewport(viewport);
                scroll->SetContent(content);
                strip->UnitsScroller = scroll;
                strip->LayoutParent = content;
                // Portraits go under an object beside the scroll area, so the content holds
                // nothing but rows and markers and its children can be counted.
                strip->GraphicsParent = Engine::SceneObject::Create("Graphics", root)->GetTransform();
                auto* active = Engine::SceneObject::Create("Active", canvas);
                // The active spot covers x 10 to 110 and y 590 to 690, well below the strip, so a
                // portrait drawn there cannot be mistaken for one in the row.
                Place(active, {60, 640}, {100, 100});
                strip->ActiveUnit = active->GetTransform();
                return strip;
            }

            HeroSpellBookPanel* BuildBook()
            {
                auto* object = Engine::SceneObject::Create("Book", canvas);
                Place(object, {270, 480}, {400, 160});
                // The book stays inactive until its slots are wired, so the component does not
                // become active with an empty slot list.
                object->SetActive(false);
                auto* book = object->AddComponent<HeroSpellBookPanel>();
                for (int i = 0; i < 3; ++i)
                {
                    auto* slotObject = Engine::SceneObject::Create("Slot", object);
                    // The slot centres lie at 70, 200 and 330 inside the book. The book's left
                    // edge is at x 70, so on the canvas the slots cover 80 to 200, 210 to 330 and
                    // 340 to 460.
                    Place(slotObject, {70.0f + 130.0f * static_cast<float>(i), 80}, {120, 150});
                    auto* slot = slotObject->AddComponent<SpellSlot>();
                    slot->m_SpellGraphics = Box("Spell", slotObject, {60, 75}, {120, 150}, Blue);
                    slot->m_EmptySlot = Box("Empty", slotObject, {60, 75}, {120, 150}, Grey);
                    // The cover has the same rect as the spell and comes after it among the
                    // children, so when shown it hides the blue completely.
                    slot->UnavailablePanel = Box("Cover", slotObject, {60, 75}, {120, 150}, Dark);
                    book->m_SpellSlots.emplace_back(slot);
                }
                object->SetActive(true);
                return book;
            }

            AttackInfoScript* BuildCard()
            {
                auto* object = Engine::SceneObject::Create("AttackCard", canvas);
                // The card covers x 340 to 460 and y 220 to 280, which puts the icon's centre at
                // (360, 250).
                Place(object, {400, 250}, {120, 60});
                auto* card = object->AddComponent<AttackInfoScript>();
                auto* panel = Engine::SceneObject::Create("Panel", object);
                Place(panel, {60, 30}, {120, 60});
                card->InfoPanel = dynamic_cast<Engine::UI::LayoutRect*>(panel->GetTransform());
                // The icon starts out white, so the grey sampled later can only come from the
                // card's own tinting.
                card->Icon =
                    Box("Icon", panel, {20, 30}, {30, 30}, Engine::Color::White())->GetComponent<Engine::UI::Image>();
                card->DamageRow = Box("DamageRow", panel, {80, 30}, {70, 40}, Gold);
                // Both rows share one rect and the death row is the later child, so if it were
                // wrongly shown the gold pixel would turn red.
                card->DeathRow = Box("DeathRow", panel, {80, 30}, {70, 40}, Red);
                card->DamageStat =
                    Engine::SceneObject::Create("Damage", card->DamageRow.Get())->AddComponent<Engine::UI::Text>();
                return card;
            }

            // Takes canvas coordinates as they are; the test passes in numbers worked out from the
            // layout without flipping y.
            Rgba32 Pixel(int x, int y) const { return pipeline->LastFrame().Pixel(x, y); }

            std::unique_ptr<Engine::Render::RenderPipeline> pipeline;
            Engine::SceneObject* canvas = nullptr;
            Engine::SceneObject* content = nullptr;
        };

        TEST_F(BattleDisplayLayoutTest, LaysOutAndDrawsTheStripTheBookAndAnAttackCard)
        {
            UnitTurnOrderPanel* strip = BuildStrip();
            HeroSpellBookPanel* book = BuildBook();
            AttackInfoScript* card = BuildCard();
            runtime.RunFrames(1);

            std::vector<Core::IUnit*> units = {army.Add("Knight", 10, 0), army.Add("Orc", 20, 1),
                                               army.Add("Archer", 5, 0)};
            // The Orc leads the current turn although the Knight is first in the list of units,
            // which lets the checks tell the queue's order from the list's order.
            Core::BattleContext battle = Battle(units, {units[1], units[0], units[2]}, {units[0], units[1], units[2]});
            strip->Create(battle);
            // The Orc's placeholder has sibling index 0, so the content moves to x -100. Its empty
            // place leaves the view and the Knight becomes the first portrait on screen.
            strip->SetPlayingUnit(units[1]);

            auto cost = [](int mana)
            {
                auto spell = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
                spell->SetManaCost(mana);
                return spell;
            };
            // The costs lie on either side of the 5 passed here, so one spell is payable and the
            // other is covered. Two spells for three slots leave the last one empty.
            book->Init({cost(2), cost(8)}, 5, 10, false);
            // Both attack results are left at their defaults, the case in which the card is
            // expected to say Immune.
            card->SetAttackResult(
                {std::make_shared<Core::AttackResult>(), std::make_shared<Core::AttackResult>(), nullptr, 100});
            card->Show();
            // The frames leave time for layout, followers and tweens to act before positions and
            // pixels are read.
            runtime.RunFrames(12);

            // The tree: both rows with their markers; the playing Orc lifted into the active
            // spot, the others on their placeholders.
            ASSERT_EQ(content->ChildCount(), 4u);
            Engine::SceneObject* row = content->GetChild(0);
            // These are placeholders, one for each of the three units; lifting the Orc's portrait
            // does not take its placeholder out of the row.
            ASSERT_EQ(row->ChildCount(), 3u);
            EXPECT_EQ(row->GetChild(0)->Name(), "Orc");
            EXPECT_EQ(ScreenRect(content->GetChild(1)).width, 10.0f);
            // Entries keep the order of the battle's units, not of the queue, so the Knight is
            // entry 0 even though the Orc plays first.
            const auto* entry = &strip->Units()[0];
            ASSERT_EQ(entry->Unit, units[0]);
            const Engine::Rect knight = ScreenRect(entry->Slot[0].Get()->Owner());
            // The portrait and its placeholder have different parents, so equal screen rects show
            // that following works across them.
            EXPECT_EQ(knight, ScreenRect(entry->Following[0].Get()->Owner()));
            const Engine::Rect orc = ScreenRect(strip->Units()[1].Slot[0].Get()->Owner());
            // The centre is compared and not the whole rect, because SetAsActive enlarges the
            // portrait around its middle.
            EXPECT_NEAR(orc.x + orc.width / 2, 60.0f, 0.01f);
            EXPECT_NEAR(orc.y + orc.height / 2, 640.0f, 0.01f);
            EXPECT_EQ(card->DamageStat.Get()->GetText(), "Immune");
            EXPECT_TRUE(card->DamageRow.Get()->ActiveSelf());
            EXPECT_FALSE(card->DeathRow.Get()->ActiveSelf());

            // A few pixels: the knight's blue border, the orc's red one in the active spot, the
            // spell that can be paid, the covered one, the empty slot, the immune card's grey
            // icon over its damage row.
            const int knightX = static_cast<int>(knight.x + 10);
            const int knightY = static_cast<int>(knight.y + 10);
            EXPECT_TRUE(Near(Pixel(knightX, knightY), Blue))
                << "knight at " << knight.x << "," << knight.y << ": " << int(Pixel(knightX, knightY).r) << ","
                << int(Pixel(knightX, knightY).g) << "," << int(Pixel(knightX, knightY).b);
            EXPECT_TRUE(Near(Pixel(30, 620), Red)) << "active orc";
            EXPECT_TRUE(Near(Pixel(100, 450), Blue)) << "spell of cost 2";
            // The second slot covers x 210 to 330, and seeing Dark there shows that the cover lies
            // over the blue spell.
            EXPECT_TRUE(Near(Pixel(240, 450), Dark)) << "spell of cost 8";
            EXPECT_TRUE(Near(Pixel(370, 450), Grey)) << "empty slot";
            EXPECT_TRUE(Near(Pixel(360, 250), Engine::Color{0.5f, 0.5f, 0.5f, 1})) << "immune icon";
            EXPECT_TRUE(Near(Pixel(440, 230), Gold)) << "damage row";
            // No widget reaches this spot: the card ends at x 460 and the book and strip lie
            // higher up. It shows that nothing has spilled over the background.
            EXPECT_TRUE(Near(Pixel(500, 100), Background));
        }
    } // namespace
} // namespace UiTests
