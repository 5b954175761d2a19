/*
 * Sends the consent request and shows the form through the platform SDK, turning its callbacks
 * into awaitable tasks. The callbacks set atomic flags, and small coroutines poll these until the
 * answer is there. Flags are held by shared pointer in callbacks and coroutines alike, so a late
 * answer or a running wait does not depend on the service still existing. InitializeAsync is meant
 * to finish before TryShowDialogAsync, which refuses once an error is recorded.
 */
#include "framework/Cmp/GoogleConsentService.h"

#include "engine/async/Awaiters.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <atomic>

namespace Korvel::Framework::Cmp::Google
{
    struct GoogleConsentService::Flags
    {
        // Set by an error of the update or the form; never cleared.
        std::atomic<bool> ErrorState = false;
        // True once the SDK has answered, even with an error; InitializeAsync clears it for each
        // new request.
        std::atomic<bool> Initialized = false;
    };

    namespace
    {
        void LogError(const Engine::Platform::ConsentFormError& error)
        {
            Logging::LoggingConfiguration::GetLogger<GoogleConsentService>().Error("#### {}", error.Message);
        }

        void Updated(GoogleConsentService::Flags& flags, const std::optional<Engine::Platform::ConsentFormError>& error)
        {
            flags.Initialized = true;
            if (error)
            {
                flags.ErrorState = true;
                LogError(*error);
            }
        }

        // Tests the flag before the first delay, so an answer that came during the SDK call costs
        // no wait. The shared pointer, taken by value, lives in the coroutine frame.
        Engine::Task<> PollUntil(std::shared_ptr<std::atomic<bool>> done, Engine::CancellationToken ct)
        {
            while (!done->load())
                co_await Engine::DelayRealtime(GoogleConsentService::PollMilliseconds, ct);
        }

        Engine::Task<> PollUntilInitialized(std::shared_ptr<GoogleConsentService::Flags> flags,
                                            Engine::CancellationToken ct)
        {
            while (!flags->Initialized.load())
                co_await Engine::DelayRealtime(GoogleConsentService::PollMilliseconds, ct);
        }

        Engine::Task<bool> AnswerAfter(Engine::Task<> wait, std::shared_ptr<GoogleConsentService::Flags> flags)
        {
            co_await wait;
            // Read only after the wait, so an error of the form itself is included, as is a late
            // one from the update.
            co_return !flags->ErrorState.load();
        }
    } // namespace

    std::string GoogleConsentService::BuildTestDeviceId()
    {
#ifdef NDEBUG
        return {};
#else
        return ZELVAN_CONSENT_TEST_DEVICE_ID;
#endif
    }

    GoogleConsentService::GoogleConsentService(std::string testDeviceHashedId)
        : m_TestDeviceHashedId(std::move(testDeviceHashedId)), m_Flags(std::make_shared<Flags>())
    {
    }

    Engine::Platform::ConsentRequestParameters GoogleConsentService::RequestParameters() const
    {
        Engine::Platform::ConsentDebugSettings debug;
        debug.DebugGeography = DebugGeographyEea;
        // Without an id the list stays empty, while the debug geography is sent all the same.
        if (!m_TestDeviceHashedId.empty())
            debug.TestDeviceHashedIds.push_back(m_TestDeviceHashedId);
        Engine::Platform::ConsentRequestParameters parameters;
        parameters.TagForUnderAgeOfConsent = false;
        parameters.DebugSettings = std::move(debug);
        return parameters;
    }

    Engine::Task<> GoogleConsentService::InitializeAsync(Engine::CancellationToken ct)
    {
        // Cleared before the request goes out. If the SDK answered during Init, clearing
        // afterwards would erase that answer and the wait would go on until cancelled.
        m_Flags->Initialized = false;
        Init();
        return PollUntilInitialized(m_Flags, ct);
    }

    void GoogleConsentService::Init()
    {
        // The callback holds the flags, not the service, which may be gone when it comes.
        Engine::Platform::ConsentSdk::RequestConsentInfoUpdate(
            RequestParameters(), [flags = m_Flags](const std::optional<Engine::Platform::ConsentFormError>& error)
            { Updated(*flags, error); });
    }

    void GoogleConsentService::OnConsentInfoUpdated(const std::optional<Engine::Platform::ConsentFormError>& error)
    {
        Updated(*m_Flags, error);
    }

    Engine::Task<bool> GoogleConsentService::TryShowDialogAsync(Engine::CancellationToken ct)
    {
        // The error state lasts as long as the service, so after one failure no later call asks
        // the SDK for the form.
        if (m_Flags->ErrorState)
            return Engine::Task<bool>::FromResult(false);
        // A fresh flag for each call, so that the callback of one form cannot end the wait for
        // another.
        auto formDone = std::make_shared<std::atomic<bool>>(false);
        // The SDK calls back also when no form is required.
        Engine::Platform::ConsentSdk::LoadAndShowConsentFormIfRequired(
            [flags = m_Flags, formDone](const std::optional<Engine::Platform::ConsentFormError>& error)
            {
                if (error)
                {
                    flags->ErrorState = true;
                    LogError(*error);
                }
                // Set last, so that a wait that sees the form done also sees its error.
                formDone->store(true);
            });
        return AnswerAfter(PollUntil(formDone, ct), m_Flags);
    }
} // namespace Korvel::Framework::Cmp::Google
