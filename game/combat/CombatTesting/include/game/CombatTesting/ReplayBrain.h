#pragma once

#include "engine/async/Awaiters.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleRecord.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/WatchedUnit.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/IAreaSpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace Scripts::Testing
{
    // The recorded decisions of a battle, handed out play by play to the brains of its replay.
    // Live is the replay's own recorder (set once the replay is prepared): it numbers the
    // units and the plays as the record did.
    struct ReplayFeed
    {
        External_Assets::HexCombat::Scripts::Core::BattleRecord Played;
        const External_Assets::HexCombat::Scripts::Core::BattleRecorder* Live = nullptr;
        size_t Next = 0;
        // The first decision that could not be made again; empty while all could.
        std::string Failure;
    };

    // Plays a side of a replay: each play makes the recorded decisions of that play, in order,
    // instead of thinking. `setUp`, when given, is the side's own brain: what it does to its
    // side as the battle starts and ends (hand it hero effects, say) is part of how the battle
    // was built, so it still does that, but it never plays.
    class ReplayBrain final : public External_Assets::HexCombat::Scripts::Core::IPlayerBrain
    {
    public:
        explicit ReplayBrain(std::shared_ptr<ReplayFeed> feed,
                             std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> setUp = nullptr)
            : m_Feed(std::move(feed)), m_SetUp(std::move(setUp))
        {
        }

        void OnUpdate() override {}
        bool CanBeStopped() const override { return true; }
        void SetPlayer(int side) override
        {
            if (m_SetUp != nullptr)
                m_SetUp->SetPlayer(side);
        }
        void InitializeBattle(External_Assets::HexCombat::Scripts::Core::BattleContext& battle) override
        {
            if (m_SetUp != nullptr)
                m_SetUp->InitializeBattle(battle);
        }
        void DeInitializeBattle(External_Assets::HexCombat::Scripts::Core::BattleContext& battle) override
        {
            if (m_SetUp != nullptr)
                m_SetUp->DeInitializeBattle(battle);
        }

        Engine::Task<void> PlayAsync(External_Assets::HexCombat::Scripts::Core::BattleContext& battle,
                                     Engine::CancellationToken token) override
        {
            namespace Core = External_Assets::HexCombat::Scripts::Core;
            using Kind = Core::BattleDecision::Kind;
            const std::shared_ptr<ReplayFeed> feed = m_Feed;
            if (feed->Live == nullptr)
                co_return;
            const int play = feed->Live->Play();
            if (play > feed->Played.Plays)
            {
                if (feed->Failure.empty())
                    feed->Failure =
                        "The replay went on after the battle's last play, " + std::to_string(feed->Played.Plays);
                co_return;
            }
            const auto& decisions = feed->Played.Decisions;
            while (feed->Next < decisions.size() && decisions[feed->Next].Play < play)
                Fail(*feed, "was not made: no unit played then", decisions[feed->Next++]);
            while (feed->Next < decisions.size() && decisions[feed->Next].Play == play)
            {
                const Core::BattleDecision decision = decisions[feed->Next++];
                Core::IUnit* unit = battle.CurrentPlayingUnit;
                if (token.IsCancellationRequested() || battle.GameFinished() || unit == nullptr)
                    co_return;
                if (feed->Live->NumberOf(unit) != decision.Unit)
                {
                    Fail(*feed, "was not made: unit " + std::to_string(feed->Live->NumberOf(unit)) + " plays instead",
                         decision);
                    co_return;
                }
                const Core::WatchedUnit playing(unit);
                switch (decision.What)
                {
                case Kind::Move:
                {
                    Core::Grid::Cell* cell = CellAt(battle, decision);
                    if (cell == nullptr)
                    {
                        Fail(*feed, "was not made: no such cell", decision);
                        co_return;
                    }
                    auto [asked, path] = MoveThatEndsAt(battle, *unit, cell);
                    co_await unit->Move(asked, std::move(path), token);
                    break;
                }
                case Kind::Attack:
                {
                    Core::IUnit* target = feed->Live->UnitOf(decision.Target);
                    if (target == nullptr)
                    {
                        Fail(*feed, "was not made: the target is not in the battle", decision);
                        co_return;
                    }
                    co_await unit->DealDamage(target, token);
                    break;
                }
                case Kind::Pass:
                case Kind::Skip:
                    if (battle.Action != nullptr)
                        (decision.What == Kind::Pass ? battle.Action->Pass : battle.Action->Skip) = true;
                    // The battle takes it on its next tick and ends the play.
                    for (int frame = 0; frame < 10 && !token.IsCancellationRequested(); ++frame)
                        co_await Engine::NextFrame();
                    break;
                case Kind::Cast:
                {
                    const std::string failure = co_await Cast(battle, *feed, decision, token);
                    if (!failure.empty())
                    {
                        Fail(*feed, failure, decision);
                        co_return;
                    }
                    break;
                }
                }
                if (playing.Gone())
                    co_return;
            }
        }

    private:
        // Casts the recorded spell at the recorded aim and reports it as the caster did;
        // why it could not, otherwise.
        static Engine::Task<std::string> Cast(External_Assets::HexCombat::Scripts::Core::BattleContext& battle,
                                              const ReplayFeed& feed,
                                              External_Assets::HexCombat::Scripts::Core::BattleDecision decision,
                                              Engine::CancellationToken token)
        {
            namespace Core = External_Assets::HexCombat::Scripts::Core;
            namespace Spells = Scripts::Runtime::Spells;
            Core::IZelvanPlayer* side = battle.CurrentPlayingPlayer;
            Core::IGamePlayHero* hero = side != nullptr ? side->PlayerHero() : nullptr;
            if (hero == nullptr || hero->Spells() == nullptr)
                co_return "was not made: the side has no spells";
            std::shared_ptr<Spells::DynamicHeroSpell> spell;
            for (const auto& held : *hero->Spells())
                if (held != nullptr && held->CardId() == decision.Spell)
                    spell = held;
            if (spell == nullptr || spell->Spell == nullptr)
                co_return "was not made: the hero has no such spell";
            const int castingPlayer = side->PlayerNumber();
            std::unique_ptr<Spells::SpellContext> context;
            if (dynamic_cast<Spells::ITargetedSpell*>(spell->Spell.get()) != nullptr)
            {
                Core::IUnit* target = feed.Live->UnitOf(decision.Target);
                if (target == nullptr)
                    co_return "was not made: the target is not in the battle";
                context = std::make_unique<Spells::TargetedSpellContext>(
                    &battle, castingPlayer, spell->Stats(), battle.SpellOrigin(),
                    Spells::SpellTarget::WithResistance(target, decision.Resistance));
            }
            // A cast its caster aimed at no cell (an area spell cast without one) is made again
            // the same way.
            else if (dynamic_cast<Spells::IAreaSpell*>(spell->Spell.get()) != nullptr && decision.AtCell)
            {
                Core::Grid::Cell* cell = CellAt(battle, decision);
                if (cell == nullptr)
                    co_return "was not made: no such cell";
                context = std::make_unique<Spells::AreaSpellContext>(&battle, castingPlayer, spell->Stats(),
                                                                     battle.SpellOrigin(), cell);
            }
            else
                context = std::make_unique<Spells::SpellContext>(&battle, castingPlayer, spell->Stats(),
                                                                 battle.SpellOrigin());
            co_await spell->Spell->CastAsync(*context, token, false);
            if (!token.IsCancellationRequested())
                side->SpellCast(spell.get());
            co_return std::string();
        }

        static void Fail(ReplayFeed& feed, const std::string& why,
                         const External_Assets::HexCombat::Scripts::Core::BattleDecision& decision)
        {
            if (feed.Failure.empty())
                feed.Failure = "The recorded decision " + decision.ToString() + " " + why;
        }

        // The cell to ask for and its path, so that the unit's front ends on `front`. The record
        // keeps where the front went; a big unit stepping back onto a cell it already stands on
        // was asked for another cell (asking for its own cell moves nothing), so the cheapest
        // reachable cell whose path brings the front there is asked for instead.
        static std::pair<External_Assets::HexCombat::Scripts::Core::Grid::Cell*,
                         External_Assets::HexCombat::Scripts::Core::CellList>
        MoveThatEndsAt(External_Assets::HexCombat::Scripts::Core::BattleContext& battle,
                       External_Assets::HexCombat::Scripts::Core::IUnit& unit,
                       External_Assets::HexCombat::Scripts::Core::Grid::Cell* front)
        {
            namespace Core = External_Assets::HexCombat::Scripts::Core;
            const auto& occupied = unit.OccupiedCells();
            const bool standsThere = std::find(occupied.begin(), occupied.end(), front) != occupied.end();
            if (!standsThere || front == unit.FrontCell() || battle.Grid == nullptr)
                return {front, unit.FindPath(front)};
            const auto costOf = [](const Core::CellList& path)
            {
                int cost = 0;
                for (const auto* step : path)
                    cost += step->MovementCost;
                return cost;
            };
            Core::Grid::Cell* best = nullptr;
            Core::CellList bestPath;
            for (auto* cell : battle.Grid->Cells())
            {
                if (cell == nullptr || std::find(occupied.begin(), occupied.end(), cell) != occupied.end())
                    continue;
                Core::CellList path = unit.FindPath(cell);
                if (path.empty() || path.front() != front || costOf(path) > unit.MovementPoints())
                    continue;
                if (best == nullptr || costOf(path) < costOf(bestPath))
                {
                    best = cell;
                    bestPath = std::move(path);
                }
            }
            if (best == nullptr)
                return {front, unit.FindPath(front)};
            return {best, std::move(bestPath)};
        }

        static External_Assets::HexCombat::Scripts::Core::Grid::Cell* CellAt(
            External_Assets::HexCombat::Scripts::Core::BattleContext& battle,
            const External_Assets::HexCombat::Scripts::Core::BattleDecision& decision)
        {
            if (battle.Grid == nullptr)
                return nullptr;
            for (auto* cell : battle.Grid->Cells())
                if (cell != nullptr && cell->OffsetCoord().x == decision.CellX &&
                    cell->OffsetCoord().y == decision.CellY)
                    return cell;
            return nullptr;
        }

        std::shared_ptr<ReplayFeed> m_Feed;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> m_SetUp;
    };
} // namespace Scripts::Testing
