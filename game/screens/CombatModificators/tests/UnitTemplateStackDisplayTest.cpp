/*
 * Checks when a UnitTemplateStackDisplay passes combat modifiers on to its panel and when it drops
 * them. One test runs the same steps with the use flag on and off: set a unit, add a modifier,
 * count the panel's views, then set another unit and count again. A last part does the same
 * without a panel.
 */
#include "game/CombatModificators/UnitTemplateStackDisplay.h"
#include "ModifierViewsTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    using Scripts::Runtime::Screens::UnitStackPointer;
    using Scripts::UI::CombatModificators::UnitTemplateStackDisplay;

    // Makes a new stack with a new template on each call, so two stacks share no object even
    // though both templates are named "Peasant".
    UnitStackPointer Stack(int count)
    {
        auto stack = std::make_shared<Scripts::Runtime::Units::UnitStack>();
        stack->SetUnitTemplate(std::make_shared<Scripts::Runtime::Units::UnitTemplate>("Peasant"));
        stack->SetCount(count);
        return stack;
    }

    TEST(UnitTemplateStackDisplayTest, ModifiersShowOnlyWhereTheyAreUsedAndANewUnitDropsThem)
    {
        using Scripts::UI::CombatModificators::CombatModificatorView;
        using Scripts::UI::CombatModificators::CombatModifiersPanel;
        Engine::Testing::HeadlessRuntime runtime;
        struct Case
        {
            const char* Name;
            bool Use;
            bool Panel;
            size_t Shown;
        };
        for (const Case c : {Case{"used", true, true, 1}, Case{"not used", false, true, 0}})
        {
            SCOPED_TRACE(c.Name);
            auto* display = Engine::SceneObject::Create("Display")->AddComponent<UnitTemplateStackDisplay>();
            display->UseCombatModifiers = c.Use;
            auto* panel =
                Engine::SceneObject::Create("Modifiers", display->Owner())->AddComponent<CombatModifiersPanel>();
            // The ViewSetup is a temporary; the view it built stays behind under the "View"
            // template and becomes the panel's prefab.
            panel->Prefab = Engine::ObjectRef<CombatModificatorView>(
                ModifierViewsTests::ViewSetup(Engine::SceneObject::CreateTemplate("View")).View);
            panel->PanelContent = panel->Owner();
            display->CombatModifiers = panel;

            // The unit has to come before the modifier, since setting another unit empties the
            // panel.
            display->SetUnit(Stack(3));
            display->AddCombatModificator(ModifierViewsTests::Texts({"+1 attack"}));
            EXPECT_EQ(panel->Instances().size(), c.Shown);
            display->SetUnit(Stack(4));
            // One frame passes before the second count. That count tells something new in the
            // "used" case, where it goes from 1 to 0; in the other case the panel was empty
            // already.
            runtime.RunFrames(1);
            EXPECT_TRUE(panel->Instances().empty()) << "another unit starts without them";
        }
        // Without a modifiers panel there is nothing to add to.
        auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<UnitTemplateStackDisplay>();
        bare->SetUnit(Stack(2));
        bare->AddCombatModificator(ModifierViewsTests::Texts({"+1 attack"}));
        // Reaching this line shows that the call copes with a missing panel, and the count of 2
        // shows that the stack was left alone.
        EXPECT_EQ(bare->Stack->Count(), 2);
    }
} // namespace
