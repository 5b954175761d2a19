#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IService.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Net
{
    class HttpClient;
}

namespace Scripts::Runtime::Backend
{
    struct PostAuthInputData
    {
        std::string DeviceId;
    };

    struct PostAuthResponseData
    {
        std::string IdentityToken;
        // A date-time text.
        std::string ExpiresAt;
        std::string PlayerId;
    };

    class IBackendService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IBackendService, Korvel::Framework::Core::IService);

        // POST "/public/auth/token"; the identity token (may be empty) makes the authorization header.
        // The arguments are copied before the first wait.
        virtual Engine::Task<PostAuthResponseData> PostAuthAsync(const std::string& identityToken,
                                                                 const PostAuthInputData& payload,
                                                                 Engine::CancellationToken token) = 0;
    };

    // The backend client over HTTP. Its base address is its own setting. A failing request
    // blocks: the retry prompt is shown with the reason, and the request repeats once the
    // player retries.
    class BackendService final : public IBackendService
    {
    public:
        ENGINE_DECLARE_BASES(BackendService, IBackendService);

        static constexpr const char* AuthRoute = "/public/auth/token";
        static constexpr double TimeoutSeconds = 15;

        // Completes when the player asks for another try.
        using RetryPrompt = std::function<Engine::Task<>(const std::string& reason, Engine::CancellationToken token)>;

        BackendService(std::string baseUrl, RetryPrompt retryPrompt);
        ~BackendService() override;

        Engine::Task<PostAuthResponseData> PostAuthAsync(const std::string& identityToken,
                                                         const PostAuthInputData& payload,
                                                         Engine::CancellationToken token) override;

        // Whether the text can be sent as a header value as it is (visible ASCII, no line breaks).
        static bool IsHeaderValue(const std::string& text);

    private:
        std::string m_BaseUrl;
        RetryPrompt m_RetryPrompt;
        std::unique_ptr<Engine::Net::HttpClient> m_Client;
    };
} // namespace Scripts::Runtime::Backend

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostAuthInputData>()
{
    using T = Scripts::Runtime::Backend::PostAuthInputData;
    return Record<T>("PostAuthInputData").Field("DeviceId", &T::DeviceId);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostAuthResponseData>()
{
    using T = Scripts::Runtime::Backend::PostAuthResponseData;
    return Record<T>("PostAuthResponseData")
        .Field("IdentityToken", &T::IdentityToken)
        .Field("ExpiresAt", &T::ExpiresAt)
        .Field("PlayerId", &T::PlayerId);
}
