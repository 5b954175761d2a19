#pragma once

#include "engine/core/ObjectRef.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/CombatModificators/CombatModifiersPanel.h"

namespace Scripts::UI::CombatModificators
{
    // A unit stack that can also show the battle's modifiers that apply to its unit; a new unit
    // starts without them.
    class UnitTemplateStackDisplay
        : public Engine::Behaviour<UnitTemplateStackDisplay, Scripts::Runtime::Screens::UnitStackDisplay>
    {
    public:
        // Optional.
        Engine::ObjectRef<CombatModifiersPanel> CombatModifiers;
        bool UseCombatModifiers = true;

        void SetUnit(Scripts::Runtime::Screens::UnitStackPointer stack) override;
        void AddCombatModificator(const Modification& modification) override;
    };
} // namespace Scripts::UI::CombatModificators
