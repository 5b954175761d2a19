#pragma once

#include "engine/core/TypeInfo.h"
#include "game/Backend/BackendHttpClient.h"
#include "game/Backend/BackendHttpErrorResolver.h"
#include "game/Backend/IBackendService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Backend
{
    // Where the backend is: its base address and the project id sent with every request.
    struct BackendAddress
    {
        std::string BaseUrl;
        // 36-character GUID text.
        std::string ProjectId;
    };

    // The backend's routes, each a fixed method, path and error policy over the HTTP client.
    // Usable between Initialize and DeInitialize; blocked routes prompt only under the game's
    // own context, which has a no-internet command.
    class BackendService final : public IBackendService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(BackendService, IBackendService, Boothstrap::IInitializableContext);

        static constexpr double TimeoutSeconds = 30;

        static constexpr const char* NotificationsRoute = "/public/notifications";
        static constexpr const char* NotificationsAcknowledgeRoute = "/public/notifications/ack";
        static constexpr const char* EventsRoute = "/public/events";
        static constexpr const char* LogsRoute = "/public/logs";
        static constexpr const char* CompetitionStatusRoute = "/public/competitions/status";
        static constexpr const char* CompetitionListRoute = "/public/competitions";
        static constexpr const char* AuthRoute = "/public/auth/token";
        static constexpr const char* SessionStartRoute = "/public/auth/session";
        static constexpr const char* PlayerProfileRoute = "/public/players/";

        BackendService(BackendAddress address, BackendHttpErrorResolver::BackendTexts texts);
        ~BackendService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // The profile route of a player: the id as one percent-encoded path segment.
        static std::string PlayerProfilePath(const std::string& playerId);
        // A time-out other than the routes' own, for tests that cannot wait for it.
        void SetTimeoutSecondsForTests(double seconds) { m_TimeoutSeconds = seconds; }

        Engine::Task<std::optional<PostNotificationsResponseData>> PostNotificationsAsync(
            const PlayerIdentity& identity, Engine::CancellationToken cancellationToken) override;
        Engine::Task<> PostNotificationsAcknowledgeAsync(const PlayerIdentity& identity,
                                                         const PostNotificationsAcknowledgeRequestData& payload,
                                                         Engine::CancellationToken cancellationToken) override;
        Engine::Task<> PostEventsAsync(const PlayerIdentity& identity, const PostEventsRequestData& payload,
                                       Engine::CancellationToken cancellationToken) override;
        Engine::Task<> PostLogsAsync(const PlayerIdentity& identity, const PostLogsRequestData& payload,
                                     Engine::CancellationToken cancellationToken) override;
        Engine::Task<std::optional<PostCompetitionsStatusResponseData>> PostCompetitionStatusAsync(
            const PlayerIdentity& identity, Engine::CancellationToken cancellationToken) override;
        Engine::Task<std::optional<GetCompetitionsListResponseData>> GetCompetitionListAsync(
            const PlayerIdentity& identity, Engine::CancellationToken cancellationToken) override;
        Engine::Task<std::optional<PostAuthResponseData>> PostAuthAsync(
            const std::string& identityToken, const PostAuthInputData& payload,
            Engine::CancellationToken cancellationToken) override;
        Engine::Task<std::optional<SessionStartResponseData>> PostSessionStartAsync(
            const PlayerIdentity& identity, const PostSessionStartData& payload,
            Engine::CancellationToken cancellationToken) override;
        Engine::Task<std::optional<PlayerProfile>> GetPlayerProfileAsync(
            const PlayerIdentity& identity, const std::string& playerId,
            Engine::CancellationToken cancellationToken) override;

    private:
        // The client; a disposed one before Initialize and after DeInitialize.
        BackendHttpClient& Client();

        BackendAddress m_Address;
        BackendHttpErrorResolver::BackendTexts m_Texts;
        double m_TimeoutSeconds = TimeoutSeconds;
        std::unique_ptr<BackendHttpErrorResolver> m_Resolver;
        std::unique_ptr<BackendHttpClient> m_Client;
    };
} // namespace Scripts::Runtime::Backend
