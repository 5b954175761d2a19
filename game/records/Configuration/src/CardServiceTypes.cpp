/*
 * Runs the group functions in two passes, so that the types of all three groups are registered
 * before the first service of any group.
 */
#include "game/Configuration/CardServiceTypes.h"

#include "CardServiceTypeGroups.h"

namespace Scripts::Runtime::Configuration
{
    void RegisterCardServiceTypes()
    {
        CardServiceTypeGroups::RegisterUnitCardTypes();
        CardServiceTypeGroups::RegisterSpellCardTypes();
        CardServiceTypeGroups::RegisterHeroAndArenaTypes();

        CardServiceTypeGroups::RegisterUnitCardServices();
        CardServiceTypeGroups::RegisterSpellCardServices();
        CardServiceTypeGroups::RegisterHeroAndArenaServices();
    }
} // namespace Scripts::Runtime::Configuration
