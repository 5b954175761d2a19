#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Backend/PlayerIdentity.h"

// Declared beside the backend routes, so that the services that post on them can ask for the
// identity; the sign-in service implements it.
namespace Scripts::Runtime::SignIn
{
    using PlayerIdentity = Backend::PlayerIdentity;

    class IPlayerIdentityService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerIdentityService, Korvel::Framework::Core::IService);

        // Signs in first when the identity has expired.
        virtual Engine::Task<PlayerIdentity> GetPlayerIdentityAsync(Engine::CancellationToken cancellationToken) = 0;
        // Completes when a sign-in has finished; callers during a sign-in share it.
        virtual Engine::Task<> SignInAsync(Engine::CancellationToken cancellationToken) = 0;
    };
} // namespace Scripts::Runtime::SignIn
