/*
 * Passes the sign-in on to the platform layer and returns its optional string unchanged.
 */
#include "game/SignIn/GooglePlayGamesService.h"

#include "engine/platform/SignInProviders.h"

namespace Scripts::Runtime::SignIn
{
    std::optional<std::string> GooglePlayGamesService::SignIn()
    {
        return Engine::Platform::PlayGames::SignInAndRequestServerSideAccess();
    }
} // namespace Scripts::Runtime::SignIn
