/*
 * Ties a unit stack display to its panel of combat modifiers, emptying the panel whenever a unit
 * is set and adding modifiers one at a time.
 */
#include "game/CombatModificators/UnitTemplateStackDisplay.h"

namespace Scripts::UI::CombatModificators
{
    void UnitTemplateStackDisplay::SetUnit(Scripts::Runtime::Screens::UnitStackPointer stack)
    {
        UnitStackDisplay::SetUnit(std::move(stack));
        // Modifiers belong to the previous unit, so they have to be added again after SetUnit.
        if (auto* modifiers = CombatModifiers.Get())
            modifiers->Create({});
    }

    void UnitTemplateStackDisplay::AddCombatModificator(const Modification& modification)
    {
        if (auto* modifiers = CombatModifiers.Get(); modifiers != nullptr && UseCombatModifiers)
            modifiers->Add(modification);
    }
} // namespace Scripts::UI::CombatModificators
