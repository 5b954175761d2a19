/*
 * Tests ArmyPanel in a headless runtime: its rows, the routing of battle rules by row index,
 * sideways scrolling, and what is left when there is no template. Each test builds its own panel,
 * because the template differs between them. Frames are run before removed rows or positions on
 * screen are checked.
 */
#include "game/CardWidgets/ArmyPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"
#include "game/Combat/Players/HeroConstrain.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::Screens;

    // The template is built anew on each call, so two stacks share nothing, even with the same
    // unit name.
    UnitStackPointer Stack(const std::string& unit, int count)
    {
        auto stack = std::make_shared<Scripts::Runtime::Units::UnitStack>();
        stack->SetUnitTemplate(std::make_shared<Scripts::Runtime::Units::UnitTemplate>(unit));
        stack->SetCount(count);
        return stack;
    }

    // A display that keeps what it was asked to show, standing in for the one with modifier views.
    class RecordingDisplay final : public Engine::Behaviour<RecordingDisplay, UnitStackDisplay>
    {
    public:
        // Null is recorded as well, so a null rule that reached a display would show up in the
        // list.
        void AddCombatModificator(const Modification& modification) override { Shown.push_back(modification); }
        std::vector<Modification> Shown;
    };

    class ArmyPanelTest : public ::testing::Test
    {
    protected:
        // The rows the panel shows, as "unit count".
        std::vector<std::string> Rows() const
        {
            // Read from the displays and not from the stacks, so a row that was created but not
            // filled in correctly fails the comparison. The order is that of Instances.
            std::vector<std::string> rows;
            for (const auto& display : panel->Instances())
                rows.push_back(display->Slot->Unit->Name() + " " + display->CountText->GetText());
            return rows;
        }

        // As a fixture member the runtime exists before the test body creates its first object,
        // and it outlives the body.
        Engine::Testing::HeadlessRuntime runtime;
        ArmyPanel* panel = nullptr;
    };

    TEST_F(ArmyPanelTest, EachStackShowsItsUnitAndGroupedCountAndANewArmyReplacesTheOld)
    {
        auto* prefab = Engine::SceneObject::CreateTemplate("Stack")->AddComponent<UnitStackDisplay>();
        BuildUnitStackDisplay(prefab, 60);
        panel = BuildArmyPanel(Engine::SceneObject::Create("Army"), prefab);

        const auto peasants = Stack("Peasant", 12345);
        panel->Create({peasants, Stack("Archer", 7)});
        // Checks the order of the rows as well as the space between the digit groups of 12345.
        EXPECT_EQ(Rows(), (std::vector<std::string>{"Peasant 12 345", "Archer 7"}));
        // Compares pointers: the display must refer to the very stack that was passed in, not to a
        // copy.
        EXPECT_EQ(panel->Instances().front()->Stack, peasants);
        EXPECT_EQ(panel->Owner()->GetTransform()->ChildCount(), 2u) << "the rows lie under the panel";

        panel->Create({Stack("Knight", 3)});
        // Gives the old row objects a frame to leave. The child count is checked besides
        // Instances, because a row could drop out of the list and still stay in the scene.
        runtime.RunFrames(1);
        EXPECT_EQ(Rows(), (std::vector<std::string>{"Knight 3"}));
        EXPECT_EQ(panel->Owner()->GetTransform()->ChildCount(), 1u) << "the old rows are gone";

        panel->Clear();
        runtime.RunFrames(1);
        EXPECT_TRUE(panel->Instances().empty());
        EXPECT_TRUE(panel->Stacks().empty());
        EXPECT_EQ(panel->Owner()->GetTransform()->ChildCount(), 0u);
    }

    TEST_F(ArmyPanelTest, ABattleRuleReachesOnlyTheDisplayOfItsStack)
    {
        auto* prefab = Engine::SceneObject::CreateTemplate("Stack")->AddComponent<RecordingDisplay>();
        panel = BuildArmyPanel(Engine::SceneObject::Create("Army"), prefab);
        panel->Create({Stack("Peasant", 4), Stack("Archer", 2)});
        const UnitStackDisplay::Modification rule =
            std::make_shared<External_Assets::HexCombat::Scripts::Core::Players::HeroConstrain>();

        // Rows count from 0, so index 1 is the Archer.
        panel->AddCombatModificator(1, rule);
        panel->AddCombatModificator(2, rule); // past the row
        // Aimed at row 0, so the empty list expected there proves both that the null was dropped
        // and that the rule for row 1 did not spread.
        panel->AddCombatModificator(0, nullptr);

        // The cast holds because the rows are copies of the RecordingDisplay template.
        auto shown = [this](size_t row)
        { return static_cast<RecordingDisplay*>(panel->Instances()[row].Get())->Shown; };
        EXPECT_TRUE(shown(0).empty());
        EXPECT_EQ(shown(1), std::vector<UnitStackDisplay::Modification>{rule});
    }

    // Eight stacks of 60 do not fit a place 300 wide: the row scrolls sideways to its last stack;
    // two stacks fit and stay where they start.
    TEST_F(ArmyPanelTest, ALongArmyScrollsSidewaysToItsLastStack)
    {
        auto* prefab = Engine::SceneObject::CreateTemplate("Stack")->AddComponent<UnitStackDisplay>();
        BuildUnitStackDisplay(prefab, 60);
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::SceneObject* place = Engine::SceneObject::Create("Place", canvas);
        auto* placeRect = place->AddComponent<Engine::UI::LayoutRect>();
        placeRect->SetSizeDelta({300, 80});
        Engine::SceneObject* armyObject = Engine::SceneObject::Create("Army", place);
        auto* armyRect = armyObject->AddComponent<Engine::UI::LayoutRect>();
        // Anchors at opposite corners with a zero size delta stretch the army over its place, so
        // it is 300 wide too.
        armyRect->SetAnchorMin({0, 0});
        armyRect->SetAnchorMax({1, 1});
        armyRect->SetSizeDelta({0, 0});
        panel = BuildArmyPanel(armyObject, prefab);
        auto* scroll = armyObject->GetComponentInChildren<Engine::UI::ScrollView>();
        ASSERT_NE(scroll, nullptr);

        const auto right = [](const Engine::SceneObject* object)
        { return dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners()[2].x; };
        const auto left = [](const Engine::SceneObject* object)
        { return dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners()[0].x; };

        std::vector<UnitStackPointer> army;
        for (int i = 0; i < 8; ++i)
            army.push_back(Stack("Unit" + std::to_string(i), i + 1));
        panel->Create(army);
        runtime.RunFrames(2);
        const Engine::SceneObject* last = panel->Instances().back()->Owner();
        // Eight times 60 is 480, so at least 180 lies beyond the 300; asking for 100 leaves room
        // for small layout differences.
        EXPECT_GT(right(last), right(armyObject) + 100) << "the last stack starts out of sight";
        EXPECT_NEAR(left(panel->Instances().front()->Owner()), left(armyObject), 1.0f);

        scroll->SetHorizontalNormalizedPosition(1);
        runtime.RunFrames(2);
        EXPECT_NEAR(right(last), right(armyObject), 1.0f) << "scrolled to the end, the last stack is in sight";

        // Two stacks take about 120 of the 300, so the last one must end inside the right edge
        // without any scrolling.
        panel->Create({Stack("Peasant", 4), Stack("Archer", 2)});
        scroll->SetHorizontalNormalizedPosition(0);
        runtime.RunFrames(2);
        EXPECT_NEAR(left(panel->Instances().front()->Owner()), left(armyObject), 1.0f);
        EXPECT_LE(right(panel->Instances().back()->Owner()), right(armyObject));
    }

    TEST_F(ArmyPanelTest, WithoutATemplateThePanelStillKeepsTheStacks)
    {
        panel = Engine::SceneObject::Create("Army")->AddComponent<ArmyPanel>();
        const auto stack = Stack("Peasant", 4);
        panel->Create({stack});
        EXPECT_EQ(panel->Stacks(), std::vector<UnitStackPointer>{stack});
        // There is no row 0 here and the rule is null; the call has to pass without effect.
        panel->AddCombatModificator(0, nullptr);
        EXPECT_EQ(panel->Owner()->GetTransform()->ChildCount(), 0u);
    }
} // namespace
