/*
 * Carries out a unit's standard attack, from the question of whether and where it can strike to
 * the finished hit. The questions combine the unit's points, its range and the occupied cells, and
 * the positions they yield are free cells the unit can reach. A strike or counter-strike fixes its
 * result first and then plays it: player hook, animation up to the hit, effects, the target's
 * defense, effects again, end of the animation. The attack effects form one ordered list shared by
 * the damage modifier and these hooks. That list is emptied on creation and filled from the attack
 * parameters, so setup has to follow creation.
 */
#include "game/Units/BasicAttack.h"

#include "AttackServiceLoading.h"
#include "EffectHooks.h"
#include "UnitVisuals.h"
#include "game/Units/IUnitAnimator.h"
#include "game/Units/UnitStats.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Effects/TargettedEffectPrefab.h"
#include "game/Utils/TaskHelper.h"

#include "engine/text/Culture.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Extensions/StringExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <array>

namespace Scripts::Runtime::Units
{
    namespace
    {
        const CellList& GridCells(BattleContext& battleContext)
        {
            // The function returns a reference, so the empty list for a battle without a grid must
            // outlive the call; a local one would dangle.
            static const CellList none;
            return battleContext.Grid != nullptr ? battleContext.Grid->Cells() : none;
        }

        // Cells are compared with Equals rather than by pointer, and null entries are skipped.
        bool Contains(const CellList& cells, const Cell* cell)
        {
            return std::any_of(cells.begin(), cells.end(),
                               [cell](const Cell* c) { return c != nullptr && c->Equals(cell); });
        }
    } // namespace

    BasicAttack::BasicAttack() : m_Log(Korvel::Framework::Logging::LoggingConfiguration::GetLogger<BasicAttack>()) {}

    // The designer fields; a copy loads its own service and starts without effects.
    BasicAttack::BasicAttack(const BasicAttack& other)
        : DataAssetOf<BasicAttack, UnitAttack>(other), IHaveAttackEffects(other), NoRetaliation(other.NoRetaliation),
          AttackEffectServiceReference(other.AttackEffectServiceReference), m_AttackIcon(other.m_AttackIcon),
          m_Log(other.m_Log)
    {
    }

    BasicAttack::~BasicAttack()
    {
        // Lets go of the loaded service together with this copy. Nothing is released when no load
        // was ever started.
        ReleaseAttackEffectService();
    }

    void BasicAttack::OnCreate()
    {
        // Effects added before this point are dropped, so SetupFromParams has to run after it.
        m_AttackEffects.clear();
        LoadAttackEffectService();
    }

    void BasicAttack::LoadAttackEffectService()
    {
        // Calling this again while an operation exists does nothing, and an empty key loads
        // nothing. The completion reaches this object through a weak pointer, so the object must
        // already be owned by a shared pointer when the load starts.
        LoadAttackService(*this, &BasicAttack::AttackEffectServiceReference, &BasicAttack::AttackEffectService);
    }

    void BasicAttack::ReleaseAttackEffectService()
    {
        ReleaseAttackService(*this, &BasicAttack::AttackEffectServiceReference, &BasicAttack::AttackEffectService);
    }

    void BasicAttack::SetupFromParams(const UnitAttackParams& attackParams)
    {
        // Appends rather than replaces: applying the same parameters twice would list each effect
        // twice, and each would then act twice on a strike.
        m_AttackEffects.insert(m_AttackEffects.end(), attackParams.AttackEffects.begin(),
                               attackParams.AttackEffects.end());
    }

    // --- questions ---

    bool BasicAttack::CanAttack(BattleContext&, IUnit* myself)
    {
        if (myself == nullptr || myself->IsMoving())
            return false;
        // This governs the unit's own attack only. CounterAttack does not ask it, since a counter
        // is paid for with defense points.
        return myself->ActionPoints() != 0 && m_Enabled;
    }

    // Measures from the given cell, which need not be where the unit stands, to each cell the
    // target occupies; one cell within range is enough. The range is the unit's battle value, so
    // buffs count here.
    bool BasicAttack::IsInAttackRange(BattleContext&, IUnit* myself, IUnit* target, Cell* fromCell)
    {
        if (myself == nullptr || target == nullptr || fromCell == nullptr)
            return false;
        const int range = myself->UnitStats().AttackRange;
        const CellList& cells = target->OccupiedCells();
        return std::any_of(cells.begin(), cells.end(),
                           [&](const Cell* cell) { return cell != nullptr && fromCell->GetDistance(cell) <= range; });
    }

    // The greatest distance at which IsInAttackRange can hold for this unit; no value when there
    // is no unit.
    std::optional<int> BasicAttack::AttackDistanceBound(IUnit* myself)
    {
        if (myself == nullptr)
            return std::nullopt;
        return myself->UnitStats().AttackRange;
    }

    bool BasicAttack::CanAttackTargetFrom(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell* fromCell)
    {
        if (!CanAttack(battleContext, myself) || !IsInAttackRange(battleContext, myself, target, fromCell))
            return false;
        // A cell the unit already occupies is accepted even though it may be marked as taken. Both
        // pointers can be used here because the checks above have already rejected a null unit and
        // a null cell.
        return Contains(myself->OccupiedCells(), fromCell) || !fromCell->IsTaken;
    }

    bool BasicAttack::IsUnitReachableForAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                               Cell* attackerCell, Cell* defenderCell, const CellList& reachablePaths)
    {
        if (battleContext.Grid == nullptr || myself == nullptr || target == nullptr || attackerCell == nullptr)
            return false;
        // The footprint is the one the target would have with its front on defenderCell, which may
        // differ from where it stands now.
        const CellList footprint = target->GetCellsToOccupy(GridCells(battleContext), defenderCell);
        // A cheap distance test ahead of the search for positions. With range 1 and 4 movement
        // points the reach is 5, so a target whose nearest cell is 6 away is refused without
        // building any list.
        const int reach = myself->UnitStats().AttackRange + myself->MovementPoints();
        const bool near =
            std::any_of(footprint.begin(), footprint.end(),
                        [&](const Cell* cell) { return cell != nullptr && attackerCell->GetDistance(cell) <= reach; });
        if (!near)
            return false;
        return !GetAttackPositions(battleContext, myself, target, reachablePaths, defenderCell).empty();
    }

    CellList BasicAttack::GetAttackPositions(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                             const CellList& reachablePaths, Cell* targetPositionOverride)
    {
        if (myself == nullptr)
            return {};
        // The template's range: battle buffs do not change where the unit may stand.
        const auto unitTemplate = myself->Template();
        // Without a template the range is 0.
        const int range = unitTemplate != nullptr ? unitTemplate->CurrentStats().AttackRange : 0;
        return AttackPositions(battleContext, myself, target, reachablePaths, targetPositionOverride, range);
    }

    // Collects free cells around each cell of the target's footprint, keeps those found in
    // reachablePaths, and finally adds the attacker's own front cell if it can strike from where
    // it is. The result follows the order of the candidates, not that of the paths.
    CellList BasicAttack::AttackPositions(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                          const CellList& reachablePaths, Cell* targetPositionOverride, int range)
    {
        if (myself == nullptr || target == nullptr)
            return {};
        const CellList& grid = GridCells(battleContext);
        // The override lets a caller ask about a target as if its front stood on another cell.
        Cell* anchor = targetPositionOverride != nullptr ? targetPositionOverride : target->FrontCell();
        CellList candidates;
        for (Cell* footprintCell : target->GetCellsToOccupy(grid, anchor))
        {
            if (footprintCell == nullptr)
                continue;
            // Neighbourhoods of adjacent footprint cells overlap, so a cell already collected is
            // skipped.
            for (Cell* cell : footprintCell->GetNeighbours(grid, range))
                if (cell != nullptr && !cell->IsTaken && !Contains(candidates, cell))
                    candidates.push_back(cell);
        }
        CellList positions;
        for (Cell* cell : candidates)
            if (Contains(reachablePaths, cell))
                positions.push_back(cell);
        // Staying put is a choice of its own: it needs neither a free cell nor an entry in
        // reachablePaths, and it comes last in the list.
        if (myself->CanAttackTarget(target))
            positions.push_back(myself->FrontCell());
        return positions;
    }

    // Starts at 1 and passes the value through each effect in list order, then through each of the
    // target's resistances to this damage type. Each step receives the previous result: if an
    // effect makes 1 into 1.5 and a resistance halves it, the outcome is 0.75. The preview flag
    // goes to every step, so it can tell a forecast from a real strike.
    float BasicAttack::GetDamageModifier(BattleContext& battleContext, IUnit* myself, IUnit* target, bool preview)
    {
        float modifier = 1.0f;
        for (const auto& effect : m_AttackEffects)
            if (effect != nullptr)
                modifier = effect->AdjustDamageModificator(battleContext, myself, target, modifier, preview);
        IUnitDefense* defense = target != nullptr ? target->Defense() : nullptr;
        if (defense == nullptr)
            return modifier;
        const auto* covering = defense->GetDamageResistance(DamageType());
        if (covering == nullptr)
            return modifier;
        // A copy: the defense may hand out the same list again while a resistance runs.
        const std::vector<std::shared_ptr<IDamageResistance>> resistances = *covering;
        for (const auto& resistance : resistances)
            if (resistance != nullptr)
                modifier = resistance->AdjustDamageModificator(modifier, target, preview);
        return modifier;
    }

    // Rolls the damage without applying it. The draws are offered the battle's own random source,
    // and BattleCalculations must be set beforehand.
    AttackResultPtr BasicAttack::GetAttackResult(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                 bool noCritical)
    {
        const float modifier = GetDamageModifier(battleContext, myself, target, false);
        AttackResultPtr result = BattleCalculations->CalculateAttack(myself, target, battleContext.CurrentPlayingPlayer,
                                                                     modifier, noCritical, battleContext.Random.get());
        // Later steps write to and read from the result without checking it, so an empty one
        // replaces a null.
        if (result == nullptr)
            result = std::make_shared<AttackResult>();
        result->CannotRetaliate = NoRetaliation;
        return result;
    }

    AttackPreview BasicAttack::GetAttackPreview(BattleContext& battleContext, IUnit* myself, IUnit* target)
    {
        const float modifier = GetDamageModifier(battleContext, myself, target, true);
        // Unlike GetAttackResult, this does not hand over the battle's random source.
        AttackPreview preview =
            BattleCalculations->CalculateAttackPreview(myself, target, battleContext.CurrentPlayingPlayer, modifier);
        preview.AttackIcon = m_AttackIcon ? m_AttackIcon->Sprite() : nullptr;
        return preview;
    }

    void BasicAttack::Target(BattleContext& battleContext, IUnit* myself, IUnit* target)
    {
        if (target != nullptr)
            target->TargetUnit(GetAttackPreview(battleContext, myself, target));
    }

    // --- the strike ---

    Engine::Task<AttackResultPtr> BasicAttack::Attack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                      Engine::CancellationToken ct)
    {
        const CellList cells = myself != nullptr ? myself->OccupiedCells() : CellList{};
        const bool possible =
            std::any_of(cells.begin(), cells.end(),
                        [&](Cell* cell) { return CanAttackTargetFrom(battleContext, myself, target, cell); });
        // A refused attack returns a default result rather than null, and no action point is
        // spent.
        if (!possible)
            co_return std::make_shared<AttackResult>();
        // The order matters: the unit is told first, then the point is spent, then the damage is
        // rolled. Changes made by the notification or by the new point count are therefore already
        // in place for the roll. The result is fixed before the animation starts.
        myself->OnUnitAttacking(target);
        myself->SetActionPoints(myself->ActionPoints() - 1);
        AttackResultPtr result = GetAttackResult(battleContext, myself, target, false);
        co_await AttackAsync(battleContext, myself, target, result, ct);
        co_return result;
    }

    // Strikes back without a critical hit and pays with a defense point instead of an action
    // point. Null means cancelled or no unit; an out-of-range counter returns a default result
    // marked as a counter and costs nothing.
    Engine::Task<AttackResultPtr> BasicAttack::CounterAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                             Engine::CancellationToken ct)
    {
        if (ct.IsCancellationRequested() || myself == nullptr)
            co_return nullptr;
        const CellList cells = myself->OccupiedCells();
        const bool inRange =
            std::any_of(cells.begin(), cells.end(),
                        [&](Cell* cell) { return IsInAttackRange(battleContext, myself, target, cell); });
        if (!inRange)
        {
            auto outOfRange = std::make_shared<AttackResult>();
            outOfRange->IsCounter = true;
            co_return outOfRange;
        }
        if (ct.IsCancellationRequested())
            co_return nullptr;
        myself->OnUnitAttacking(target);
        AttackResultPtr result = GetAttackResult(battleContext, myself, target, true);
        // Spent after the roll, so the damage is worked out with the defense points the unit had
        // before countering.
        myself->SetDefensePoints(myself->DefensePoints() - 1);
        result->IsCounter = true;
        co_await AttackAsync(battleContext, myself, target, result, ct);
        co_return result;
    }

    // The target defends only after the animation has reached its hit moment and the effects have
    // had their turn, so an effect can still change the shared result before Defend receives it.
    // The battle context is held by reference and the units by pointer, so they must outlive the
    // whole strike.
    Engine::Task<void> BasicAttack::AttackAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                AttackResultPtr result, Engine::CancellationToken ct)
    {
        co_await BeforeAttack(battleContext, myself, target, result);
        Engine::Sequence sequence = co_await AnimateAttack(myself, target, result);
        co_await BeforeAttackHit(battleContext, myself, target, result, ct);
        co_await target->Defend(myself, result, ct);
        co_await AfterAttackHit(battleContext, myself, target, result, ct);
        // AnimateAttack returns at the hit moment, with the animation possibly still running; the
        // rest is waited out here. A sequence that is invalid, inactive or complete is skipped,
        // which includes the default one given when there is no animator.
        if (sequence.IsValid() && sequence.IsActive() && !sequence.IsComplete())
            co_await sequence.Completion();
        // A cancelled strike ends without the attack-finished notification.
        if (!ct.IsCancellationRequested())
            AttackComplete(myself, target);
    }

    Engine::Task<void> BasicAttack::BeforeAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                 AttackResultPtr result)
    {
        // The names are wrapped in Engine::Lazy, so they are built only if the debug line is
        // written.
        m_Log.Debug("{} attacking {}", Engine::Lazy([myself] { return myself->Identification(); }),
                    Engine::Lazy([target] { return target->Identification(); }));
        if (battleContext.CurrentPlayingPlayer != nullptr)
            co_await battleContext.CurrentPlayingPlayer->OnUnitAttackAsync(battleContext, myself, target, result);
    }

    Engine::Task<void> BasicAttack::BeforeAttackHit(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                    AttackResultPtr result, Engine::CancellationToken ct)
    {
        // Effects run one after another in list order. The lambda captures by reference, which
        // holds because this coroutine's frame stays alive while it awaits them.
        co_await EffectHooks::InOrder(
            m_AttackEffects, [&](IUnitAttackEffect& effect)
            { return effect.BeforeAttackHit(battleContext, myself, target, result, this, ct); });
    }

    Engine::Task<void> BasicAttack::AfterAttackHit(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                   AttackResultPtr result, Engine::CancellationToken ct)
    {
        // Worked out only when the debug line is written: every hit passes here.
        m_Log.Debug("{}", Engine::Lazy(
                              [&]
                              {
                                  const auto& culture = Engine::Text::Culture::Current();
                                  const std::array<std::string, 6> values{myself->Identification(),
                                                                          target->Identification(),
                                                                          culture.Format(result->Damage),
                                                                          culture.Format(result->StackDead),
                                                                          culture.Format(result->TargetKilled),
                                                                          culture.Format(!myself->Alive())};
                                  return Korvel::Framework::Core::Extensions::StringExtensions::Format(
                                      "{0} attacked {1} for {2} stackDead {3}, target killed {4}, counter killed me "
                                      "{5}",
                                      values);
                              }));
        // The attacker may have died while the target was defending; its effects then do not run.
        // AttackAsync still goes on to finish the strike.
        if (!myself->Alive())
            co_return;
        co_await EffectHooks::InOrder(m_AttackEffects,
                                      [&](IUnitAttackEffect& effect) {
                                          return effect.AfterAttackHit(battleContext, myself, target, result, this, ct);
                                      });
    }

    void BasicAttack::AttackComplete(IUnit* myself, IUnit* target)
    {
        myself->OnUnitAttackFinished(target);
    }

    Engine::Task<void> BasicAttack::OnUnitStartToPlay(BattleContext& battleContext, IUnit* myself,
                                                      Engine::CancellationToken ct)
    {
        co_await EffectHooks::InOrder(m_AttackEffects, [&](IUnitAttackEffect& effect)
                                      { return effect.StartToPlay(battleContext, myself, ct); });
    }

    // --- animation ---

    bool BasicAttack::ShouldFlipToAttack(IUnit* myself, IUnit* target)
    {
        // The unit turns only when it is not already facing the target's front cell.
        return !myself->IsLookingAt(target->FrontCell());
    }

    AttackAnimationTime BasicAttack::AttackAnimation(IUnit* myself, IUnit* target)
    {
        const bool flip = ShouldFlipToAttack(myself, target);
        const Engine::Vector3 offset = UnitVisuals::Position(target) - UnitVisuals::Position(myself);
        // Units at practically the same position get a zero direction, since a zero-length offset
        // has no direction to normalise. Otherwise an offset of (3, 4, 0) becomes (0.6, 0.8, 0).
        const Engine::Vector3 direction = offset.Magnitude() <= 0.00001f ? Engine::Vector3{} : offset.Normalized();
        IUnitAnimator* animator = UnitVisuals::Animator(myself);
        if (animator == nullptr)
            return {};
        return animator->AnimateAttack(target, direction, flip);
    }

    // Finishes at the moment of the hit, not at the end of the animation, and returns the sequence
    // so that the caller can wait for the remainder.
    Engine::Task<Engine::Sequence> BasicAttack::AnimateAttack(IUnit* myself, IUnit* target, AttackResultPtr)
    {
        const AttackAnimationTime time = AttackAnimation(myself, target);
        // The hit moment is not cancellable.
        co_await Utils::TaskHelper::DelayScaled(time.HitTime);
        // The effect uses the flip the animator reports, not the one that was requested.
        CreateAttackEffect(myself, target, time.Flipped);
        co_return time.AnimationSequence;
    }

    // Shows the hit effect on the target, chosen by the attacker's template. Each missing piece
    // simply means no effect, without holding up the strike.
    void BasicAttack::CreateAttackEffect(IUnit* myself, IUnit* target, bool flipped)
    {
        // A service still loading (or failed) shows no hit effect; the strike goes on.
        const auto unitTemplate = myself->Template();
        if (AttackEffectService == nullptr || unitTemplate == nullptr)
            return;
        Effects::UnitEffectPrefab* prefab = AttackEffectService->GetPrefab(*unitTemplate);
        Effects::UnitEffectsPool* pool = Effects::UnitEffectsPool::Instance();
        if (prefab == nullptr || pool == nullptr)
            return;
        Effects::UnitEffectPrefab* effect = pool->GetEffect(prefab, target->UnitGraphicRoot());
        if (effect == nullptr)
            return;
        // Only effects that implement the targeted interface receive both transforms; for the
        // others the cast gives null and this step is skipped.
        if (auto* targeted = dynamic_cast<Effects::ITargetedEffect*>(effect))
            targeted->Trigger(UnitVisuals::UnitTransform(myself), UnitVisuals::UnitTransform(target));
        effect->SetFlipped(flipped);
    }
} // namespace Scripts::Runtime::Units
