/*
 * Clears the saved progress of the listed maps that were begun and not finished. OnExecuteAsync
 * supplies the cancellation token and awaits ExecuteAndWait, which takes the ids in list order and
 * awaits each clear before it looks at the next map. An exception from a clear therefore ends the
 * run with the later maps untouched.
 */
#include "game/Migrations/ReworkedMapProgressResetMigrationCommand.h"

#include "engine/async/CancellationTokenSource.h"
#include "framework/Commands/RequiredService.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Scripts::Runtime::Commands::Commands
{
    using Korvel::Framework::Commands::RequiredService;

    ReworkedMapProgressResetMigrationCommand::ReworkedMapProgressResetMigrationCommand(
        int32_t priority, const Categories& categories, ConditionPtr condition, std::vector<int32_t> reworkedMapsIds)
        : MigrationCommand(priority, categories, std::move(condition)), m_ReworkedMapsIds(std::move(reworkedMapsIds))
    {
    }

    bool ReworkedMapProgressResetMigrationCommand::IsApproximatelyOne(float progress)
    {
        // For progress from 0 to 1 the tolerance is 0.000001: 0.9999995 is closer to 1 than that
        // and counts as finished, 0.999 does not.
        const float tolerance =
            std::max(0.000001f * std::max(std::fabs(progress), 1.0f), 8.0f * std::numeric_limits<float>::denorm_min());
        return std::fabs(1.0f - progress) < tolerance;
    }

    void ReworkedMapProgressResetMigrationCommand::OnSetContexts(
        const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_MapService = &RequiredService<Map::IMapService>(locator, "ReworkedMapProgressResetMigrationCommand");
    }

    Engine::Task<> ReworkedMapProgressResetMigrationCommand::OnExecuteAsync()
    {
        // Nothing cancels a migration once started.
        Engine::CancellationTokenSource source;
        // The source is a local of this coroutine, so it lives until the awaited work has ended.
        co_await ExecuteAndWait(source.Token());
    }

    Engine::Task<> ReworkedMapProgressResetMigrationCommand::ExecuteAndWait(Engine::CancellationToken token)
    {
        // The loop keeps its place in the member list across each await, so the command must stay
        // alive and the list unchanged until the coroutine ends.
        for (const int32_t id : m_ReworkedMapsIds)
        {
            const Map::MapState state = m_MapService->GetMap(id);
            if (state.Data == nullptr || IsApproximatelyOne(state.Progress()))
                continue;
            co_await m_MapService->ClearMapAsync(id, token);
            Report("map " + std::to_string(id) + " cleared");
        }
        Report("done");
    }
} // namespace Scripts::Runtime::Commands::Commands
