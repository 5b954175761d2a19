#include "game/Presentation/BattleGroundService.h"

#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Presentation
{
    void BattleGroundService::OnStart()
    {
        Boothstrap::StandIns::Say("battleground", "the real service would show the battleground of each battle's "
                                                  "arena behind the grid");
    }
} // namespace Scripts::Runtime::Presentation
