/*
 * Maps the backend's routes to typed calls and chooses for each what a failure does. The calls go
 * through the current BackendHttpClient: background traffic such as events, logs and notifications
 * uses Silent, while sign-in, session start and player profiles use BlockAndRetry and may hold the
 * game behind a prompt. Initialize builds the resolver and then a client that points to it;
 * DeInitialize shuts both down in the opposite order. From construction on there is a client
 * object to call, though before Initialize and after DeInitialize it is a disposed one.
 */
#include "game/Backend/BackendService.h"

#include "game/BoothstrapCore/INoInternetPrompter.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cstdio>

namespace Scripts::Runtime::Backend
{
    using Policy = BackendHttpErrorPolicy;

    namespace
    {
        // Spelled out as ASCII ranges because isalnum depends on the locale and could let other
        // bytes through unescaped.
        bool IsUnreserved(unsigned char c)
        {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                   c == '_' || c == '~';
        }
    } // namespace

    // The client is built from m_Address, so that member has to be declared ahead of m_Client.
    BackendService::BackendService(BackendAddress address, BackendHttpErrorResolver::BackendTexts texts)
        : m_Address(std::move(address)), m_Texts(std::move(texts)),
          m_Client(std::make_unique<BackendHttpClient>(m_Address.BaseUrl, m_Address.ProjectId, TimeoutSeconds, nullptr))
    {
        // Disposed at once, it serves as a placeholder: a send before Initialize meets the
        // disposed-object error in the client instead of a null pointer.
        m_Client->Dispose();
    }

    BackendService::~BackendService()
    {
        DeInitialize();
    }

    void BackendService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Allows a second Initialize: calls still waiting on the old resolver are released before
        // it is replaced.
        DeInitialize();
        // The game's own context has a command to prompt with; others may have none.
        Boothstrap::INoInternetPrompter* prompter = nullptr;
        // The cast gives null for a context that is no prompter source. The resolver then shows no
        // prompt, and BlockAndRetry calls end with the default.
        if (auto* source = dynamic_cast<Boothstrap::INoInternetPrompterSource*>(&context))
            prompter = source->NoInternetPrompter();
        // Built before the client, which keeps a plain pointer to it and does not own it.
        m_Resolver = std::make_unique<BackendHttpErrorResolver>(prompter, m_Texts);
        m_Client = std::make_unique<BackendHttpClient>(m_Address.BaseUrl, m_Address.ProjectId, m_TimeoutSeconds,
                                                       m_Resolver.get());
    }

    // The client goes first, which clears its resolver pointer. Calls that the resolver then
    // releases find neither a transport nor a resolver to return to and cannot raise a new prompt.
    // The client object itself stays, since Client() dereferences it without a test.
    void BackendService::DeInitialize()
    {
        if (m_Client)
            m_Client->Dispose();
        if (m_Resolver)
            m_Resolver->Dispose();
        m_Resolver.reset();
    }

    BackendHttpClient& BackendService::Client()
    {
        return *m_Client;
    }

    // Escapes the id byte by byte so that it stays one path segment: "a b/c" becomes "a%20b%2Fc"
    // after the route. An empty id yields the bare route.
    std::string BackendService::PlayerProfilePath(const std::string& playerId)
    {
        std::string path = PlayerProfileRoute;
        // Unsigned matters for bytes from 0x80 up: a negative char would be printed as eight hex
        // digits and not two.
        for (const unsigned char c : playerId)
        {
            if (IsUnreserved(c))
            {
                path += static_cast<char>(c);
                continue;
            }
            // Room for the percent sign, two hex digits and the closing NUL.
            char escaped[4];
            std::snprintf(escaped, sizeof(escaped), "%%%02X", c);
            path += escaped;
        }
        return path;
    }

    Engine::Task<std::optional<PostNotificationsResponseData>> BackendService::PostNotificationsAsync(
        const PlayerIdentity& identity, Engine::CancellationToken cancellationToken)
    {
        return Client().PostAsync<PostNotificationsResponseData>(NotificationsRoute, identity, Policy::Silent,
                                                                 std::move(cancellationToken));
    }

    Engine::Task<> BackendService::PostNotificationsAcknowledgeAsync(
        const PlayerIdentity& identity, const PostNotificationsAcknowledgeRequestData& payload,
        Engine::CancellationToken cancellationToken)
    {
        return Client().PostAsync(NotificationsAcknowledgeRoute, identity, payload, Policy::Silent,
                                  std::move(cancellationToken));
    }

    Engine::Task<> BackendService::PostEventsAsync(const PlayerIdentity& identity, const PostEventsRequestData& payload,
                                                   Engine::CancellationToken cancellationToken)
    {
        return Client().PostAsync(EventsRoute, identity, payload, Policy::Silent, std::move(cancellationToken));
    }

    Engine::Task<> BackendService::PostLogsAsync(const PlayerIdentity& identity, const PostLogsRequestData& payload,
                                                 Engine::CancellationToken cancellationToken)
    {
        return Client().PostAsync(LogsRoute, identity, payload, Policy::Silent, std::move(cancellationToken));
    }

    Engine::Task<std::optional<PostCompetitionsStatusResponseData>> BackendService::PostCompetitionStatusAsync(
        const PlayerIdentity& identity, Engine::CancellationToken cancellationToken)
    {
        return Client().PostAsync<PostCompetitionsStatusResponseData>(CompetitionStatusRoute, identity, Policy::Silent,
                                                                      std::move(cancellationToken));
    }

    Engine::Task<std::optional<GetCompetitionsListResponseData>> BackendService::GetCompetitionListAsync(
        const PlayerIdentity& identity, Engine::CancellationToken cancellationToken)
    {
        return Client().GetAsync<GetCompetitionsListResponseData>(CompetitionListRoute, identity, Policy::Silent,
                                                                  std::move(cancellationToken));
    }

    // Takes the raw token in place of a PlayerIdentity; with an empty one the request carries no
    // Authorization header.
    Engine::Task<std::optional<PostAuthResponseData>> BackendService::PostAuthAsync(
        const std::string& identityToken, const PostAuthInputData& payload, Engine::CancellationToken cancellationToken)
    {
        return Client().PostAsync<PostAuthResponseData>(AuthRoute, payload,
                                                        BackendHttpClient::GetAuthHeaders(identityToken),
                                                        Policy::BlockAndRetry, std::move(cancellationToken));
    }

    // Under BlockAndRetry the task can stay pending as long as the prompt is up; cancelling the
    // token or DeInitialize also ends that wait.
    Engine::Task<std::optional<SessionStartResponseData>> BackendService::PostSessionStartAsync(
        const PlayerIdentity& identity, const PostSessionStartData& payload,
        Engine::CancellationToken cancellationToken)
    {
        return Client().PostAsync<SessionStartResponseData>(SessionStartRoute, identity, payload, Policy::BlockAndRetry,
                                                            std::move(cancellationToken));
    }

    // The identity is the one the request is made with, while playerId names the profile to fetch,
    // so the two may differ.
    Engine::Task<std::optional<PlayerProfile>> BackendService::GetPlayerProfileAsync(
        const PlayerIdentity& identity, const std::string& playerId, Engine::CancellationToken cancellationToken)
    {
        return Client().GetAsync<PlayerProfile>(PlayerProfilePath(playerId), identity, Policy::BlockAndRetry,
                                                std::move(cancellationToken));
    }
} // namespace Scripts::Runtime::Backend
