/*
 * Enters the buff modifier and two unit template constraints in the engine's type registry. The
 * keys are string literals that match the unqualified class names, so renaming a class leaves its
 * key as it was.
 */
#include "game/Players/CombatModifierTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Units/UnitTemplateConstrains.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    void RegisterCombatModifierTypes()
    {
        using Engine::Reflect::TypeRegistry;
        namespace Units = ::Scripts::Runtime::Units;
        TypeRegistry::Register<UnitBuffCombatModificator>("UnitBuffCombatModificator");
        TypeRegistry::Register<Units::FractionUnitTemplateConstrain>("FractionUnitTemplateConstrain");
        TypeRegistry::Register<Units::UnitTypeUnitTemplateConstrain>("UnitTypeUnitTemplateConstrain");
    }
} // namespace External_Assets::HexCombat::Scripts::Core
