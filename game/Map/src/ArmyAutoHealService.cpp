/*
 * Answers that no auto-heal period is running, reporting each call through StandIns and leaving
 * the storage unread.
 */
#include "game/Map/ArmyAutoHealService.h"

#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Map
{
    bool ArmyAutoHealService::IsAutoHealActive()
    {
        Boothstrap::StandIns::Say("world map", "auto-heal would tell whether a bought period is running; none is");
        return false;
    }
} // namespace Scripts::Runtime::Map
