#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Backend/CompetitionRecords.h"
#include "game/Backend/PlayerProfile.h"

#include <optional>
#include <string>

namespace Scripts::Runtime::Backend
{
    // The game's side of the backend session: when notifications are polled, the competition
    // set-up, and the profiles and reports the competition screens ask for.
    class IGameBackendConnectionService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IGameBackendConnectionService, Korvel::Framework::Core::IService);

        // Reads the status and the list and sets up the competitions service; with
        // propagateExceptions a failure reaches the caller after it is logged.
        virtual Engine::Task<> SetupCompetition(bool propagateExceptions) = 0;
        // The player's current competition with its leaderboard; none when there is none.
        virtual Engine::Task<std::optional<PostCompetitionsStatusResponseData>> GetCompetitionStatusAsync(
            Engine::CancellationToken cancellationToken) = 0;
        // Polls at once; `often` also polls every few seconds for a while, a minute from now.
        virtual void CheckForNotifications(bool often) = 0;
        virtual void ReportPlayer(const std::string& playerId, bool reportedName, bool reportedCheater) = 0;
        virtual Engine::Task<std::optional<PlayerProfile>> GetPlayerProfileAsync(
            const std::string& playerId, Engine::CancellationToken cancellationToken) = 0;
    };
} // namespace Scripts::Runtime::Backend
