/*
 * Lists the backend calls as asynchronous tasks, so callers depend on this interface and not on
 * how a request is sent. Apart from sign-in, the operations take the PlayerIdentity they are made
 * for, plus a payload or id where the route needs one. Calls that fetch something yield an
 * optional record, while calls that only deliver something yield no value at all.
 */
#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Backend/AuthRecords.h"
#include "game/Backend/CompetitionRecords.h"
#include "game/Backend/EventRecords.h"
#include "game/Backend/LogRecords.h"
#include "game/Backend/NotificationRecords.h"
#include "game/Backend/PlayerIdentity.h"
#include "game/Backend/PlayerProfile.h"

#include <optional>
#include <string>

namespace Scripts::Runtime::Backend
{
    // The backend API, one operation per route. A typed operation yields no record when its
    // route's policy resolved a failure to the default, which every caller tests for. The
    // arguments are copied before the first wait.
    class IBackendService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IBackendService, Korvel::Framework::Core::IService);

        // The ids of the items received here are what PostNotificationsAcknowledgeAsync sends back
        // afterwards.
        virtual Engine::Task<std::optional<PostNotificationsResponseData>> PostNotificationsAsync(
            const PlayerIdentity& identity, Engine::CancellationToken cancellationToken) = 0;
        virtual Engine::Task<> PostNotificationsAcknowledgeAsync(const PlayerIdentity& identity,
                                                                 const PostNotificationsAcknowledgeRequestData& payload,
                                                                 Engine::CancellationToken cancellationToken) = 0;
        // A plain Task has no value that could tell a failure resolved to the default from a
        // delivered batch, so callers must not read completion as proof of delivery.
        virtual Engine::Task<> PostEventsAsync(const PlayerIdentity& identity, const PostEventsRequestData& payload,
                                               Engine::CancellationToken cancellationToken) = 0;
        virtual Engine::Task<> PostLogsAsync(const PlayerIdentity& identity, const PostLogsRequestData& payload,
                                             Engine::CancellationToken cancellationToken) = 0;
        // An empty optional has to be tested before the record is read: dereferencing one is
        // undefined behaviour.
        virtual Engine::Task<std::optional<PostCompetitionsStatusResponseData>> PostCompetitionStatusAsync(
            const PlayerIdentity& identity, Engine::CancellationToken cancellationToken) = 0;
        virtual Engine::Task<std::optional<GetCompetitionsListResponseData>> GetCompetitionListAsync(
            const PlayerIdentity& identity, Engine::CancellationToken cancellationToken) = 0;
        // The identity token (may be empty) makes the authorization header.
        virtual Engine::Task<std::optional<PostAuthResponseData>> PostAuthAsync(
            const std::string& identityToken, const PostAuthInputData& payload,
            Engine::CancellationToken cancellationToken) = 0;
        virtual Engine::Task<std::optional<SessionStartResponseData>> PostSessionStartAsync(
            const PlayerIdentity& identity, const PostSessionStartData& payload,
            Engine::CancellationToken cancellationToken) = 0;
        // The metric and resource lookups of the returned profile give zeros until
        // PlayerProfile::Setup has run on it.
        virtual Engine::Task<std::optional<PlayerProfile>> GetPlayerProfileAsync(
            const PlayerIdentity& identity, const std::string& playerId,
            Engine::CancellationToken cancellationToken) = 0;
    };
} // namespace Scripts::Runtime::Backend
