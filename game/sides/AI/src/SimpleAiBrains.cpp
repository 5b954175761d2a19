/*
 * Three scripted players that run a unit's turn as a coroutine. The simple brain attacks a random
 * enemy in range, or else moves and looks again; the caster may first cast one affordable spell
 * and then plays the same turn; the last one moves without attacking. InitializeBattle has to run
 * before PlayAsync so that the random attack choice follows the battle seed. Units can disappear
 * while an action is awaited, so WatchedUnit guards are checked before a pointer is used again.
 * Turns that run their course end by reporting OnFinishPlaying for the unit.
 */
#include "game/AI/Brains/SimpleAiBrains.h"

#include "SpellAccess.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CastAim.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/WatchedUnit.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"
#include "game/Units/IUnitDefense.h"

#include <limits>

namespace Scripts::AI::Brains
{
    using External_Assets::HexCombat::Scripts::Core::IZelvanPlayer;
    using External_Assets::HexCombat::Scripts::Core::WatchedUnit;
    using Korvel::Framework::Logging::LoggingConfiguration;
    namespace ListExtensions = Korvel::Framework::Core::Extensions::ListExtensions;
    namespace Spells = Scripts::Runtime::Spells;

    namespace
    {
        std::vector<std::shared_ptr<Spells::DynamicHeroSpell>> AffordableSpells(
            External_Assets::HexCombat::Scripts::Core::IGamePlayHero& hero)
        {
            std::vector<std::shared_ptr<Spells::DynamicHeroSpell>> affordable;
            if (hero.Spells() == nullptr)
                return affordable;
            // A spell costing exactly the remaining mana is still affordable. Without a spell book
            // the list is empty, which callers read as nothing to cast.
            for (const auto& spell : SpellAccess::Spells(*hero.Spells()))
                if (spell != nullptr && SpellAccess::ManaCost(*spell) <= hero.CurrentMana())
                    affordable.push_back(spell);
            return affordable;
        }
    } // namespace

    ZelvanSimpleAiPlayerBrain::ZelvanSimpleAiPlayerBrain(Power::IPowerCalculatorService* powerCalculator,
                                                         int playerNumber)
        : BaseAiPlayerBrain(powerCalculator, playerNumber),
          Log(LoggingConfiguration::GetLogger<ZelvanSimpleAiPlayerBrain>())
    {
    }

    void ZelvanSimpleAiPlayerBrain::InitializeBattle(BattleContext& battleContext)
    {
        BaseAiPlayerBrain::InitializeBattle(battleContext);
        // Doubling the seed leaves the lowest bit for the player's parity, so odd and even players
        // get different streams: seed 7 gives 15 for player 1 and 14 for player 2. The cast
        // through uint32_t keeps a negative seed from being sign-extended to 64 bits.
        m_rnd = Engine::RandomGenerator(static_cast<uint64_t>(static_cast<uint32_t>(battleContext.Seed)) * 2 +
                                        static_cast<uint64_t>(PlayerNumber() & 1));
    }

    Engine::Task<void> ZelvanSimpleAiPlayerBrain::PlayAsync(BattleContext& battleContext, Engine::CancellationToken ct)
    {
        // The scope object lives in the coroutine frame, so it covers the awaits below and ends on
        // whichever co_return is taken.
        PlayScope scope(*this, battleContext);
        Log.Debug("AI player {0} Brain playing {1}", PlayerNumber(), BrainTypeName());
        if (ShouldStop(battleContext, ct))
            co_return;
        IUnit* unit = SetupPlayingUnit(battleContext);
        if (unit == nullptr)
            co_return;

        UnitList enemies = GetEnemiesInRange(battleContext, unit);
        // Attacking where the unit stands comes first; it moves only when no enemy is in range or
        // it may not attack.
        if (!enemies.empty() && unit->CanAttack())
        {
            co_await AttackRandomEnemy(unit, std::move(enemies), battleContext, ct);
            co_return;
        }
        Log.Debug("AI player {0} Unit  {1} no target found", PlayerNumber(),
                  Engine::Lazy([&] { return unit->Name(); }));
        CellList destinations = GetPotentialMoveDestinations(battleContext, unit, 0);
        if (destinations.empty())
        {
            Log.Debug("AI player {0} Unit  {1} no target found and no potential moves unit finished", PlayerNumber(),
                      Engine::Lazy([&] { return unit->Name(); }));
            // A unit with nowhere to go must still report that it is done, as there is no later
            // step in this turn to do it.
            OnFinishPlaying(unit);
            co_return;
        }
        Log.Debug("AI player {0} Unit  {1} potential destinations {2} found", PlayerNumber(),
                  Engine::Lazy([&] { return unit->Name(); }), destinations.size());
        // The watch has to start before the move, because the unit may be gone when the coroutine
        // resumes. Until Gone has been asked, the raw pointer must not be used, not even for a log
        // line or OnFinishPlaying.
        const WatchedUnit mover(unit);
        co_await MoveToDestination(battleContext, unit, std::move(destinations), ct);
        if (mover.Gone())
            co_return;
        // The battle may have ended or been cancelled during the move. The unit still exists at
        // this point, so its turn is closed instead of going on to an attack.
        if (ShouldStop(battleContext, ct))
        {
            OnFinishPlaying(unit);
            co_return;
        }
        // The list is built again because the move changed which enemies can be reached; the
        // earlier result belongs to the old position.
        enemies = GetEnemiesInRange(battleContext, unit);
        if (!enemies.empty() && unit->CanAttack())
        {
            co_await AttackRandomEnemy(unit, std::move(enemies), battleContext, ct);
            co_return;
        }
        Log.Debug("AI player {0} Unit  {1} no attack target found skipping", PlayerNumber(),
                  Engine::Lazy([&] { return unit->Name(); }));
        OnFinishPlaying(unit);
    }

    ZelvanSimpleAiPlayerBrain::UnitList ZelvanSimpleAiPlayerBrain::GetEnemiesInRange(BattleContext& battleContext,
                                                                                     IUnit* unit)
    {
        UnitList targets;
        if (!battleContext.Units)
            return targets;
        // The loops work on a local copy of the unit list, so they do not depend on the container
        // staying unchanged while units are queried.
        const std::vector<IUnit*> units = battleContext.Units->Items();
        int others = 0;
        for (IUnit* other : units)
            if (other->PlayerNumber() != PlayerNumber())
                ++others;
        Log.Debug("Possible Targets {0}, is my unit moving {1}", others, unit->IsMoving() ? "True" : "False");
        for (IUnit* other : units)
        {
            // Everyone with another player number is an enemy here; there is no notion of allied
            // players.
            if (other->PlayerNumber() == PlayerNumber())
                continue;
            Log.Debug("Checking if {} can attack {}", Engine::Lazy([&] { return unit->Identification(); }),
                      Engine::Lazy([&] { return other->Identification(); }));
            if (unit->CanAttackTarget(other))
            {
                Log.Debug("AI player {0} Unit {1} find target {2}", PlayerNumber(),
                          Engine::Lazy([&] { return unit->Name(); }),
                          Engine::Lazy([&] { return other->Identification(); }));
                targets.push_back(other);
            }
        }
        return targets;
    }

    Engine::Task<void> ZelvanSimpleAiPlayerBrain::AttackRandomEnemy(IUnit* attacker, UnitList enemies,
                                                                    BattleContext& battleContext,
                                                                    Engine::CancellationToken ct)
    {
        // The list must not be empty, which both calls in PlayAsync check first. The index comes
        // from this brain's own seeded generator, not from DecisionDraws, so the number of attacks
        // made so far affects later picks.
        const auto index = static_cast<size_t>(m_rnd.Range(0, static_cast<int32_t>(enemies.size())));
        IUnit* target = enemies[index];
        Log.Debug("AI player {0} Unit {1} attacking {2} unit player {3}", PlayerNumber(),
                  Engine::Lazy([&] { return attacker->Name(); }), Engine::Lazy([&] { return target->Name(); }),
                  target->PlayerNumber());
        // A cancellation seen here ends the unit's turn without a blow being struck.
        if (ct.IsCancellationRequested())
        {
            OnFinishPlaying(attacker);
            co_return;
        }
        co_await Attack(battleContext, attacker, target, ct);
    }

    Engine::Task<void> ZelvanSimpleAiPlayerBrain::Attack(BattleContext&, IUnit* unit, IUnit* target,
                                                         Engine::CancellationToken ct)
    {
        m_ActionInProgress = true;
        // Either side may go with its battle during the blow.
        const WatchedUnit attacker(unit);
        const WatchedUnit defender(target);
        const auto result = co_await unit->DealDamage(target, ct);
        // Once either unit is gone, nothing below may run, since the log line reads both of them.
        // The attacker's turn is then not reported as finished; the flag is still lowered so that
        // the brain does not appear busy.
        if (attacker.Gone() || defender.Gone())
        {
            m_ActionInProgress = false;
            co_return;
        }
        Log.Debug("AI Unit {0} player {1} attacked {2} player {3} for {4}", Engine::Lazy([&] { return unit->Name(); }),
                  unit->PlayerNumber(), Engine::Lazy([&] { return target->Name(); }), target->PlayerNumber(),
                  Engine::Lazy([&] { return result != nullptr ? result->ToString() : std::string(); }));
        // Retaliation can kill the attacker while its object still exists, so being present is not
        // enough: only a living unit reports the end of its turn.
        if (unit->Alive())
            OnFinishPlaying(unit);
        else
            Log.Debug("AI Unit {0} player {1} died after retaliation.", Engine::Lazy([&] { return unit->Name(); }),
                      unit->PlayerNumber());
        m_ActionInProgress = false;
    }

    ZelvanSimpleCasterAiBrain::ZelvanSimpleCasterAiBrain(Power::IPowerCalculatorService* powerCalculator,
                                                         int playerNumber)
        : ZelvanSimpleAiPlayerBrain(powerCalculator, playerNumber)
    {
    }

    Engine::Task<void> ZelvanSimpleCasterAiBrain::PlayAsync(BattleContext& battleContext, Engine::CancellationToken ct)
    {
        PlayScope scope(*this, battleContext);
        IZelvanPlayer* side = nullptr;
        // Finds this brain's own side by player number. It may stay null, in which case the cast
        // is skipped and the unit still plays.
        for (const auto& player : battleContext.Players)
            if (player != nullptr && player->PlayerNumber() == PlayerNumber())
            {
                side = player.get();
                break;
            }
        if (ShouldStop(battleContext, ct))
            co_return;
        // The draw comes first and is made whatever the state of the hero. The comparison is
        // strict, so a chance of 0 does not cast even on a draw of 0. The null checks must stay
        // ahead of AffordableSpells, which needs a real hero.
        if (::Scripts::AI::Brains::DecisionDraws::Value(battleContext) < CastChance && side != nullptr &&
            !side->SpellCastThisTurn() && side->PlayerHero() != nullptr && side->PlayerHero()->Spells() != nullptr &&
            !side->PlayerHero()->Spells()->Empty() && !AffordableSpells(*side->PlayerHero()).empty())
        {
            co_await CastSpellAsync(side, battleContext, ct);
            // Casting is awaited and can outlast the battle or the token, so the state is checked
            // again before a unit is set up.
            if (ShouldStop(battleContext, ct))
                co_return;
        }
        // A spell does not use up the unit's turn: it can still move and attack afterwards. The
        // base method opens a PlayScope of its own inside the one held here.
        co_await ZelvanSimpleAiPlayerBrain::PlayAsync(battleContext, ct);
    }

    Engine::Task<void> ZelvanSimpleCasterAiBrain::CastSpellAsync(IZelvanPlayer* player, BattleContext& battleContext,
                                                                 Engine::CancellationToken ct)
    {
        m_ActionInProgress = true;
        // The affordable list is a temporary, so the chosen spell is held by its own shared
        // pointer, which keeps it alive across the awaits below until SpellCast is told.
        const auto spell = ListExtensions::SelectRandom(AffordableSpells(*player->PlayerHero()),
                                                        ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext));
        Spells::ISpell* cast = spell != nullptr ? SpellAccess::SpellOf(*spell) : nullptr;
        if (cast == nullptr)
            co_return;
        const int castingPlayer = battleContext.CurrentPlayingPlayer->PlayerNumber();
        External_Assets::HexCombat::Scripts::Core::CastAim aim;
        // The spell's type decides the path: one that implements ITargetedSpell needs a unit to
        // aim at, while others are cast with the plain context.
        if (auto* targeted = dynamic_cast<Spells::ITargetedSpell*>(cast))
        {
            UnitList candidates;
            for (const auto& option : targeted->GetAvailableTargets(battleContext, PlayerNumber()))
                if (option.CanBeTragetted)
                    candidates.push_back(option.Target);
            if (candidates.empty())
                co_return;
            IUnit* chosen = IsFriendlySpell(*spell)
                                ? ListExtensions::SelectRandom(
                                      candidates, ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext))
                                : GetMostPowerfull(candidates);
            Spells::SpellTarget target;
            target.Target = chosen;
            // Resistance is read once before the cast and goes to both the spell and the aim, so
            // the two agree. A unit without a defense counts as having none.
            target.Resistance = chosen->Defense() != nullptr ? chosen->Defense()->GetMagicResistance(cast) : 0.0f;
            aim.Unit = target.Target;
            aim.Resistance = target.Resistance;
            const Spells::TargetedSpellContext context(&battleContext, castingPlayer, spell->Stats(),
                                                       battleContext.SpellOrigin(), target);
            // The context is a local of the coroutine, so it stays valid for as long as the cast
            // is awaited.
            co_await cast->CastAsync(context, ct, false);
        }
        else
        {
            const Spells::SpellContext context(&battleContext, castingPlayer, spell->Stats(),
                                               battleContext.SpellOrigin());
            co_await cast->CastAsync(context, ct, false);
        }
        // An untargeted spell passes on the aim as it was constructed, with no unit filled in.
        // This and SpellCast come after the await, so the cast is recorded once it has completed.
        External_Assets::HexCombat::Scripts::Core::TellCastAim(battleContext, aim);
        player->SpellCast(spell.get());
        m_ActionInProgress = false;
    }

    bool ZelvanSimpleCasterAiBrain::IsFriendlySpell(const Spells::DynamicHeroSpell& spell)
    {
        const Spells::ISpell* cast = SpellAccess::SpellOf(spell);
        if (cast == nullptr)
            return false;
        const auto type = SpellAccess::TypeOf(*cast);
        return type == Spells::SpellType::Attack || type == Spells::SpellType::Heal;
    }

    BaseAiPlayerBrain::IUnit* ZelvanSimpleCasterAiBrain::GetMostPowerfull(const UnitList& units) const
    {
        IUnit* best = nullptr;
        float bestScore = 0.0f;
        for (IUnit* unit : units)
        {
            // The score takes the template at level 1 and no stack count, so numbers on the field
            // do not matter: one unit scoring 12 beats a stack of fifty scoring 10 each.
            const float score = m_PowerCalculator->ComputeUnitScore(unit->Template().get(), 1);
            // The null test lets the first unit in even if its score is not above zero, so a
            // non-empty list gives a unit. Ties keep the earlier one, and an empty list gives
            // null.
            if (best == nullptr || score > bestScore)
            {
                best = unit;
                bestScore = score;
            }
        }
        return best;
    }

    NonAttackingAiBrain::NonAttackingAiBrain(Power::IPowerCalculatorService* powerCalculator, int playerNumber)
        : BaseAiPlayerBrain(powerCalculator, playerNumber), Log(LoggingConfiguration::GetLogger<NonAttackingAiBrain>())
    {
    }

    Engine::Task<void> NonAttackingAiBrain::PlayAsync(BattleContext& battleContext, Engine::CancellationToken ct)
    {
        PlayScope scope(*this, battleContext);
        Log.Debug("AI player {0} Brain playing {1}", PlayerNumber(), "NonAttackingAiBrain");
        if (ShouldStop(battleContext, ct))
            co_return;
        IUnit* unit = SetupPlayingUnit(battleContext);
        if (unit == nullptr)
            co_return;
        CellList destinations = GetPotentialMoveDestinations(battleContext, unit, 2);
        // The watch starts before the optional move and is read after it, so both paths share one
        // check: a unit that stayed put or survived its move is reported as finished, and one that
        // vanished is left alone.
        const WatchedUnit mover(unit);
        if (!destinations.empty())
            co_await MoveToDestination(battleContext, unit, std::move(destinations), ct);
        if (!mover.Gone())
            OnFinishPlaying(unit);
    }
} // namespace Scripts::AI::Brains
