#include "game/SignIn/PlayerIdentityService.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::SignIn
{
    void PlayerIdentityService::Initialize(Boothstrap::IZelvanGameContext&) {}

    Engine::Task<> PlayerIdentityService::SignInAsync(Engine::CancellationToken cancellationToken)
    {
        if (cancellationToken.IsCancellationRequested())
            return Engine::Task<>::FromCanceled(cancellationToken);
        Boothstrap::StandIns::Say("player identity", "the real service would sign in through the backend's "
                                                     "authentication route; no backend yet (stand-in)");
        return Engine::Task<>::CompletedTask();
    }
} // namespace Scripts::Runtime::SignIn
