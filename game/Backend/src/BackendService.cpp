/*
 * Sends the sign-in request to the backend and repeats it until a readable success answer arrives.
 * The request is built once, then each failed attempt becomes a reason text that is logged and
 * handed to the retry prompt, whose completion starts the next attempt. The loop also ends by
 * exception, on cancellation or when no prompt was given.
 */
#include "game/Backend/BackendService.h"

#include "engine/net/HttpClient.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Backend
{
    BackendService::BackendService(std::string baseUrl, RetryPrompt retryPrompt)
        : m_BaseUrl(std::move(baseUrl)), m_RetryPrompt(std::move(retryPrompt)),
          m_Client(std::make_unique<Engine::Net::HttpClient>(std::string(), TimeoutSeconds))
    {
        // AuthRoute begins with a slash, so trailing ones are dropped here to avoid a doubled
        // slash in the URL.
        while (!m_BaseUrl.empty() && m_BaseUrl.back() == '/')
            m_BaseUrl.pop_back();
    }

    BackendService::~BackendService() = default;

    bool BackendService::IsHeaderValue(const std::string& text)
    {
        // A space (0x20) is refused too. Bytes above 0x7F fail whether char is signed or not: they
        // are either negative or greater than 0x7E. An empty text passes.
        for (const char c : text)
            if (c < 0x21 || c > 0x7E)
                return false;
        return true;
    }

    Engine::Task<PostAuthResponseData> BackendService::PostAuthAsync(const std::string& identityToken,
                                                                     const PostAuthInputData& payload,
                                                                     Engine::CancellationToken token)
    {
        const Engine::Logger logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<BackendService>();
        if (m_BaseUrl.empty())
            throw std::logic_error("The backend has no base address (\"backend\" in platform.json).");
        Engine::Net::HttpRequest request;
        request.Method = "POST";
        request.Url = m_BaseUrl + AuthRoute;
        request.ContentType = "application/json";
        // Payload and token are both worked into the request before the first co_await, so neither
        // reference is needed after a suspension.
        request.Body = Engine::Reflect::FieldJson::ToJson(payload);
        if (!identityToken.empty())
        {
            // The value is the player's secret: checked, never logged.
            if (IsHeaderValue(identityToken))
                request.Headers.push_back({"Authorization", "Bearer " + identityToken});
            else
                logger.Error("the stored identity token cannot be sent as a header; signing in without it");
        }
        while (true)
        {
            logger.Info("POST {}", AuthRoute);
            // Lives outside the try block because co_await is not allowed inside a catch handler;
            // the handlers only record the reason, and the prompt is awaited after them.
            std::string failure;
            try
            {
                Engine::Net::HttpResponse response;
                response = co_await m_Client->Send(request, token);
                // A success status with an unreadable body throws FormatError here and goes the
                // same way to a retry.
                if (response.IsSuccessStatusCode())
                    co_return Engine::Reflect::FieldJson::FromJson<PostAuthResponseData>(response.Body);
                failure = "the backend answered " + std::to_string(response.StatusCode);
            }
            catch (const Engine::Net::HttpTimeout&)
            {
                failure = "the backend did not answer in time";
            }
            catch (const Engine::Net::HttpError& error)
            {
                failure = std::string("the backend cannot be reached: ") + error.what();
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                failure = std::string("the backend's answer cannot be read: ") + error.what();
            }
            // Checked before the prompt, so a cancelled sign-in does not ask the player to retry.
            token.ThrowIfCancellationRequested();
            logger.Error("POST {} failed: {}; waiting for a retry", AuthRoute, failure);
            if (!m_RetryPrompt)
                throw std::runtime_error("POST " + std::string(AuthRoute) + " failed: " + failure);
            co_await m_RetryPrompt(failure, token);
        }
    }
} // namespace Scripts::Runtime::Backend
