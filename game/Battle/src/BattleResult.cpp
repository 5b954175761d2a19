/*
 * Tells whether the first player won; absent statistics or an absent result count as not won.
 */
#include "game/Battle/BattleResult.h"

#include "game/Combat/GameResult.h"

namespace Scripts::Runtime::Battle
{
    bool BattleResult::Won() const
    {
        return BattleStats != nullptr && BattleStats->PlayerOneResult != nullptr && BattleStats->PlayerOneResult->Win;
    }
} // namespace Scripts::Runtime::Battle
