/*
 * Works out what a finished battle pays, as a list of reward setups that the caller still has to
 * grant. GetAfterFightRewards sends arena battles to CreateArenaBattleRewards, which may give a
 * chest as well as currencies; other battles get one currency setup with experience and
 * competition points. Both read the battle's statistics and the shared neighbours. Of these only
 * the battle progress is required, and a missing optional one drops the rewards that depend on it.
 */
#include "game/Battle/BattleRewards.h"

#include "engine/log/Logger.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleRules.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Combat/GameResult.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Rewards/BattleRewardConfig.h"
#include "game/Rewards/ChestRewardsSetup.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Battle
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Competitions::CompetitionType;
    using Korvel::Framework::Currencies::CurrencyChange;

    namespace
    {
        // Called before either side is dereferenced, so the code after it can use both results
        // without further checks.
        void RequireBothSides(const Analytics::BattleStatistics& stats)
        {
            if (stats.PlayerOneResult == nullptr || stats.PlayerTwoResult == nullptr)
                throw std::invalid_argument("A battle's rewards need both sides' results.");
        }

        CurrencyChange Line(const BattleRewards::CurrencyLink& currency, int32_t value)
        {
            CurrencyChange line;
            line.Currency = currency;
            line.Value = value;
            return line;
        }
    } // namespace

    BattleRewards::BattleRewards(Neighbours neighbours) : m_Neighbours(std::move(neighbours))
    {
        // Tests the member, not the parameter, which has been moved from by now. The arena path
        // dereferences Progress without a check and relies on this one.
        if (m_Neighbours.Progress == nullptr)
            throw std::invalid_argument("Battle rewards need the battle progress.");
    }

    bool BattleRewards::CompetitionOf(CompetitionType type) const
    {
        // Without a competitions service the answer is false, so callers need no null check of
        // their own. The competition must be both running and of the asked type.
        const auto* competitions = m_Neighbours.Competitions;
        return competitions != nullptr && competitions->IsCompetitionActiveAndAllowed() &&
               competitions->CurrentCompetitionType() == type;
    }

    BattleRewards::RewardSetups BattleRewards::GetAfterFightRewards(const Analytics::BattleStatistics& stats,
                                                                    const BattleSourceData* source)
    {
        // A null source is treated as a battle outside the arena. The arena branch checks both
        // sides itself, which is why the check here comes after it.
        if (source != nullptr && source->IsArena())
            return CreateArenaBattleRewards(stats);
        RequireBothSides(stats);
        const auto& player = *stats.PlayerOneResult;
        const bool won = player.Win;
        const auto* competitions = m_Neighbours.Competitions;
        const bool points = static_cast<bool>(m_Neighbours.CompetitionsScorePoints);

        auto currencies = std::make_shared<Rewards::CurrencyRewardSetup>();
        // Experience is asked for after wins and losses alike; the configuration sees both results
        // and sets the amount.
        if (m_Neighbours.Config != nullptr)
            currencies->Rewards.push_back(m_Neighbours.Config->GetBattleXP(player, *stats.PlayerTwoResult));
        if (competitions != nullptr && points)
        {
            BattleRules::CompetitionState state{competitions->IsCompetitionActiveAndAllowed(),
                                                competitions->CurrentCompetitionType(),
                                                m_Neighbours.Points.ScorePerStackKill};
            const int kills = stats.PlayerTwoResult->GetUnitsKilled();
            // Each value becomes a line of its own, so an empty list adds nothing.
            for (const int v :
                 BattleRules::AfterFightKillPoints(source, competitions->IsAdventureBattle(source), state, kills))
                currencies->Rewards.push_back(Line(m_Neighbours.CompetitionsScorePoints, v));
            // The cast gives null for a null source as well as for a source of another kind, so
            // neither earns the finishing points. They need the last castle, a win and a running
            // competition for completed adventures, all together.
            const auto* adventure = dynamic_cast<const Core::AdventureSourceData*>(source);
            if (adventure != nullptr && adventure->IsLastCastle && won &&
                CompetitionOf(CompetitionType::AdventuresCompleted))
                currencies->Rewards.push_back(
                    Line(m_Neighbours.CompetitionsScorePoints, m_Neighbours.Points.ScorePerAdventureFinish));
            // Asked after a loss too, with the outcome passed along; zero or less adds no line.
            const int objective = competitions->GetAdventureBattleObjectiveScore(source, won);
            if (objective > 0)
                currencies->Rewards.push_back(Line(m_Neighbours.CompetitionsScorePoints, objective));
        }
        return {currencies};
    }

    BattleRewards::RewardSetups BattleRewards::CreateArenaBattleRewards(const Analytics::BattleStatistics& stats)
    {
        RequireBothSides(stats);
        const auto& player = *stats.PlayerOneResult;
        auto& progress = *m_Neighbours.Progress;
        RewardSetups setups;

        // Asked only for a win with a free slot: the cycle moves on only for a chest given.
        if (player.Win && m_Neighbours.Chests != nullptr && m_Neighbours.Slots != nullptr &&
            m_Neighbours.Slots->HaveEmptySlot())
        {
            if (const auto* chest = m_Neighbours.Chests->GetBattleChest(progress))
            {
                auto setup = std::make_shared<Rewards::ChestRewardsSetup>();
                setup->ChestReward = chest->Asset();
                setups.push_back(setup);
            }
        }

        // Without the configuration there is no currency setup to extend, so the competition
        // points below are left out as well and at most a chest is returned.
        if (m_Neighbours.Config == nullptr)
            return setups;
        auto currencies = std::make_shared<Rewards::CurrencyRewardSetup>(
            m_Neighbours.Config->GetRewards(player, *stats.PlayerTwoResult, progress));
        const auto* ranks = m_Neighbours.Ranks;
        // Taken by reference because the trophy line is changed in place. The loop stops at the
        // first line in the score currency; later ones would stay untouched.
        for (auto& line : currencies->Rewards)
        {
            if (!Korvel::Framework::Currencies::GameCurrency::Equals(line.Currency.Get(), m_Neighbours.Score.Get()))
                continue;
            // Only losses of trophies are limited; a gain or zero passes unchanged. If the line
            // says -30 and the ranks or the player's details are missing, it becomes 0 and the
            // other currencies are still paid.
            if (line.Value < 0)
            {
                if (ranks == nullptr || m_Neighbours.Details == nullptr)
                {
                    // Without the floor a loss could take trophies the player keeps: none are taken.
                    LoggingConfiguration::GetLogger<BattleRewards>().Error(
                        "No arena ranks or player details for the trophy floor: the lost battle takes no "
                        "trophies.");
                    line.Value = 0;
                    break;
                }
                // The floor is the lower bound of the arena rank the player holds now, and it is
                // passed on with the current score and the negative change.
                const int floor = ranks->GetRange(progress.ArenaRank()).TrophiesFrom;
                line.Value = BattleRules::ApplyTrophyFloor(m_Neighbours.Details->Score(), floor, line.Value);
            }
            break;
        }
        if (m_Neighbours.CompetitionsScorePoints)
        {
            // Win points and kill points are separate lines. If a win is worth 10 and the kills
            // give 6, the setup gains lines of 10 and 6, not one of 16; after a loss only the kill
            // line can appear.
            if (player.Win && CompetitionOf(CompetitionType::ArenaPointsEarned))
                currencies->Rewards.push_back(
                    Line(m_Neighbours.CompetitionsScorePoints, m_Neighbours.Points.ScorePerArenaWin));
            // CompetitionOf copes with a missing service, but the state below reads it directly
            // and needs this check.
            if (m_Neighbours.Competitions != nullptr)
            {
                BattleRules::CompetitionState state{m_Neighbours.Competitions->IsCompetitionActiveAndAllowed(),
                                                    m_Neighbours.Competitions->CurrentCompetitionType(),
                                                    m_Neighbours.Points.ScorePerStackKill};
                const int v = BattleRules::ArenaKillPoints(state, stats.PlayerTwoResult->GetUnitsKilled());
                if (v > 0)
                    currencies->Rewards.push_back(Line(m_Neighbours.CompetitionsScorePoints, v));
            }
        }
        // Added even when its list is empty, so a configured arena battle returns at least one
        // setup.
        setups.push_back(currencies);
        return setups;
    }
} // namespace Scripts::Runtime::Battle
