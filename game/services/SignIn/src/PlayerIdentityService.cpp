/*
 * Holds the player's identity and renews it through the backend once the token has expired.
 * Initialize has to come first, since it fetches the services and loads the stored ids and token.
 * GetPlayerIdentityAsync then starts a sign-in when one is due, and callers that arrive during it
 * wait on the same completion. A successful answer updates both the identity in memory and the
 * preferences, so a later instance starts with the stored token.
 */
#include "game/SignIn/PlayerIdentityService.h"

#include "engine/platform/Device.h"
#include "engine/text/DateTimeParse.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Storage/LocalPrefs.h"
#include "game/Backend/BackendService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <stdexcept>

namespace Scripts::Runtime::SignIn
{
    using Korvel::Framework::Core::Utils::Storage::LocalPrefs;

    PlayerIdentityService::PlayerIdentityService() = default;

    PlayerIdentityService::~PlayerIdentityService()
    {
        // A sign-in still in flight holds a token of this lifetime and, once it is cancelled,
        // leaves without touching the destroyed members.
        m_Lifetime.Cancel();
    }

    std::optional<Engine::DateTime> PlayerIdentityService::ParseUtc(const std::string& text)
    {
        return Engine::Text::ParseUtc(text);
    }

    std::string PlayerIdentityService::GenerateDeviceId()
    {
        return Engine::Platform::Device::UniqueIdentifier();
    }

    std::string PlayerIdentityService::GetDeviceId() const
    {
        // The id is generated once and stored, so later calls and later instances get the same
        // one.
        if (LocalPrefs::Has(DeviceIdKey))
            return LocalPrefs::Get(DeviceIdKey, "");
        std::string deviceId = GenerateDeviceId();
        LocalPrefs::Set(DeviceIdKey, deviceId);
        return deviceId;
    }

    std::optional<std::string> PlayerIdentityService::GetPlayerId()
    {
        // A missing key gives nullopt, whereas a stored empty string comes back as an empty
        // string.
        if (!LocalPrefs::Has(PlayerIdKey))
            return std::nullopt;
        return LocalPrefs::Get(PlayerIdKey, "");
    }

    std::string PlayerIdentityService::GetToken()
    {
        return LocalPrefs::Get(IdentityTokenKey, "");
    }

    void PlayerIdentityService::SetPlayerId(const std::string& playerId)
    {
        LocalPrefs::Set(PlayerIdKey, std::string_view(playerId));
    }

    void PlayerIdentityService::SetToken(const std::string& token)
    {
        LocalPrefs::Set(IdentityTokenKey, std::string_view(token));
    }

    void PlayerIdentityService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_BackendService = context.ServiceLocator().Get<Backend::IBackendService>();
        m_TimeService = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        // GetDeviceId stores a new id when there is none, so initializing may write to the
        // preferences. No request is made here.
        m_Identity = PlayerIdentity{GetDeviceId(), GetPlayerId().value_or(std::string()), GetToken()};
    }

    void PlayerIdentityService::DeInitialize()
    {
        m_BackendService = nullptr;
        m_TimeService = nullptr;
    }

    Engine::DateTime PlayerIdentityService::UtcNow() const
    {
        // With no time service held, as after DeInitialize, the engine's own clock answers.
        return m_TimeService != nullptr ? m_TimeService->UtcNow() : Engine::DateTime::UtcNow();
    }

    Engine::Task<PlayerIdentity> PlayerIdentityService::GetPlayerIdentityAsync(
        Engine::CancellationToken cancellationToken)
    {
        // The moment of expiry already counts as expired: with 13:00:00, a call at 12:59:59 gets
        // the held identity and one at 13:00:00 signs in first.
        if (UtcNow() >= m_TokenExpiration)
        {
            // Taken before the wait, because the service may be destroyed during it and m_Lifetime
            // could not be read afterwards.
            const Engine::CancellationToken gone = m_Lifetime.Token();
            co_await SignInAsync(cancellationToken);
            if (gone.IsCancellationRequested())
                throw std::logic_error("The player identity service went away during a sign-in.");
        }
        co_return m_Identity;
    }

    Engine::Task<> PlayerIdentityService::SignInAsync(Engine::CancellationToken cancellationToken)
    {
        // A sign-in is already running, so this caller joins it and no second request is sent.
        if (m_SignInCompletion)
            return m_SignInCompletion->GetTask();
        m_SignInCompletion.emplace();
        // Taken before the run starts, because a run that ends at once, for example without a
        // backend service, has already reset m_SignInCompletion.
        Engine::Task<> pending = m_SignInCompletion->GetTask();
        // The run completes the completion itself and never fails.
        [[maybe_unused]] const Engine::Task<> run = SignInRun(cancellationToken);
        return pending;
    }

    Engine::Task<> PlayerIdentityService::SignInRun(Engine::CancellationToken cancellationToken)
    {
        const Engine::CancellationToken gone = m_Lifetime.Token();
        // A copy that still reaches the waiters after the member is reset or the service is
        // destroyed.
        Engine::TaskCompletionSource<> completion = *m_SignInCompletion;
        try
        {
            if (m_BackendService == nullptr)
                throw std::logic_error("The backend service is not registered.");
            const std::string deviceId = m_Identity.DeviceId;
            const Backend::PostAuthInputData payload{deviceId};
            std::optional<Backend::PostAuthResponseData> answer;
            answer = co_await m_BackendService->PostAuthAsync(m_Identity.Token, payload, cancellationToken);
            // Has to come before any member is used again. The completion stays unset, so the
            // waiters are not resumed.
            if (gone.IsCancellationRequested())
                co_return;
            // No answer: the retry prompt could not be shown, or the wait was cancelled.
            cancellationToken.ThrowIfCancellationRequested();
            if (!answer.has_value())
                throw std::runtime_error("The sign-in got no answer from the backend.");
            const Backend::PostAuthResponseData& response = *answer;
            // An expiry that does not parse, such as an empty one, leaves the old value in place.
            // If that has passed, the next call signs in again.
            if (std::optional<Engine::DateTime> expires = ParseUtc(response.ExpiresAt))
                m_TokenExpiration = *expires;
            m_Identity = PlayerIdentity{deviceId, response.PlayerId, response.IdentityToken};
            // Kept for the next run, which would otherwise sign in with the first token again.
            SetPlayerId(response.PlayerId);
            SetToken(response.IdentityToken);
            // Cleared before the waiters are told, so that one of them asking again starts a new
            // sign-in instead of joining the finished one.
            m_SignInCompletion.reset();
            completion.TrySetResult();
        }
        catch (...)
        {
            // The member may be touched only while the service exists; the local copy passes the
            // exception on without it.
            if (!gone.IsCancellationRequested())
                m_SignInCompletion.reset();
            completion.TrySetException(std::current_exception());
        }
    }
} // namespace Scripts::Runtime::SignIn
