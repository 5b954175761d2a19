#pragma once

#include "engine/async/Task.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Combat/CombatSetup.h"

#include <memory>

namespace Scripts::Runtime::Battle
{
    // The combat screen as the battle service drives it: shown on top with the battle's
    // set-up, then waited on until the battle's statistics are in.
    class ICombatScreenRunner
    {
    public:
        virtual ~ICombatScreenRunner() = default;

        // Ends once the combat screen is shown.
        virtual Engine::Task<> ShowCombatScreen(
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CombatSetup> setup) = 0;
        virtual void ClosePreFightPopup() = 0;
        virtual Engine::Task<std::shared_ptr<Analytics::BattleStatistics>> WaitToFinish() = 0;
    };
} // namespace Scripts::Runtime::Battle
