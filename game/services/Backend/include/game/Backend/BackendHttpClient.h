#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/NamedJson.h"
#include "engine/reflect/Required.h"
#include "game/Backend/BackendHttpErrorPolicy.h"
#include "game/Backend/IBackendHttpErrorResolver.h"
#include "game/Backend/PlayerIdentity.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Backend
{
    // The one transport to the backend: JSON over one HTTP client, five client headers and the
    // bearer token on every request, and one error path: each failure is logged, then the
    // resolver decides with the route's policy whether the call gives its default (an absent
    // record), raises the caught error, or is sent again.
    //
    // Calls keep no state in the client: any number may run at once, and one still running
    // when the client is disposed never completes. After Dispose a call fails at its first
    // step, which, the resolver being gone, gives the default.
    //
    // An answer that lacks a key its record marks required, at any depth, fails to read as any
    // other unreadable answer does.
    class BackendHttpClient
    {
    public:
        // Sent in this order, the caller's headers after them.
        using Headers = std::vector<Engine::Net::HttpHeader>;

        static constexpr const char* JsonContentType = "application/json; charset=utf-8";

        BackendHttpClient(std::string baseUrl, std::string projectId, double timeoutSeconds,
                          IBackendHttpErrorResolver* errorResolver);
        ~BackendHttpClient();
        BackendHttpClient(const BackendHttpClient&) = delete;
        BackendHttpClient& operator=(const BackendHttpClient&) = delete;

        void Dispose();

        // "Authorization" = "Bearer " + token for a non-empty token; none otherwise.
        static Headers GetAuthHeaders(const std::string& identityToken);

        template <typename T>
        Engine::Task<std::optional<T>> GetAsync(std::string route, const PlayerIdentity& identity,
                                                BackendHttpErrorPolicy policy, Engine::CancellationToken token)
        {
            return GetAsync<T>(std::move(route), GetAuthHeaders(identity.Token), policy, std::move(token));
        }

        template <typename T>
        Engine::Task<std::optional<T>> GetAsync(std::string route, Headers headers, BackendHttpErrorPolicy policy,
                                                Engine::CancellationToken token)
        {
            return Typed<T>("GetAsync", "GET", std::move(route), std::nullopt, std::move(headers), policy,
                            std::move(token));
        }

        // Without a body.
        template <typename T>
        Engine::Task<std::optional<T>> PostAsync(std::string route, const PlayerIdentity& identity,
                                                 BackendHttpErrorPolicy policy, Engine::CancellationToken token)
        {
            return Typed<T>("PostAsync", "POST", std::move(route), std::nullopt, GetAuthHeaders(identity.Token), policy,
                            std::move(token));
        }

        template <typename T, typename P>
        Engine::Task<std::optional<T>> PostAsync(std::string route, const PlayerIdentity& identity, const P& payload,
                                                 BackendHttpErrorPolicy policy, Engine::CancellationToken token)
        {
            return PostAsync<T>(std::move(route), payload, GetAuthHeaders(identity.Token), policy, std::move(token));
        }

        template <typename T, typename P>
        Engine::Task<std::optional<T>> PostAsync(std::string route, const P& payload, Headers headers,
                                                 BackendHttpErrorPolicy policy, Engine::CancellationToken token)
        {
            return Typed<T>("PostAsync", "POST", std::move(route), Engine::Reflect::NamedJson::ToJson(payload),
                            std::move(headers), policy, std::move(token));
        }

        // The result-less forms: the answer's body is not read.
        Engine::Task<> PostAsync(std::string route, const PlayerIdentity& identity, BackendHttpErrorPolicy policy,
                                 Engine::CancellationToken token)
        {
            return Untyped(std::move(route), std::nullopt, GetAuthHeaders(identity.Token), policy, std::move(token));
        }

        template <typename P>
        Engine::Task<> PostAsync(std::string route, const PlayerIdentity& identity, const P& payload,
                                 BackendHttpErrorPolicy policy, Engine::CancellationToken token)
        {
            return Untyped(std::move(route), Engine::Reflect::NamedJson::ToJson(payload),
                           GetAuthHeaders(identity.Token), policy, std::move(token));
        }

        template <typename P>
        Engine::Task<> PostAsync(std::string route, const P& payload, Headers headers, BackendHttpErrorPolicy policy,
                                 Engine::CancellationToken token)
        {
            return Untyped(std::move(route), Engine::Reflect::NamedJson::ToJson(payload), std::move(headers), policy,
                           std::move(token));
        }

        // What every call shares; kept apart so a call never touches a disposed client.
        struct State;

        // One call: the request, how its answer is read, and how its error line begins.
        struct Call
        {
            std::string Method;
            std::string Route;
            std::optional<std::string> Body;
            BackendHttpClient::Headers HeaderList;
            // Null: the body is not read.
            std::function<void(const std::string& body)> Parse;
            // "BackendHttpClient.GetAsync<PlayerProfile>"
            std::string Name;
        };

    private:
        template <typename T>
        Engine::Task<std::optional<T>> Typed(const char* operation, const char* method, std::string route,
                                             std::optional<std::string> body, Headers headers,
                                             BackendHttpErrorPolicy policy, Engine::CancellationToken token)
        {
            auto parsed = std::make_shared<std::optional<T>>();
            Call call{method,
                      std::move(route),
                      std::move(body),
                      std::move(headers),
                      [parsed](const std::string& text)
                      {
                          parsed->reset();
                          if (!text.empty())
                              *parsed = Engine::Reflect::NamedFromJsonChecked<T>(text);
                      },
                      std::string("BackendHttpClient.") + operation + "<" +
                          std::string(Engine::Reflect::RecordName<T>()) + ">"};
            return Finish<T>(RunAsync(m_State, std::move(call), policy, std::move(token)), std::move(parsed));
        }

        template <typename T>
        static Engine::Task<std::optional<T>> Finish(Engine::Task<bool> run, std::shared_ptr<std::optional<T>> parsed)
        {
            const bool answered = co_await run;
            if (!answered)
                co_return std::nullopt;
            co_return std::move(*parsed);
        }

        Engine::Task<> Untyped(std::string route, std::optional<std::string> body, Headers headers,
                               BackendHttpErrorPolicy policy, Engine::CancellationToken token);

        // The error loop: true when the call was answered, false for the default result.
        static Engine::Task<bool> RunAsync(std::shared_ptr<State> state, Call call, BackendHttpErrorPolicy policy,
                                           Engine::CancellationToken token);

        std::shared_ptr<State> m_State;
    };
} // namespace Scripts::Runtime::Backend
