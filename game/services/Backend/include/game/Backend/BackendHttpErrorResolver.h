#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "game/Backend/IBackendHttpErrorResolver.h"

#include <memory>
#include <string>
#include <utility>

namespace Scripts::Runtime::Boothstrap
{
    class INoInternetPrompter;
}

namespace Scripts::Runtime::Backend
{
    // The policies' verdicts. A blocked call waits behind the no-internet command's prompt
    // with the failure's text and code until the player retries; without a prompter it gives
    // the default at once.
    //
    // The popup keeps one entry per priority, so every blocked call shares one prompt: its
    // Retry releases all of them, and each still ends on its own cancellation.
    class BackendHttpErrorResolver final : public IBackendHttpErrorResolver
    {
    public:
        using TextReference = Korvel::Framework::Core::Localization::TextReference;

        // The prompt's texts, designer settings.
        struct BackendTexts
        {
            TextReference Caption;
            // The request could not reach the server.
            TextReference NoConnection;
            TextReference Timeout;
            // A status of 500 or above.
            TextReference ServerError;
            // Any other status, a cancelled request, any other error.
            TextReference RequestError;
        };

        static constexpr int32_t PromptPriority = 100;

        BackendHttpErrorResolver(Boothstrap::INoInternetPrompter* noInternetCommand, BackendTexts texts);
        ~BackendHttpErrorResolver() override;
        BackendHttpErrorResolver(const BackendHttpErrorResolver&) = delete;
        BackendHttpErrorResolver& operator=(const BackendHttpErrorResolver&) = delete;

        // Forgets the prompter: later blocked failures give the default, and waits still up end.
        void Dispose();

        Engine::Task<BackendHttpErrorResolution> ResolveAsync(std::exception_ptr error, BackendHttpErrorPolicy policy,
                                                              Engine::CancellationToken cancellationToken) override;
        // True when the player pressed Retry; false without a prompter or on cancellation.
        Engine::Task<bool> ShowAndWaitForRetryAsync(std::exception_ptr error,
                                                    Engine::CancellationToken cancellationToken);
        // The message and the error code the prompt shows for the failure.
        std::pair<TextReference, std::string> ClassifyError(const std::exception_ptr& error,
                                                            const Engine::CancellationToken& cancellationToken) const;

        // The waits shared by every call of this resolver; opaque.
        struct Shared;

    private:
        std::shared_ptr<Shared> m_Shared;
    };
} // namespace Scripts::Runtime::Backend

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::BackendHttpErrorResolver::BackendTexts>()
{
    using T = Scripts::Runtime::Backend::BackendHttpErrorResolver::BackendTexts;
    return Record<T>("BackendTexts")
        .Field("Caption", &T::Caption)
        .Field("NoConnection", &T::NoConnection)
        .Field("Timeout", &T::Timeout)
        .Field("ServerError", &T::ServerError)
        .Field("RequestError", &T::RequestError);
}
