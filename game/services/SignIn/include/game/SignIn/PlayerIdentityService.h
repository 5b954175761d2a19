#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/TypeInfo.h"
#include "engine/text/DateTime.h"
#include "framework/Core/IService.h"
#include "game/Backend/IPlayerIdentityService.h"
#include "game/Backend/PlayerIdentity.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <optional>
#include <string>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Backend
{
    class IBackendService;
}

namespace Scripts::Runtime::SignIn
{
    // The backend identity: the device id, the backend's player id and a bearer token with its
    // expiry, from the backend's authentication route. The ids and the token are kept in
    // "prefs.dat", so the next run signs in with the last token.
    class PlayerIdentityService final : public IPlayerIdentityService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PlayerIdentityService, IPlayerIdentityService, Boothstrap::IInitializableContext);

        static constexpr const char* DeviceIdKey = "_device_id";
        static constexpr const char* PlayerIdKey = "_player_id";
        static constexpr const char* IdentityTokenKey = "_identity_token";

        PlayerIdentityService();
        ~PlayerIdentityService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        Engine::Task<PlayerIdentity> GetPlayerIdentityAsync(Engine::CancellationToken cancellationToken) override;
        Engine::Task<> SignInAsync(Engine::CancellationToken cancellationToken) override;

        const PlayerIdentity& Identity() const { return m_Identity; }
        // The minimum date-time until the first sign-in.
        Engine::DateTime TokenExpiration() const { return m_TokenExpiration; }

        std::string GetDeviceId() const;
        static std::optional<std::string> GetPlayerId();
        static std::string GetToken();
        static void SetPlayerId(const std::string& playerId);
        static void SetToken(const std::string& token);
        static std::string GenerateDeviceId();

        // A date-time text ("2026-03-01T12:00:00Z", with an offset, or local without one) in
        // universal time; none when it is no date-time.
        static std::optional<Engine::DateTime> ParseUtc(const std::string& text);

    private:
        Engine::Task<> SignInRun(Engine::CancellationToken cancellationToken);
        Engine::DateTime UtcNow() const;

        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Backend::IBackendService* m_BackendService = nullptr;
        PlayerIdentity m_Identity;
        Engine::DateTime m_TokenExpiration = Engine::DateTime::MinValue();
        std::optional<Engine::TaskCompletionSource<>> m_SignInCompletion;
        // Cancelled when the service goes, so that a sign-in that ends later knows it.
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Scripts::Runtime::SignIn
