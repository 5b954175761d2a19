/*
 * Clears a pooled unit as it is reset, skipping a null instance.
 */
#include "game/Units/UnitPools.h"

namespace Scripts::Runtime::Units
{
    void CardUnitPrefabPool::ResetInstance(Unit* instance)
    {
        if (instance != nullptr)
            instance->Clear();
    }
} // namespace Scripts::Runtime::Units
