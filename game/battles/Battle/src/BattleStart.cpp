/*
 * Runs the fight itself, from a prepared set-up to a battle result. StartCombat refreshes the
 * player's army, then either takes ready-made statistics for a skipped fight or plays the fight on
 * the combat screen and waits for it to finish. Both ways meet in ProcessResult, which adds the
 * kills to the player's progress.
 */
#include "game/Battle/BattleStart.h"

#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleRules.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"
#include "game/UI/IBattleGroundService.h"
#include "game/UI/IScreenEffects.h"

#include <stdexcept>

namespace Scripts::Runtime::Battle
{
    BattleStart::BattleStart(UI::IScreenEffects& effects, UI::IBattleGroundService& battleGround,
                             ICombatScreenRunner& combat, Arena::IBattleProgressService& progress,
                             Player::IPlayerHeroes& heroes, AI::Power::IPowerCalculatorService& power)
        : m_Effects(effects), m_BattleGround(battleGround), m_Combat(combat), m_Progress(progress), m_Heroes(heroes),
          m_Power(power)
    {
    }

    // Gives the set-up the army that the hero has when the fight starts, whatever it held when it
    // was prepared. If a piece on either side is absent, or the battle hero has another type, the
    // prepared army stays.
    void BattleStart::CopyPlayerArmy(CombatSetup& setup)
    {
        auto* side = setup.PlayersSetup.empty()
                         ? nullptr
                         : dynamic_cast<PlayerSetup::CardZelvanPlayerSetup*>(setup.PlayersSetup[0].get());
        const Scripts::Cards::CardsPlayerHero* current = m_Heroes.PlayerHero();
        if (side == nullptr || side->Player() == nullptr || current == nullptr || current->Units == nullptr)
            return;
        auto* battleHero = side->Player()->PlayerHero();
        auto* hero = dynamic_cast<Scripts::Cards::CardsPlayerHero*>(battleHero);
        if (hero == nullptr)
            return;
        hero->Units = current->Units->Clone();
        // Must follow the clone: hero and battleHero are the same object, so an earlier call would
        // score the old army.
        side->SetPlayerArmyScore(m_Power.ComputeHeroArmyScore(battleHero));
    }

    Engine::Task<std::shared_ptr<BattleStart::BattleResult>> BattleStart::StartCombat(
        std::shared_ptr<CombatSetup> setup, std::shared_ptr<BattleSourceData> source)
    {
        if (setup == nullptr)
            throw std::invalid_argument("A battle needs its set-up to start.");
        setup->Source = source;
        CopyPlayerArmy(*setup);

        std::shared_ptr<Analytics::BattleStatistics> statistics;
        // A skipped fight touches neither the effects, the battleground nor the combat screen, but
        // still yields a full result.
        if (setup->SkipFight)
        {
            statistics = BattleRules::SkippedFightStatistics(*setup);
        }
        else
        {
            // The fade-in is awaited so the battleground changes only after it. The pre-fight
            // popup closes once the combat screen is up, and the fade-out is started without
            // waiting for it.
            co_await m_Effects.BattleFadeInAsync(source);
            m_BattleGround.ShowBattleGround(*setup);
            co_await m_Combat.ShowCombatScreen(setup);
            m_Combat.ClosePreFightPopup();
            m_Effects.BattleFadeOut(source);
            statistics = co_await m_Combat.WaitToFinish();
            if (statistics == nullptr)
                throw std::runtime_error("The combat screen finished without battle statistics.");
        }

        auto result = ProcessResult(std::move(statistics));
        result->Source = source;
        co_return result;
    }

    // The kills are read before the statistics are moved into the result. With 4 kills UnitsKilled
    // grows by 4; a missing player one result counts as 0 and leaves the progress untouched.
    std::shared_ptr<BattleStart::BattleResult> BattleStart::ProcessResult(
        std::shared_ptr<Analytics::BattleStatistics> statistics)
    {
        const int killed = statistics->PlayerOneResult != nullptr ? statistics->PlayerOneResult->GetUnitsKilled() : 0;
        if (killed > 0)
            m_Progress.Progress().UnitsKilled += killed;
        return std::make_shared<BattleResult>(std::move(statistics));
    }
} // namespace Scripts::Runtime::Battle
