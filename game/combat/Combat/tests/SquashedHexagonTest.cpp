/*
 * Drives a hexagon cell through its marks and compares the fill sprite, fill colour, outline and
 * attack marker with what the id-based sprite and colour tables hold. The fixture builds those
 * tables, a marker template and a wired cell before each test, and the tests call a mark and then
 * read the cell's images back. Where children are counted, a frame is run first so that a removed
 * marker is gone. The last test covers size, coordinate text, the debug label and clicks.
 */
#include "game/Combat/Grid/SquashedHexagon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace CombatTests
{
    using namespace External_Assets::HexCombat::Scripts::Core::Grid;
    using Engine::Color;
    using Engine::UI::Image;

    // GoogleTest builds a new fixture for each test, so marks and changed sizes don't carry over
    // from one test to the next.
    class SquashedHexagonTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            m_Graphics = std::make_shared<IdBasedGraphic>();
            m_Graphics->m_Default = Sprite("default");
            // Ids 2 and 4 are left out, so a fill expected to be "default" can't be mistaken for
            // an id's own sprite.
            for (int id : {0, 1, 3, 5})
                m_Graphics->m_IdGraphics.push_back({id, Sprite("sprite " + std::to_string(id))});
            m_Colors = std::make_shared<IdBasedColor>();
            m_Colors->m_Default = Color(0.1f, 0.1f, 0.1f, 1.0f);
            // Red grows by 0.1 per id, so id 2 is (0.2, 0.5, 0.5) and id 5 is (0.5, 0.5, 0.5). No
            // two ids share a colour and none equals the default, so a mark that looks up the
            // wrong id fails its comparison.
            for (int id = 0; id < 6; ++id)
                m_Colors->m_IdColor.push_back({id, Color(0.1f * float(id), 0.5f, 0.5f, 1.0f)});

            m_Marker = Engine::SceneObject::CreateTemplate("marker");
            m_Marker->AddComponent<Image>()->SetSprite(Sprite("marker"));

            m_Cell = MakeCell({3, 1}, {0, 0});
        }

        static std::shared_ptr<Engine::Render::Sprite> Sprite(const std::string& name)
        {
            return Engine::Render::Sprite::CreatePlaceholder(name, 10, 10);
        }

        // Leaves the cell with three children, the fill, outline and label; the child counts in
        // the tests build on that number.
        SquashedHexagon* MakeCell(Engine::Vector2 offset, Engine::Vector3 position)
        {
            auto* object = Engine::SceneObject::Create("cell");
            object->AddComponent<Engine::UI::LayoutRect>();
            object->GetTransform()->SetPosition(position);
            auto* filler = Engine::SceneObject::Create("fill", object)->AddComponent<Image>();
            auto* outline = Engine::SceneObject::Create("outline", object)->AddComponent<Image>();
            auto* label = Engine::SceneObject::Create("label", object);
            // Starts hidden, so that the check of Debug can see the label being switched on.
            label->SetActive(false);
            auto* text = label->AddComponent<Engine::UI::Text>();
            object->AddComponent<Engine::UI::Button>();
            // Wired the way the scene document does it, before the component first runs.
            object->SetActive(false);
            auto* cell = object->AddComponent<SquashedHexagon>();
            cell->Filler = filler;
            cell->Outline = outline;
            cell->DebugLabel = text;
            cell->AttackPositionMarkerPrefab = m_Marker;
            cell->GridGraphics = m_Graphics;
            cell->GridColors = m_Colors;
            cell->SetOffsetCoord(offset);
            cell->HexGridType = HexGridType::even_r;
            object->SetActive(true);
            return cell;
        }

        Image* Filler() const { return m_Cell->Filler.Get(); }
        // A fill without a sprite gives an empty name, so the comparison fails with a message
        // instead of dereferencing null.
        std::string FillSprite() const { return Filler()->GetSprite() ? Filler()->GetSprite()->Name() : ""; }

        // Declared first, so it is constructed before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime m_Runtime;
        std::shared_ptr<IdBasedGraphic> m_Graphics;
        std::shared_ptr<IdBasedColor> m_Colors;
        Engine::SceneObject* m_Marker = nullptr;
        SquashedHexagon* m_Cell = nullptr;
    };

    TEST_F(SquashedHexagonTest, MarksSetTheFillAndTheMarker)
    {
        const Color white(1, 1, 1, 1);
        struct Case
        {
            const char* Name;
            void (SquashedHexagon::*Mark)();
            std::string Sprite;
            Color Fill;
            const char* Marker; // sprite of the marker, or none
        };
        const Case cases[] = {
            {"reachable", &SquashedHexagon::MarkAsReachable, "sprite 0", m_Colors->GetColor(0), nullptr},
            {"path", &SquashedHexagon::MarkAsPath, "sprite 0", m_Colors->GetColor(1), nullptr},
            {"highlighted", &SquashedHexagon::MarkAsHighlighted, "sprite 0", white, nullptr},
            {"target area", &SquashedHexagon::MarkAsTargetArea, "sprite 0", m_Colors->GetColor(5), nullptr},
            {"destination", &SquashedHexagon::MarkAsDestination, "default", m_Colors->GetColor(2), "sprite 3"},
            {"target", &SquashedHexagon::MarkAsTarget, "sprite 1", white, "sprite 5"},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.Name);
            m_Cell->UnMark();
            // Lets a marker removed by UnMark leave the cell before the next mark is applied.
            m_Runtime.RunFrames(1);
            (m_Cell->*c.Mark)();
            EXPECT_EQ(FillSprite(), c.Sprite);
            EXPECT_EQ(Filler()->GetColor(), c.Fill);
            Image* marker = m_Cell->AttackPosition();
            // A mismatch ends the whole test here; going on with a marker where none is expected
            // would compare its name with a null c.Marker.
            ASSERT_EQ(marker != nullptr, c.Marker != nullptr);
            if (marker != nullptr)
            {
                EXPECT_EQ(marker->GetSprite()->Name(), c.Marker);
                // For both marks that place a marker here the tint is id 4, (0.4, 0.5, 0.5),
                // whatever sprite it shows.
                EXPECT_EQ(marker->GetColor(), m_Colors->GetColor(4));
                EXPECT_EQ(marker->Owner()->Parent(), m_Cell->Owner());
            }
        }
    }

    TEST_F(SquashedHexagonTest, UnMarkRestoresTheDefaultLook)
    {
        // Unmarking a cell that has no marker has to work too, and gives the default look.
        m_Cell->UnMark();
        EXPECT_EQ(m_Cell->AttackPosition(), nullptr);
        EXPECT_EQ(FillSprite(), "default");
        // Alpha 0 hides the fill although its sprite stays set.
        EXPECT_EQ(Filler()->GetColor(), Color(0, 0, 0, 0));
        EXPECT_EQ(m_Cell->Outline.Get()->GetColor(), m_Colors->m_Default);

        m_Cell->MarkAsTarget();
        Image* marker = m_Cell->AttackPosition();
        ASSERT_NE(marker, nullptr);
        m_Cell->UnMark();
        m_Runtime.RunFrames(1);
        EXPECT_EQ(m_Cell->AttackPosition(), nullptr);
        // Fill, outline and label make three; a fourth child would be a marker still attached.
        EXPECT_EQ(m_Cell->Owner()->ChildCount(), 3u);
    }

    TEST_F(SquashedHexagonTest, AnAttackPositionPointsAtItsTarget)
    {
        SquashedHexagon* target = MakeCell({4, 2}, {10, 10, 0});
        m_Cell->MarkAsAttackingPosition(target);
        Image* marker = m_Cell->AttackPosition();
        ASSERT_NE(marker, nullptr);
        // Here the marker keeps the template's sprite, while MarkAsDestination and MarkAsTarget
        // give it one by id.
        EXPECT_EQ(marker->GetSprite()->Name(), "marker");
        // The target lies 10 along x and 10 along y from the cell, so the angle is atan2(10, 10) =
        // 45 degrees about z. The tolerance covers rounding in the conversion to degrees.
        EXPECT_NEAR(marker->Owner()->GetTransform()->LocalEulerAngles().z, 45.0f, 1e-3f);
        EXPECT_EQ(FillSprite(), "sprite 1");
        EXPECT_EQ(Filler()->GetColor(), Color(1, 1, 1, 1));
        EXPECT_EQ(m_Cell->Outline.Get()->GetColor(), m_Colors->GetColor(3));
        // A new mark replaces the marker.
        m_Cell->MarkAsDestination();
        m_Runtime.RunFrames(1);
        // Three fixed children plus one marker; five would mean the old marker stayed beside the
        // new one.
        EXPECT_EQ(m_Cell->Owner()->ChildCount(), 4u);
    }

    TEST_F(SquashedHexagonTest, SizeTextAndClicks)
    {
        auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(m_Cell->Owner()->GetTransform());
        ASSERT_NE(rect, nullptr);
        rect->SetSizeDelta({100, 80});
        rect->SetLocalScale({2, 1, 1});
        const Engine::Vector3 size = m_Cell->GetCellDimensions();
        // Width is 100 * 2 * 0.99 = 198 and height 80 * 1 * 0.99 = 79.2, so the local scale counts
        // and both sides come out one percent short.
        EXPECT_FLOAT_EQ(size.x, 198.0f);
        EXPECT_FLOAT_EQ(size.y, 79.2f);
        EXPECT_EQ(size.z, 0.0f);

        // In an even_r layout, column 3 of odd row 1 gives 3 - (1 + 1) / 2 = 2, the row gives 1,
        // and the middle value is -2 - 1 = -3, so the three sum to zero.
        EXPECT_EQ(m_Cell->ToString(), "Off [3,1]\n Cub [2,-3,1]");
        m_Cell->Debug();
        EXPECT_TRUE(m_Cell->DebugLabel.Get()->Owner()->ActiveSelf());
        EXPECT_EQ(m_Cell->DebugLabel.Get()->GetText(), "Off [3,1]\n Cub [2,-3,1]");
        // The origin's middle component is -0, and a float's default text keeps that sign.
        EXPECT_EQ(MakeCell({0, 0}, {0, 0})->ToString(), "Off [0,0]\n Cub [0,-0,0]");

        int clicks = 0;
        m_Cell->CellClicked += [&clicks](Cell*) { ++clicks; };
        // Goes through the button's own event, which checks that the cell listens to the button
        // and raises CellClicked once per click.
        m_Cell->GetComponent<Engine::UI::Button>()->onClick.Invoke();
        EXPECT_EQ(clicks, 1);
    }
} // namespace CombatTests
