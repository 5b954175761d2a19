#include "game/SidesTesting/GeneratorFixture.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Catalog.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/Players/PlaceholderUnitLook.h"
#include "game/Units/UnitAnimator.h"

#include <gtest/gtest.h>

#include <string>

namespace PlayersTests
{
    namespace
    {
        using Core::PlaceholderUnitLook;
        using Engine::Render::SpriteRenderer;

        // GoogleTest builds a new fixture object for each test, so every test starts with a
        // GeneratorBattle, and thus a generator and grid, of its own. Tests below that reuse a
        // pooled object therefore do all their spawning and destroying within one body.
        class PlaceholderLooksTest : public ::testing::Test
        {
        protected:
            GeneratorBattle m_Battle;
        };

        TEST_F(PlaceholderLooksTest, AUnitWithoutArtFightsWithAPlainBodyAndALabelledSpriteInItsSidesColour)
        {
            // Two cards whose object templates are not there.
            auto knight = m_Battle.Stack("Knight", 3);
            // The third argument is the number of cells the unit covers: the griffin takes two,
            // while the knights leave it out and are expected to come out one cell wide.
            auto griffin = m_Battle.Stack("Griffin", 2, 2);
            Engine::TemplateRegistry::Unregister("units/Knight");
            Engine::TemplateRegistry::Unregister("units/Griffin");
            // The capture has to be in place before the spawn, since the reports counted below are
            // written while the units are being made.
            Engine::Log::ScopedCapture capture;
            const auto units = m_Battle.Generator->SpawnPlayerUnits(
                *m_Battle.Grid, {m_Battle.Side(0, {knight, m_Battle.Stack("Knight", 2)}), m_Battle.Side(1, {griffin})});
            ASSERT_EQ(units.size(), 3u);
            // Three units are spawned but only two names lack a template, so the count has to be
            // 2: the second knight stack must not repeat the report of the first.
            size_t reports = 0;
            for (const std::string& message : capture.Messages())
                reports += message.find("get a placeholder") != std::string::npos ? 1 : 0;
            EXPECT_EQ(reports, 2u) << "each missing template is reported once";

            struct Expected
            {
                std::string Label;
                int Side;
                float Width;
            };
            // The rows follow the order in which the units come back: both stacks of side 0, then
            // the one of side 1. A look is 0.2 narrower than the cells it covers, so one cell
            // gives 1 - 0.2 = 0.8 and two cells give 2 - 0.2 = 1.8.
            const Expected expected[] = {{"Kni", 0, 0.8f}, {"Kni", 0, 0.8f}, {"Gri", 1, 1.8f}};
            for (size_t i = 0; i < units.size(); ++i)
            {
                // The loop indexes expected with the unit's index, which stays in range only
                // because the size of 3 was asserted above.
                auto* object = units[i]->MonoObject()->Owner();
                auto* sprite = object->GetComponentInChildren<SpriteRenderer>();
                ASSERT_NE(sprite, nullptr) << i;
                ASSERT_NE(sprite->GetSprite(), nullptr);
                EXPECT_EQ(sprite->GetSprite()->Look().Label, expected[i].Label);
                EXPECT_EQ(sprite->GetSprite()->Look().Fill.r, PlaceholderUnitLook::FillOf(expected[i].Side).r);
                // The rect is in pixels and 100 of them make one world unit, so a knight's sprite
                // is 80 pixels wide and the griffin's 180.
                EXPECT_FLOAT_EQ(sprite->GetSprite()->Rect().width / 100.0f, expected[i].Width);
                EXPECT_EQ(units[i]->PlayerNumber(), expected[i].Side);
                EXPECT_GT(sprite->SortingOrder(), 0) << "drawn over the cells";
            }
            // The griffin of side 1 stands on its front cell and covers the cell behind it, to the right.
            auto* griffinLook = units[2]->MonoObject()->Owner()->GetComponentInChildren<SpriteRenderer>();
            // The renderer must sit on a child and not on the unit's own object: the picture can
            // then be shifted over both cells while the unit itself stays on its front cell.
            EXPECT_NE(griffinLook->Owner(), units[2]->MonoObject()->Owner());
            // With the front cell centred at 0 and the one behind it at 1, the middle of the two
            // is 0.5. For a two-cell unit of side 0 the sign turns round, as the pooled spawns
            // further down expect.
            EXPECT_FLOAT_EQ(griffinLook->Owner()->GetTransform()->LocalPosition().x, 0.5f);
            // A one-cell unit's look stands on the unit's own place, on the figure its animation drives.
            Engine::SceneObject* knightFigure = units[0]->MonoObject()->Owner()->Find(PlaceholderUnitLook::FigureName);
            ASSERT_NE(knightFigure, nullptr);
            // The figure found by name and the renderer found by searching the children must be
            // one and the same, otherwise the animation would drive one object while another is
            // seen.
            EXPECT_EQ(knightFigure->GetComponent<SpriteRenderer>(),
                      units[0]->MonoObject()->Owner()->GetComponentInChildren<SpriteRenderer>());
            EXPECT_EQ(knightFigure->GetTransform()->LocalPosition(), Engine::Vector3{});
            EXPECT_EQ(griffinLook->Owner()->Name(), PlaceholderUnitLook::FigureName);
        }

        TEST_F(PlaceholderLooksTest, APlaceholderUnitPlaysTheUnitControllerOverItsFigureAndStandsUpForItsNextBattle)
        {
            // Set before the spawn, so that whatever the unit looks up through the catalog while
            // it is made or played is searched for under the source tree's content folder.
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            auto knight = m_Battle.Stack("Knight", 3);
            Engine::TemplateRegistry::Unregister("units/Knight");
            auto* unit = m_Battle.Generator->SpawnUnit(*m_Battle.Grid, 0, knight, m_Battle.At(0, 0));
            ASSERT_NE(unit, nullptr);
            Engine::SceneObject* object = unit->MonoObject()->Owner();
            auto* animator = object->GetComponent<Engine::Animator>();
            auto* unitAnimator = object->GetComponent<Units::UnitAnimator>();
            ASSERT_NE(animator, nullptr);
            ASSERT_NE(unitAnimator, nullptr);
            // Were this reference still aimed at another object's animator, SetDead below would
            // change that one and this unit would stay in Idle.
            EXPECT_EQ(unitAnimator->Animator.Get(), animator) << "the copy drives its own animator";
            m_Battle.Runtime.RunFrames(1);
            EXPECT_EQ(animator->CurrentStateName(), "Idle");

            unitAnimator->SetDead(true);
            // Sixty frames leave time both to reach the Death state and to fade well into it, as
            // the alpha is read right afterwards and has to be below one half.
            m_Battle.Runtime.RunFrames(60);
            EXPECT_EQ(animator->CurrentStateName(), "Death");
            // This pointer is read again after the unit has been destroyed and respawned. That
            // works because the pool returns the same object with the same figure, which the
            // assertion after the respawn makes sure of before the pointer is used.
            auto* figure = object->Find(PlaceholderUnitLook::FigureName)->GetComponent<SpriteRenderer>();
            EXPECT_LT(figure->GetColor().a, 0.5f) << "the fallen figure fades";

            // Nothing here calls SetDead(false) or restores the colour: the way through the pool
            // and the next spawn has to bring back both the Idle state and full alpha by itself.
            m_Battle.Generator->DestroyUnit(unit);
            auto* again =
                m_Battle.Generator->SpawnUnit(*m_Battle.Grid, 0, m_Battle.Stack("Knight", 2), m_Battle.At(0, 1));
            ASSERT_EQ(again->MonoObject()->Owner(), object) << "the pool hands the same object back";
            m_Battle.Runtime.RunFrames(1);
            EXPECT_EQ(animator->CurrentStateName(), "Idle");
            EXPECT_FLOAT_EQ(figure->GetColor().a, 1.0f);
        }

        TEST_F(PlaceholderLooksTest, AUnitObjectBackFromThePoolTakesTheLookOfItsNextSideAndCard)
        {
            // Cards without art share the placeholder unit, so one pooled object serves them in turn.
            struct Next
            {
                const char* Card;
                int Size;
                int Side;
                const char* Label;
                float Width;
                // Sideways offset of the figure from the unit's place: 0 for one cell, half a cell
                // for two, to the right on side 1 and to the left on side 0.
                float FigureX;
            };
            // Each row changes something the row before has set. Archer to Knight switches side
            // and label, Griffin widens and shifts the figure, Dragon flips the shift from 0.5 to
            // -0.5, and the closing Archer must return to 0.8 and 0, which fails if a width or
            // offset is only ever set for large units.
            const Next spawns[] = {{"Archer", 1, 0, "Arc", 0.8f, 0.0f},
                                   {"Knight", 1, 1, "Kni", 0.8f, 0.0f},
                                   {"Griffin", 2, 1, "Gri", 1.8f, 0.5f},
                                   {"Dragon", 2, 0, "Dra", 1.8f, -0.5f},
                                   {"Archer", 1, 1, "Arc", 0.8f, 0.0f}};
            Engine::Log::ScopedCapture quiet;
            Engine::SceneObject* object = nullptr;
            int row = 0;
            for (const Next& next : spawns)
            {
                auto stack = m_Battle.Stack(next.Card, 3, next.Size);
                Engine::TemplateRegistry::Unregister(std::string("units/") + next.Card);
                // Side 0 spawns at first coordinate 0 and side 1 at 7, while the second coordinate
                // runs from 0 to 4, so no round asks for a cell that an earlier one used.
                auto* unit = m_Battle.Generator->SpawnUnit(*m_Battle.Grid, next.Side, stack,
                                                           m_Battle.At(next.Side == 0 ? 0 : 7, row++));
                ASSERT_NE(unit, nullptr) << next.Card;
                // The first round has no earlier object to compare with; from the second on, the
                // object must be the one just given back.
                if (object != nullptr)
                {
                    ASSERT_EQ(unit->MonoObject()->Owner(), object) << "the pool hands the same object back";
                }
                object = unit->MonoObject()->Owner();
                const auto drawn = object->GetComponentsInChildren<SpriteRenderer>(true);
                // Exactly one renderer may remain. If a respawn added a figure without reusing or
                // removing the old one, the count would grow to 2 in the second round.
                ASSERT_EQ(drawn.size(), 1u) << next.Card << ": one figure, nothing left of the last look";
                const auto& look = drawn.front()->GetSprite()->Look();
                EXPECT_EQ(look.Fill.r, PlaceholderUnitLook::FillOf(next.Side).r) << next.Card << " of " << next.Side;
                EXPECT_EQ(look.Fill.b, PlaceholderUnitLook::FillOf(next.Side).b) << next.Card << " of " << next.Side;
                EXPECT_EQ(look.Label, next.Label);
                EXPECT_FLOAT_EQ(drawn.front()->GetSprite()->Rect().width / 100.0f, next.Width) << next.Card;
                EXPECT_FLOAT_EQ(drawn.front()->Owner()->GetTransform()->LocalPosition().x, next.FigureX) << next.Card;
                // Giving the unit back at the end of each round is what puts its object into the
                // pool. Without it the next spawn would need a second object and the identity
                // check would fail.
                m_Battle.Generator->DestroyUnit(unit);
            }
        }

        TEST_F(PlaceholderLooksTest, ArtIsKeptAndATemplateThatIsNoUnitIsStillAnError)
        {
            auto drawn = m_Battle.Stack("Drawn", 1);
            Engine::TemplateRegistry::Register(
                "units/Drawn",
                []
                {
                    auto* made = Engine::SceneObject::CreateTemplate("Drawn");
                    made->AddComponent<Units::Unit>();
                    // The art hangs on a child named Body, not on the template's root, so the root
                    // has no renderer of its own before the spawn.
                    Engine::SceneObject::Create("Body", made)->AddComponent<SpriteRenderer>();
                    return made;
                });
            auto* unit = m_Battle.Generator->SpawnUnit(*m_Battle.Grid, 0, drawn, m_Battle.At(0, 0));
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->MonoObject()->Owner()->GetComponent<SpriteRenderer>(), nullptr)
                << "the unit's own art is its look";

            auto stone = m_Battle.Stack("Stone", 1);
            // This template is registered but has no Unit component. The placeholder steps in only
            // where no template is found; one that is found and is not a unit must still throw.
            Engine::TemplateRegistry::Register("units/Stone",
                                               [] { return Engine::SceneObject::CreateTemplate("Stone"); });
            EXPECT_THROW(m_Battle.Generator->SpawnUnit(*m_Battle.Grid, 0, stone, m_Battle.At(0, 2)),
                         std::invalid_argument);
        }

        TEST(PlaceholderUnitLookTest, RedrawnForACardWithoutAPictureTheFigureDropsTheLastCardsPicture)
        {
            Engine::Testing::HeadlessRuntime runtime;
            Engine::SceneObject* unit = Engine::SceneObject::Create("unit");
            const auto picture = Engine::Render::Sprite::CreatePlaceholder("cards/archer", 100.0f, 100.0f);
            SpriteRenderer* figure = PlaceholderUnitLook::Give(*unit, "Archer", 0, 1, picture);
            ASSERT_EQ(unit->GetComponentsInChildren<SpriteRenderer>(true).size(), 2u) << "the figure and its picture";

            // Redrawing has to change the existing renderer in place, because code that kept the
            // pointer from the first call goes on using it. This call passes no picture, and the
            // count below shows that the archer's is gone and only the figure is left.
            EXPECT_EQ(PlaceholderUnitLook::Give(*unit, "Knight", 1), figure) << "the same figure, redrawn";
            const auto drawn = unit->GetComponentsInChildren<SpriteRenderer>(true);
            ASSERT_EQ(drawn.size(), 1u) << "no archer's picture on the knight";
            EXPECT_EQ(drawn.front()->GetSprite()->Look().Label, "Kni");
            EXPECT_EQ(drawn.front()->GetSprite()->Look().Fill, PlaceholderUnitLook::FillOf(1));

            // A third call with the picture shows that dropping it was not final: the count goes
            // 2, 1, 2 on the same unit.
            PlaceholderUnitLook::Give(*unit, "Archer", 0, 1, picture);
            EXPECT_EQ(unit->GetComponentsInChildren<SpriteRenderer>(true).size(), 2u) << "the picture is back";
            EXPECT_EQ(PlaceholderUnitLook::FigureOf(*unit), figure->Owner());
        }

        TEST(PlaceholderUnitLookTest, LabelsAreTheFirstThreeLettersOfTheName)
        {
            EXPECT_EQ(PlaceholderUnitLook::LabelOf("Knight"), "Kni");
            EXPECT_EQ(PlaceholderUnitLook::LabelOf("Ox"), "Ox");
            EXPECT_EQ(PlaceholderUnitLook::LabelOf("Sky Rider"), "Sky");
            // Spaces are skipped before letters are counted: taking the first three characters as
            // they stand would give a blank, an A and another blank instead of AB.
            EXPECT_EQ(PlaceholderUnitLook::LabelOf(" A B"), "AB");
            EXPECT_EQ(PlaceholderUnitLook::LabelOf(""), "?");
        }

        TEST(PlaceholderHexagonTest, ACellTemplateDrawsAHexagonThatTheMarksTint)
        {
            Engine::Testing::HeadlessRuntime runtime;
            Engine::SceneObject* made = Core::Grid::PlaceholderHexagon::CreateTemplate();
            // The checks run on an instance, not on the template, so the sprite and the marking
            // must survive being copied.
            auto* cell = Engine::Instantiate(made->GetComponent<Core::Grid::PlaceholderHexagon>());
            auto* sprite = cell->Owner()->GetComponent<SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            ASSERT_NE(sprite->GetSprite(), nullptr);
            EXPECT_EQ(sprite->GetSprite()->Look().Shape, Engine::Render::PlaceholderShape::Hexagon);
            EXPECT_FLOAT_EQ(sprite->GetSprite()->Rect().width, 100.0f) << "one world unit across";
            using Hex = Core::Grid::PlaceholderHexagon;
            // Reads the renderer anew at each call; a colour stored once would not show what the
            // marks below change.
            const auto colour = [sprite] { return sprite->GetColor(); };
            EXPECT_EQ(colour(), Hex::Plain);
            // The marks follow one another without UnMark in between, so each must replace the
            // colour of the one before instead of blending with it. UnMark then leads straight
            // from Highlighted to Plain.
            cell->MarkAsReachable();
            EXPECT_EQ(colour(), Hex::Reachable);
            cell->MarkAsPath();
            EXPECT_EQ(colour(), Hex::Path);
            cell->MarkAsHighlighted();
            EXPECT_EQ(colour(), Hex::Highlighted);
            cell->UnMark();
            EXPECT_EQ(colour(), Hex::Plain);
            EXPECT_EQ(cell->GetCellDimensions(), (Engine::Vector3{1, 1, 0}));
        }

        TEST(PlaceholderHexagonTest, EveryMarkHasAFillAndAnOutlineOfItsOwn)
        {
            Engine::Testing::HeadlessRuntime runtime;
            using Hex = Core::Grid::PlaceholderHexagon;
            Engine::SceneObject* made = Hex::CreateTemplate();
            auto* cell = Engine::Instantiate(made->GetComponent<Hex>());
            auto* sprite = cell->Owner()->GetComponent<SpriteRenderer>();
            // Pointers to member functions let one loop run all the marks on the same cell. A new
            // mark needs a row here to be compared with the others.
            const std::vector<std::pair<const char*, void (Hex::*)()>> marks = {
                {"plain", &Hex::UnMark},
                {"reachable", &Hex::MarkAsReachable},
                {"path", &Hex::MarkAsPath},
                {"highlighted", &Hex::MarkAsHighlighted},
                {"destination", &Hex::MarkAsDestination},
                {"target", &Hex::MarkAsTarget},
                {"target area", &Hex::MarkAsTargetArea}};
            std::vector<std::pair<Engine::Color, Engine::Render::Rgba32>> looks;
            for (const auto& [name, mark] : marks)
            {
                (cell->*mark)();
                const Engine::Color fill = sprite->GetColor();
                const Engine::Render::Rgba32 outline = cell->OutlineColor();
                EXPECT_EQ(sprite->GetSprite()->Look().Shape, Engine::Render::PlaceholderShape::Hexagon) << name;
                // The fill is a Color and the outline an Rgba32, so the fill is converted first
                // and the two are compared in the same form.
                EXPECT_NE(Engine::Color32::From(fill), outline) << name << ": the outline stands out of the fill";
                // Compares with every mark seen so far, 0 + 1 + ... + 6 = 21 pairs for the seven
                // rows. Two marks may share a fill or an outline, but not both.
                for (const auto& [seenFill, seenOutline] : looks)
                    EXPECT_FALSE(seenFill == fill && seenOutline == outline) << name << " looks like another mark";
                // Added only after the comparison, as a look already in the list would be found
                // equal to itself.
                looks.emplace_back(fill, outline);
            }
        }
    } // namespace
} // namespace PlayersTests
