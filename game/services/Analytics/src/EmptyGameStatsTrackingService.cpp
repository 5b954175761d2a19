#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Analytics
{
    EmptyGameStatsTrackingService::EmptyGameStatsTrackingService()
    {
        Boothstrap::StandIns::Say("game statistics", "the real service would count battles, kills, cards and spending "
                                                     "for the quest goals");
    }
} // namespace Scripts::Runtime::Analytics
