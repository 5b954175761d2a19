#pragma once

#include "engine/async/Task.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/ICombatScreenRunner.h"
#include "game/Combat/CombatSetup.h"

#include <memory>

namespace Scripts::UI
{
    class IBattleGroundService;
    class IScreenEffects;
} // namespace Scripts::UI

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Battle
{
    // Runs a prepared battle: fades in, shows the battleground and the combat screen and
    // waits for the statistics; a bought-off fight shows nothing and is won at once.
    class BattleStart
    {
    public:
        using BattleResult = External_Assets::HexCombat::Scripts::Core::BattleResult;
        using CombatSetup = External_Assets::HexCombat::Scripts::Core::CombatSetup;
        using BattleSourceData = External_Assets::HexCombat::Scripts::Core::BattleSourceData;

        BattleStart(UI::IScreenEffects& effects, UI::IBattleGroundService& battleGround, ICombatScreenRunner& combat,
                    Arena::IBattleProgressService& progress);

        Engine::Task<std::shared_ptr<BattleResult>> StartCombat(std::shared_ptr<CombatSetup> setup,
                                                                std::shared_ptr<BattleSourceData> source);

        // Counts the player's own wiped-out stacks into the progress, as the progress has
        // always counted them.
        std::shared_ptr<BattleResult> ProcessResult(std::shared_ptr<Analytics::BattleStatistics> statistics);

    private:
        UI::IScreenEffects& m_Effects;
        UI::IBattleGroundService& m_BattleGround;
        ICombatScreenRunner& m_Combat;
        Arena::IBattleProgressService& m_Progress;
    };
} // namespace Scripts::Runtime::Battle
