/*
 * Yes-or-no questions about the running battle, each answered by an Evaluate call on a
 * BattleContext. Most read the unit or player whose turn it is and compare it with the enemy and
 * destination lists that ActivationCache supplies. The target checks come in pairs: a one-argument
 * form passes a filter, or none, to a two-argument form that holds the loop and stops at the first
 * match. CompositeGridCondition joins other conditions into one. Missing context, such as no
 * current unit, gives false instead of an error.
 */
#include "game/AI/Brains/GridConditions.h"

#include "BattleQueries.h"
#include "game/AI/Brains/ActivationCache.h"

#include "game/AI/Brains/DecisionDraws.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Units/IUnitAttack.h"

namespace Scripts::AI::Brains
{
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using Scripts::Runtime::Rewards::ConditionType;

    CompositeGridCondition::CompositeGridCondition(ConditionType mConditionType,
                                                   std::vector<std::shared_ptr<IGridCondition>> mConditions)
        : m_ConditionType(mConditionType), m_Conditions(std::move(mConditions))
    {
    }

    bool CompositeGridCondition::Evaluate(BattleContext& battleContext)
    {
        // Any type other than And is treated as an "or". With an empty list the loop is skipped
        // and this value is the answer: true for And, false otherwise.
        const bool all = m_ConditionType == ConditionType::And;
        for (const auto& condition : m_Conditions)
        {
            // A null child counts as not holding, so it fails an And at once but is merely passed
            // over in an "or". Children after the deciding one are not evaluated.
            const bool holds = condition != nullptr && condition->Evaluate(battleContext);
            if (all && !holds)
                return false;
            if (!all && holds)
                return true;
        }
        return all;
    }

    EnemyExistsGridCondition::EnemyExistsGridCondition(UnitFilter mUnitFilter) : m_UnitFilter(std::move(mUnitFilter)) {}

    bool EnemyExistsGridCondition::Evaluate(BattleContext& battleContext)
    {
        // An empty filter accepts any enemy, so the condition then asks whether the enemy list has
        // an entry at all.
        for (IUnit* enemy : ActivationCache::Enemies(battleContext))
            if (!m_UnitFilter || m_UnitFilter(enemy))
                return true;
        return false;
    }

    HaveCastableSpell::HaveCastableSpell(std::shared_ptr<ISpellSelector> mSpellSelector)
        : m_SpellSelector(std::move(mSpellSelector))
    {
    }

    bool HaveCastableSpell::Evaluate(BattleContext& battleContext)
    {
        return m_SpellSelector != nullptr && !m_SpellSelector->GetPossibleSpells(battleContext, nullptr).empty();
    }

    MaxTurnGridCondition::MaxTurnGridCondition(int mMaxTurn) : m_MaxTurn(mMaxTurn) {}

    bool MaxTurnGridCondition::Evaluate(BattleContext& battleContext)
    {
        // The limit is inclusive: with a maximum of 3 the condition holds on turn 3 and fails on
        // turn 4.
        return battleContext.Turn != nullptr && battleContext.Turn->Number <= m_MaxTurn;
    }

    ShouldCastCondition::ShouldCastCondition(float mCastChance) : m_CastChance(mCastChance) {}

    bool ShouldCastCondition::Evaluate(BattleContext& battleContext)
    {
        // The draw is requested before the player is looked at, so it happens on each call, even
        // when the player turns out unable to cast. A draw equal to the chance passes: with 0.3, a
        // draw of 0.3 goes on and 0.31 stops.
        if (::Scripts::AI::Brains::DecisionDraws::Value(battleContext) > m_CastChance)
            return false;
        return battleContext.CurrentPlayingPlayer != nullptr && battleContext.CurrentPlayingPlayer->CanCast();
    }

    ShouldWaitCondition::ShouldWaitCondition(float mWaitChance) : m_WaitChance(mWaitChance) {}

    bool ShouldWaitCondition::Evaluate(BattleContext& battleContext)
    {
        const IUnit* unit = battleContext.CurrentPlayingUnit;
        // The turn and the unit must both allow a pass. These checks come before the draw, so no
        // value is requested when waiting is impossible.
        if (battleContext.Turn == nullptr || !battleContext.Turn->CanPass() || unit == nullptr || !unit->CanPass())
            return false;
        return ::Scripts::AI::Brains::DecisionDraws::Value(battleContext) <= m_WaitChance;
    }

    bool UnitHaveTargetNearbyBase::Evaluate(BattleContext& battleContext)
    {
        // The null becomes an empty filter, which the two-argument form reads as "accept any
        // target".
        return Evaluate(battleContext, nullptr);
    }

    bool UnitHaveTargetNearbyBase::Evaluate(BattleContext& battleContext, const UnitFilter& targetFilter)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        if (unit == nullptr)
            return false;
        for (IUnit* enemy : ActivationCache::Enemies(battleContext))
            if (unit->CanAttackTarget(enemy) && (!targetFilter || targetFilter(enemy)))
                return true;
        return false;
    }

    bool UnitHaveRangedTargetNearby::Evaluate(BattleContext& battleContext)
    {
        return Evaluate(battleContext, nullptr);
    }

    bool UnitHaveRangedTargetNearby::Evaluate(BattleContext& battleContext, const UnitFilter& targetFilter)
    {
        // The qualified call runs the base loop directly and so cannot come back into this method.
        // Capturing the filter by reference works because the lambda is used within this call,
        // while the caller's filter is still alive.
        return UnitHaveTargetNearbyBase::Evaluate(
            battleContext, [&targetFilter](IUnit* enemy)
            { return BattleQueries::IsRanged(enemy) && (!targetFilter || targetFilter(enemy)); });
    }

    bool UnitHaveTargetInRangeBase::Evaluate(BattleContext& battleContext)
    {
        return Evaluate(battleContext, nullptr);
    }

    bool UnitHaveTargetInRangeBase::Evaluate(BattleContext& battleContext, const UnitFilter& targetFilter)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        if (unit == nullptr)
            return false;
        // The reachable cells depend on the acting unit and not on the enemy, so one list is
        // fetched before the loop and shared by all the range checks.
        const CellList reachable = ActivationCache::Destinations(battleContext, unit);
        for (IUnit* enemy : ActivationCache::Enemies(battleContext))
            if (IsTargetInRange(battleContext, enemy, reachable) && (!targetFilter || targetFilter(enemy)))
                return true;
        return false;
    }

    bool UnitHaveTargetInRangeBase::IsTargetInRange(BattleContext& battleContext, IUnit* target,
                                                    const CellList& reachableCells)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        // The unit is read from the context again and checked again, so this method does not rely
        // on Evaluate having done it.
        return unit != nullptr && unit->IsUnitReachableForAttack(target, reachableCells, nullptr);
    }

    bool UnitHaveRangedTargetInRange::Evaluate(BattleContext& battleContext)
    {
        // The ranged test goes in as the filter, so it is asked about enemies that have already
        // passed the range check.
        return UnitHaveTargetInRangeBase::Evaluate(battleContext, BattleQueries::IsRanged);
    }

    bool WillMovePutMeInRangeCondition::Evaluate(BattleContext& battleContext)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        if (unit == nullptr)
            return false;
        const CellList destinations = ActivationCache::Destinations(battleContext, unit);
        for (IUnit* enemy : ActivationCache::Enemies(battleContext))
        {
            // Ranged enemies and those without an attack are left out, so a true result is about
            // an enemy that has to come close to strike.
            if (BattleQueries::IsRanged(enemy) || enemy->Attack() == nullptr)
                continue;
            const CellList enemyReach = ActivationCache::Destinations(battleContext, enemy);
            // Each pairing asks whether the enemy, starting from its present front cell, could
            // strike the unit if the unit stood on that destination. One such cell is enough for
            // true, so the result does not mean that every possible move is exposed.
            for (auto* destination : destinations)
                if (enemy->Attack()->IsUnitReachableForAttack(battleContext, enemy, unit, enemy->FrontCell(),
                                                              destination, enemyReach))
                    return true;
        }
        return false;
    }
} // namespace Scripts::AI::Brains
