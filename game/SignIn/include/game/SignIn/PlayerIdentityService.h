#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <string>

namespace Scripts::Runtime::SignIn
{
    struct PlayerIdentity
    {
        std::string DeviceId;
        std::string PlayerId;
        std::string Token;
    };

    class IPlayerIdentityService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerIdentityService, Korvel::Framework::Core::IService);

        // Completes when a sign-in has finished.
        virtual Engine::Task<> SignInAsync(Engine::CancellationToken cancellationToken) = 0;
    };

    // The backend identity as far as the start needs it. The backend's authentication route
    // comes with the backend client; until then signing in completes at once with no identity.
    class PlayerIdentityService final : public IPlayerIdentityService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PlayerIdentityService, IPlayerIdentityService, Boothstrap::IInitializableContext);

        static constexpr const char* DeviceIdKey = "_device_id";
        static constexpr const char* PlayerIdKey = "_player_id";
        static constexpr const char* IdentityTokenKey = "_identity_token";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        Engine::Task<> SignInAsync(Engine::CancellationToken cancellationToken) override;

        const PlayerIdentity& Identity() const { return m_Identity; }

    private:
        PlayerIdentity m_Identity;
    };
} // namespace Scripts::Runtime::SignIn
