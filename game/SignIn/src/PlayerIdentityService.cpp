/*
 * Holds the player's device id, player id and token, and renews them by signing in to the backend.
 * Initialize loads the stored values; GetPlayerIdentityAsync signs in again once the token has
 * expired. Callers that ask while a sign-in runs share its result through m_SignInCompletion. New
 * ids and tokens go to the local preferences as well as to memory. The service can be destroyed
 * during an await, so coroutines check a copied lifetime token before they touch members again.
 */
#include "game/SignIn/PlayerIdentityService.h"

#include "engine/platform/Device.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Storage/LocalPrefs.h"
#include "game/Backend/BackendService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace Scripts::Runtime::SignIn
{
    using Korvel::Framework::Core::Utils::Storage::LocalPrefs;

    namespace
    {
        // Reads `count` digits at `at`, moving past them.
        bool Digits(const std::string& text, size_t& at, size_t count, int32_t& value)
        {
            // A failed read leaves the position where it was, though value may already have been
            // changed.
            if (at + count > text.size())
                return false;
            value = 0;
            for (size_t i = 0; i < count; ++i)
            {
                const char c = text[at + i];
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    return false;
                // The text 2024 grows as 2, 20, 202, 2024.
                value = value * 10 + (c - '0');
            }
            at += count;
            return true;
        }

        // Moves past the character only on a match, so it also serves to test for an optional one.
        bool Expect(const std::string& text, size_t& at, char c)
        {
            if (at >= text.size() || text[at] != c)
                return false;
            ++at;
            return true;
        }
    } // namespace

    PlayerIdentityService::PlayerIdentityService() = default;

    PlayerIdentityService::~PlayerIdentityService()
    {
        // Copies of this token held by running coroutines outlive the service and tell them that
        // it is gone.
        m_Lifetime.Cancel();
    }

    // Reads a date with an optional time, fraction and offset, from left to right, and converts it
    // to UTC. Text that does not fit the form gives nullopt and not an exception. For example,
    // 2024-05-01T12:00:00+02:00 becomes 10:00 UTC on the same day.
    std::optional<Engine::DateTime> PlayerIdentityService::ParseUtc(const std::string& text)
    {
        size_t at = 0;
        int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
            !Expect(text, at, '-') || !Digits(text, at, 2, day))
            return std::nullopt;
        // A date alone is valid and means midnight, as the time fields stay 0.
        if (at < text.size() && (text[at] == 'T' || text[at] == ' '))
        {
            ++at;
            if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute))
                return std::nullopt;
            // The comma expression steps past the colon and then reads the seconds. They may be
            // missing, but a colon without two digits is an error.
            if (at < text.size() && text[at] == ':' && (++at, !Digits(text, at, 2, second)))
                return std::nullopt;
        }
        int64_t fraction = 0;
        if (at < text.size() && text[at] == '.')
        {
            ++at;
            // The first digit is worth a tenth of a second, the next a hundredth, and so on: .25
            // gives two tenths plus five hundredths. Digits finer than one tick are read past but
            // add nothing.
            int64_t scale = Engine::TimeSpan::TicksPerSecond;
            const size_t start = at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            {
                if (scale > 1)
                {
                    scale /= 10;
                    fraction += (text[at] - '0') * scale;
                }
                ++at;
            }
            if (at == start)
                return std::nullopt;
        }
        // Left empty when no offset is written, which differs from a written offset of zero.
        std::optional<int64_t> offsetSeconds;
        if (at < text.size() && (text[at] == 'Z' || text[at] == 'z'))
        {
            ++at;
            offsetSeconds = 0;
        }
        else if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        {
            const int sign = text[at] == '-' ? -1 : 1;
            ++at;
            int32_t offsetHours = 0, offsetMinutes = 0;
            if (!Digits(text, at, 2, offsetHours))
                return std::nullopt;
            // The result is ignored on purpose, so both +02:00 and +0200 are accepted.
            Expect(text, at, ':');
            if (!Digits(text, at, 2, offsetMinutes))
                return std::nullopt;
            // For -05:30 this is -(18000 + 1800) = -19800, and subtracting it below moves the time
            // forward to UTC.
            offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
        }
        // Anything left over makes the whole text invalid.
        if (at != text.size())
            return std::nullopt;
        // So far the fields are known to be digits, not to be in range, so a month of 13 gets this
        // far. An exception from the date type becomes nullopt.
        try
        {
            const Engine::DateTime written =
                Engine::DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
            // Without an offset the text is the device's local time.
            const int64_t offset = offsetSeconds
                                       ? *offsetSeconds
                                       : static_cast<int64_t>(std::llround(
                                             (Engine::DateTime::Now() - Engine::DateTime::UtcNow()).TotalSeconds()));
            const Engine::DateTime utc = written.AddTicks(-offset * Engine::TimeSpan::TicksPerSecond);
            // Built again from the ticks to mark the value as UTC.
            return Engine::DateTime(utc.Ticks(), Engine::DateTimeKind::Utc);
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
    }

    std::string PlayerIdentityService::GenerateDeviceId()
    {
        return Engine::Platform::Device::UniqueIdentifier();
    }

    // The stored id wins over the platform's, so the id stays the same between runs once it has
    // been written. The first call writes it, although the method is const.
    std::string PlayerIdentityService::GetDeviceId() const
    {
        if (LocalPrefs::Has(DeviceIdKey))
            return LocalPrefs::Get(DeviceIdKey, "");
        std::string deviceId = GenerateDeviceId();
        LocalPrefs::Set(DeviceIdKey, deviceId);
        return deviceId;
    }

    // Tells a player id that was never stored, nullopt, from one stored as empty text.
    std::optional<std::string> PlayerIdentityService::GetPlayerId()
    {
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
        // A first run has a device id but an empty player id and token. The first sign-in sends
        // this stored token.
        m_Identity = PlayerIdentity{GetDeviceId(), GetPlayerId().value_or(std::string()), GetToken()};
    }

    void PlayerIdentityService::DeInitialize()
    {
        m_BackendService = nullptr;
        m_TimeService = nullptr;
    }

    Engine::DateTime PlayerIdentityService::UtcNow() const
    {
        // Falls back to the engine's clock before Initialize and after DeInitialize.
        return m_TimeService != nullptr ? m_TimeService->UtcNow() : Engine::DateTime::UtcNow();
    }

    Engine::Task<PlayerIdentity> PlayerIdentityService::GetPlayerIdentityAsync(
        Engine::CancellationToken cancellationToken)
    {
        // A token counts as expired at the very moment of its expiry, not just after it.
        if (UtcNow() >= m_TokenExpiration)
        {
            // Copied before the await because m_Lifetime may no longer exist afterwards. Without
            // the check below, m_Identity could be read from a destroyed service.
            const Engine::CancellationToken gone = m_Lifetime.Token();
            co_await SignInAsync(cancellationToken);
            if (gone.IsCancellationRequested())
                throw std::logic_error("The player identity service went away during a sign-in.");
        }
        co_return m_Identity;
    }

    Engine::Task<> PlayerIdentityService::SignInAsync(Engine::CancellationToken cancellationToken)
    {
        // A sign-in is already running, so the caller gets its task and no second request is sent.
        // The run keeps the cancellation token of the caller that started it.
        if (m_SignInCompletion)
            return m_SignInCompletion->GetTask();
        m_SignInCompletion.emplace();
        // Taken before the run starts: a run that ends without suspending resets
        // m_SignInCompletion, and there would be nothing left to take the task from.
        Engine::Task<> pending = m_SignInCompletion->GetTask();
        // The run completes the completion itself and never fails.
        [[maybe_unused]] const Engine::Task<> run = SignInRun(cancellationToken);
        return pending;
    }

    Engine::Task<> PlayerIdentityService::SignInRun(Engine::CancellationToken cancellationToken)
    {
        const Engine::CancellationToken gone = m_Lifetime.Token();
        // The local copy completes the same task even after the member has been reset or the
        // service destroyed.
        Engine::TaskCompletionSource<> completion = *m_SignInCompletion;
        try
        {
            // Thrown inside the try so that the error reaches the waiting callers through the
            // completion.
            if (m_BackendService == nullptr)
                throw std::logic_error("The backend service is not registered.");
            const std::string deviceId = m_Identity.DeviceId;
            const Backend::PostAuthInputData payload{deviceId};
            std::optional<Backend::PostAuthResponseData> answer;
            answer = co_await m_BackendService->PostAuthAsync(m_Identity.Token, payload, cancellationToken);
            // Comes before any use of a member, because the service may have been destroyed during
            // the request.
            if (gone.IsCancellationRequested())
                co_return;
            // No answer: the retry prompt could not be shown, or the wait was cancelled.
            cancellationToken.ThrowIfCancellationRequested();
            if (!answer.has_value())
                throw std::runtime_error("The sign-in got no answer from the backend.");
            const Backend::PostAuthResponseData& response = *answer;
            // If the expiry cannot be read the former one stays in force for the check in
            // GetPlayerIdentityAsync.
            if (std::optional<Engine::DateTime> expires = ParseUtc(response.ExpiresAt))
                m_TokenExpiration = *expires;
            m_Identity = PlayerIdentity{deviceId, response.PlayerId, response.IdentityToken};
            // Kept for the next run, which would otherwise sign in with the first token again.
            SetPlayerId(response.PlayerId);
            SetToken(response.IdentityToken);
            // Reset before completing, since completing may resume a waiter at once. If that
            // waiter signs in again it must start a new run, not get the finished task.
            m_SignInCompletion.reset();
            completion.TrySetResult();
        }
        catch (...)
        {
            // The member is touched only while the service exists; the waiters get the error in
            // either case.
            if (!gone.IsCancellationRequested())
                m_SignInCompletion.reset();
            completion.TrySetException(std::current_exception());
        }
    }
} // namespace Scripts::Runtime::SignIn
