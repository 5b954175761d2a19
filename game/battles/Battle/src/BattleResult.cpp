/*
 * Decides whether player one won; missing statistics or a missing player result count as not won.
 */
#include "game/Battle/BattleResult.h"

#include "game/Combat/GameResult.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    bool BattleResult::Won() const
    {
        return BattleStats != nullptr && BattleStats->PlayerOneResult != nullptr && BattleStats->PlayerOneResult->Win;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
