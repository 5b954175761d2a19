#include "game/Arena/BattleProgressService.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Arena
{
    BattleProgressService::BattleProgressService()
    {
        // What the service makes when nothing was stored.
        m_Progress.ArenaProgres.Unlocked = false;
    }

    void BattleProgressService::Initialize(Boothstrap::IZelvanGameContext&) {}

    void BattleProgressService::OnStart()
    {
        Boothstrap::StandIns::Say("battle progress", "the real service would load 'Battle_Progress' through the "
                                                     "persistence manager; starting with a new record (stand-in)");
    }
} // namespace Scripts::Runtime::Arena
