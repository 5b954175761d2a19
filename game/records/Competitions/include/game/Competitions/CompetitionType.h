/*
 * Gives each kind of competition scoring an explicit int32_t number, so reordering the enumerators
 * leaves their values unchanged; None is 0, the value-initialised state.
 */
#pragma once

#include <cstdint>

namespace Scripts::Runtime::Competitions
{
    // What the running competition scores.
    enum class CompetitionType : int32_t
    {
        None = 0,
        ArenaPointsEarned = 1,
        ArenaChestsOpened = 2,
        UnitsKilled = 3,
        AdventuresCompleted = 4,
        ArenaChestsOpenedWithRarity = 5,
        ArenaUnitsKilled = 6,
        AdventureUnitsKilled = 7,
        ChestsOpened = 8,
        AdventureObjectivesCompleted = 9,
    };
} // namespace Scripts::Runtime::Competitions
