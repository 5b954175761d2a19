/*
 * Sends requests to the backend and lets an error resolver decide how a failed one ends. RunAsync
 * makes an attempt through SendOnce, checks the status and parses the body; whatever is thrown on
 * the way is logged and handed to the resolver, whose answer repeats the call, rethrows the error
 * or ends the call with false. The transport, the resolver pointer and the client headers sit in a
 * State shared with the running calls, which can therefore outlive the client object. Dispose
 * empties that State but leaves it in place.
 */
#include "game/Backend/BackendHttpClient.h"

#include "engine/async/OperationCanceled.h"
#include "engine/core/DescribeException.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Application.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Backend/BackendHttpException.h"
#include "game/Backend/HttpStatusNames.h"

#include <stdexcept>

namespace Scripts::Runtime::Backend
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    // A null Client marks the state as disposed. A null Resolver is allowed and makes a failed
    // call end with false.
    struct BackendHttpClient::State
    {
        std::unique_ptr<Engine::Net::HttpClient> Client;
        IBackendHttpErrorResolver* Resolver = nullptr;
        Headers ClientInfo;
    };

    namespace
    {
        bool HoldsLineBreakOrNul(const std::string& text)
        {
            // The length 3 is needed: built from the bare literal, the string would end before the
            // NUL, and NUL bytes in the text would go unnoticed.
            return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
        }

        // Values go as they are, but a header that could split the request is dropped; only its
        // name is logged, as a value may be a token.
        void AddHeaders(Engine::Net::HttpRequest& request, const BackendHttpClient::Headers& headers)
        {
            for (const Engine::Net::HttpHeader& header : headers)
            {
                if (HoldsLineBreakOrNul(header.Name) || HoldsLineBreakOrNul(header.Value))
                {
                    std::string name = header.Name;
                    // Keeps the log entry on one line: a name made of "X-A", a line feed and "B"
                    // is logged as "X-AB".
                    std::erase_if(name, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
                    LoggingConfiguration::GetLogger<BackendHttpClient>().Error(
                        "the header \"{}\" holds a line break or NUL and is not sent", name);
                    continue;
                }
                request.Headers.push_back(header);
            }
        }

        bool IsCancellation(const std::exception_ptr& error)
        {
            try
            {
                // The type inside an exception_ptr can be told only by throwing it again; the
                // pointer must not be null.
                std::rethrow_exception(error);
            }
            catch (const Engine::OperationCanceled&)
            {
                return true;
            }
            catch (...)
            {
                return false;
            }
        }

        // Not a coroutine: it builds the request at once and throws straight into the try block of
        // RunAsync. It copies from the call and does not move, since a retry sends the same call
        // again.
        Engine::Task<Engine::Net::HttpResponse> SendOnce(const std::shared_ptr<BackendHttpClient::State>& state,
                                                         const BackendHttpClient::Call& call,
                                                         const Engine::CancellationToken& token)
        {
            // Dispose clears client and resolver together, so a call made on a disposed client
            // logs this error and ends with false.
            if (!state->Client)
                throw std::logic_error("Cannot access a disposed object. Object name: 'BackendHttpClient'.");
            Engine::Net::HttpRequest request;
            request.Method = call.Method;
            request.Url = call.Route;
            LoggingConfiguration::GetLogger<BackendHttpClient>().Info("{} {}", call.Method, call.Route);
            AddHeaders(request, state->ClientInfo);
            AddHeaders(request, call.HeaderList);
            if (call.Body.has_value())
            {
                request.Body = *call.Body;
                request.ContentType = BackendHttpClient::JsonContentType;
            }
            return state->Client->Send(std::move(request), token);
        }
    } // namespace

    BackendHttpClient::BackendHttpClient(std::string baseUrl, std::string projectId, double timeoutSeconds,
                                         IBackendHttpErrorResolver* errorResolver)
        : m_State(std::make_shared<State>())
    {
        m_State->Client = std::make_unique<Engine::Net::HttpClient>(std::move(baseUrl), timeoutSeconds);
        m_State->Resolver = errorResolver;
        // These go through AddHeaders at each send, so a device model that held a line break would
        // cost that one header, not the request.
        m_State->ClientInfo = {
            {"x-korvel-project-id", std::move(projectId)},
            {"X-Client-Platform", "android"},
            {"X-Client-Version", Engine::Application::Version()},
            {"X-Device-OS", Engine::Platform::Device::OperatingSystem()},
            {"X-Device-Model", Engine::Platform::Device::Model()},
        };
    }

    BackendHttpClient::~BackendHttpClient()
    {
        Dispose();
    }

    // Calling it again has no effect. A call in flight still holds the State, and a further
    // attempt finds no client there.
    void BackendHttpClient::Dispose()
    {
        m_State->Client.reset();
        m_State->Resolver = nullptr;
    }

    BackendHttpClient::Headers BackendHttpClient::GetAuthHeaders(const std::string& identityToken)
    {
        Headers headers;
        if (!identityToken.empty())
            headers.push_back({"Authorization", "Bearer " + identityToken});
        return headers;
    }

    // The bool from RunAsync is dropped, so the caller learns of a failure only when the resolver
    // has it rethrown.
    Engine::Task<> BackendHttpClient::Untyped(std::string route, std::optional<std::string> body, Headers headers,
                                              BackendHttpErrorPolicy policy, Engine::CancellationToken token)
    {
        Call call{"POST", std::move(route), std::move(body), std::move(headers), {}, "BackendHttpClient.PostAsync"};
        co_await RunAsync(m_State, std::move(call), policy, std::move(token));
    }

    // Works on its own reference to the State and touches no member, so the client may be
    // destroyed while it waits. The number of retries has no limit here.
    Engine::Task<bool> BackendHttpClient::RunAsync(std::shared_ptr<State> state, Call call,
                                                   BackendHttpErrorPolicy policy, Engine::CancellationToken token)
    {
        while (true)
        {
            std::exception_ptr error;
            try
            {
                Engine::Net::HttpResponse response = co_await SendOnce(state, call, token);
                // Thrown inside the try so that a bad status, a transport error and a failing
                // parser all take the same way to the resolver.
                if (!response.IsSuccessStatusCode())
                    throw BackendHttpException(response.StatusCode, response.ReasonPhrase);
                if (call.Parse)
                    call.Parse(response.Body);
                co_return true;
            }
            catch (...)
            {
                // Stored because co_await is not allowed inside a handler, and the resolver has to
                // be awaited.
                error = std::current_exception();
            }
            // A caller that stopped waiting (a quit, a run of a few frames) is no fault of the call.
            // The language keeps no stack trace: the error's type stands in its place.
            if (token.IsCancellationRequested() && IsCancellation(error))
                LoggingConfiguration::GetLogger<BackendHttpClient>().Info(
                    "{} canceled, route={}: nothing waits for its answer any more", call.Name, call.Route);
            else
                LoggingConfiguration::GetLogger<BackendHttpClient>().Error(
                    "{} failed, route={}, message={}\n{}\n---", call.Name, call.Route, Engine::DescribeException(error),
                    ErrorTypeName(error));
            BackendHttpErrorResolution resolution = BackendHttpErrorResolution::ReturnDefault;
            if (state->Resolver != nullptr)
                resolution = co_await state->Resolver->ResolveAsync(error, policy, token);
            switch (resolution)
            {
            case BackendHttpErrorResolution::Retry:
                continue;
            case BackendHttpErrorResolution::Rethrow:
                std::rethrow_exception(error);
            case BackendHttpErrorResolution::ReturnDefault:
                break;
            }
            co_return false;
        }
    }
} // namespace Scripts::Runtime::Backend
