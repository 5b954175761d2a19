/*
 * Replaces combat with an immediate win for player one, so the map can be played on without a
 * battle scene.
 */
#include "tools/mapplaytest/MapPlayTestBattleService.h"

#include "game/Analytics/BattleStatistics.h"
#include "game/Combat/GameResult.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    // The set-up is ignored and nothing is awaited. The source, which may be null, is passed on in
    // the result.
    Engine::Task<std::shared_ptr<MapPlayTestBattleService::BattleResult>> MapPlayTestBattleService::StartCombat(
        std::shared_ptr<CombatSetup>, std::shared_ptr<BattleSourceData> source)
    {
        auto statistics = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
        statistics->PlayerOneResult = std::make_shared<External_Assets::HexCombat::Scripts::Core::PlayerResult>();
        statistics->PlayerOneResult->Win = true;
        auto result = std::make_shared<BattleResult>(statistics);
        result->Source = std::move(source);
        co_return result;
    }
} // namespace Scripts::Editor::ZelvanGeodrift
