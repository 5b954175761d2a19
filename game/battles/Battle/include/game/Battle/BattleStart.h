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

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::Runtime::Battle
{
    // Runs a prepared battle: side 0 takes a fresh copy of the current hero's army, then the
    // battle fades in, shows the battleground and the combat screen and waits for the
    // statistics; a bought-off fight shows nothing and is won at once.
    class BattleStart
    {
    public:
        using BattleResult = External_Assets::HexCombat::Scripts::Core::BattleResult;
        using CombatSetup = External_Assets::HexCombat::Scripts::Core::CombatSetup;
        using BattleSourceData = External_Assets::HexCombat::Scripts::Core::BattleSourceData;

        BattleStart(UI::IScreenEffects& effects, UI::IBattleGroundService& battleGround, ICombatScreenRunner& combat,
                    Arena::IBattleProgressService& progress, Player::IPlayerHeroes& heroes,
                    AI::Power::IPowerCalculatorService& power);

        Engine::Task<std::shared_ptr<BattleResult>> StartCombat(std::shared_ptr<CombatSetup> setup,
                                                                std::shared_ptr<BattleSourceData> source);

        // Counts the player's own wiped-out stacks into the progress, as the progress has
        // always counted them.
        std::shared_ptr<BattleResult> ProcessResult(std::shared_ptr<Analytics::BattleStatistics> statistics);

    private:
        // The army may have changed since the sides were built (healed in the pre-fight popup).
        void CopyPlayerArmy(CombatSetup& setup);

        UI::IScreenEffects& m_Effects;
        UI::IBattleGroundService& m_BattleGround;
        ICombatScreenRunner& m_Combat;
        Arena::IBattleProgressService& m_Progress;
        Player::IPlayerHeroes& m_Heroes;
        AI::Power::IPowerCalculatorService& m_Power;
    };
} // namespace Scripts::Runtime::Battle
