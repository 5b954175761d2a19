/*
 * Registers the condition definitions under the names that stored sets carry in "$type". It has to
 * run before such a set is read, or its entries name unknown classes.
 */
#include "game/Conditions/ConditionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Conditions/CompositeConditionDefinition.h"
#include "game/Conditions/IsInArenaRange.h"
#include "game/Conditions/WeekOfYearModuloConditionDefinition.h"

namespace Scripts::Runtime::Conditions
{
    void RegisterConditionTypes()
    {
        using Engine::Reflect::TypeRegistry;
        // These strings are part of the stored format, so existing files depend on them.
        TypeRegistry::Register<CompositeConditionDefinition>("CompositeConditionDefinition");
        TypeRegistry::Register<IsInArenaRange>("IsInArenaRange");
        TypeRegistry::Register<WeekOfYearModuloConditionDefinition>("WeekOfYearModuloConditionDefinition");
    }
} // namespace Scripts::Runtime::Conditions
