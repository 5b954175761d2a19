/*
 * Decides which enemy a unit should go for. As with spells, GetTargets lists candidates and
 * SelectTarget picks one of them, at random or by distance. The narrower selectors differ in how
 * they build the list, for instance by unit type or by enemies standing next to the side's own
 * ranged units, and delegate the pick to another selector they hold. Random choices draw on the
 * battle's decision stream, so the number and order of draws affect later decisions.
 */
#include "game/AI/Brains/TargetUnitSelectors.h"

#include "BattleQueries.h"
#include "game/AI/Brains/ActivationCache.h"

#include "engine/core/Random.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Extensions/ListExtensions.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/AI/Brains/GridConditions.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IZelvanPlayer.h"

#include <limits>
#include <stdexcept>

namespace Scripts::AI::Brains
{
    namespace ListExtensions = Korvel::Framework::Core::Extensions::ListExtensions;

    // Throws so that a selector which fails to override this step is noticed at its first use
    // instead of silently finding no targets.
    UnitList TargetUnitSelectorBase::GetTargets(BattleContext&)
    {
        throw std::logic_error("TargetUnitSelectorBase::GetTargets is not implemented; use a concrete selector.");
    }

    IUnit* TargetUnitSelectorBase::SelectTarget(const UnitList&, BattleContext&)
    {
        throw std::logic_error("TargetUnitSelectorBase::SelectTarget is not implemented; use a concrete selector.");
    }

    UnitList RandomEnemyTargetUnitSelector::GetTargets(BattleContext& battleContext)
    {
        return ActivationCache::Enemies(battleContext);
    }

    IUnit* RandomEnemyTargetUnitSelector::SelectTarget(const UnitList& targets, BattleContext& battleContext)
    {
        // Returning before the draw leaves the side's stream untouched when there is nothing to
        // choose, and avoids indexing into an empty list.
        if (targets.empty())
            return nullptr;
        // A generator of its own for the call, seeded from the side's stream so a seeded
        // battle replays.
        Engine::RandomGenerator generator(static_cast<uint64_t>(::Scripts::AI::Brains::DecisionDraws::Range(
            battleContext, nullptr, 0, std::numeric_limits<int32_t>::max())));
        // The bound is the size itself, so the index stays valid because Range leaves its upper
        // bound out.
        return targets[static_cast<size_t>(generator.Range(0, static_cast<int32_t>(targets.size())))];
    }

    UnitList RandomRangedEnemyTargetSelector::GetTargets(BattleContext& battleContext)
    {
        return BattleQueries::EnemiesWhere(battleContext, BattleQueries::IsRanged);
    }

    IUnit* ClosestEnemyTargetSelector::SelectTarget(const UnitList& targets, BattleContext& battleContext)
    {
        if (targets.empty())
            return nullptr;
        // Without a playing unit or its front cell no distance can be measured. All targets then
        // share the maximum distance and the pick is random among all of them.
        const auto* from =
            battleContext.CurrentPlayingUnit != nullptr ? battleContext.CurrentPlayingUnit->FrontCell() : nullptr;
        int nearest = std::numeric_limits<int>::max();
        UnitList closest;
        for (IUnit* target : targets)
        {
            // A target without a front cell gets the largest distance, so it is considered just
            // when no target has a smaller one.
            const int distance = from != nullptr && target->FrontCell() != nullptr
                                     ? target->FrontCell()->GetDistance(from)
                                     : std::numeric_limits<int>::max();
            // A closer target discards those gathered so far, and the equality test below then
            // adds it, so the order of the two tests matters. Distances 4, 2, 2 leave the two
            // targets at 2 in the list.
            if (distance < nearest)
            {
                nearest = distance;
                closest.clear();
            }
            if (distance == nearest)
                closest.push_back(target);
        }
        // Equally close enemies are settled by a random draw, not by their order in the list.
        return ListExtensions::SelectRandom(closest, ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext));
    }

    BlockingMyRangedUnitSelector::BlockingMyRangedUnitSelector()
        : m_TargetSelector(std::make_unique<ClosestEnemyTargetSelector>())
    {
    }

    UnitList BlockingMyRangedUnitSelector::GetTargets(BattleContext& battleContext)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        if (unit == nullptr || battleContext.Units == nullptr)
            return {};
        // Fetched once here, as the predicate below needs the same cells for each enemy it tests.
        const CellList reachable = ActivationCache::Destinations(battleContext, unit);
        const int side = battleContext.CurrentPlayingPlayer != nullptr
                             ? battleContext.CurrentPlayingPlayer->PlayerNumber()
                             : unit->PlayerNumber();
        // The playing unit is not excluded, so if it is ranged itself, an enemy beside it counts
        // as blocking too. With no ranged units on this side the list stays empty and no enemy
        // qualifies.
        UnitList ranged;
        for (IUnit* own : *battleContext.Units)
            if (BattleQueries::IsRanged(own) && own->PlayerNumber() == side)
                ranged.push_back(own);
        return BattleQueries::EnemiesWhere(battleContext,
                                           [&](IUnit* enemy)
                                           {
                                               // Both conditions must hold: the enemy can be
                                               // attacked from the reachable cells, and it stands
                                               // next to one of the ranged units. The lambda uses
                                               // local variables by reference, so it must not
                                               // outlive this call.
                                               return UnitHaveTargetInRangeBase::IsTargetInRange(battleContext, enemy,
                                                                                                 reachable) &&
                                                      IsBlockingMyRanged(enemy, ranged);
                                           });
    }

    IUnit* BlockingMyRangedUnitSelector::SelectTarget(const UnitList& targets, BattleContext& battleContext)
    {
        return m_TargetSelector->SelectTarget(targets, battleContext);
    }

    bool BlockingMyRangedUnitSelector::IsBlockingMyRanged(const IUnit* enemy, const UnitList& rangedUnits)
    {
        if (enemy == nullptr)
            return false;
        // A unit may occupy several cells, so all pairs are compared and one pair at distance 1 or
        // less is enough. Comparing front cells alone would miss a large unit that touches with
        // another of its cells.
        for (const IUnit* ranged : rangedUnits)
            for (const auto* ours : ranged->OccupiedCells())
                for (const auto* theirs : enemy->OccupiedCells())
                    if (ours != nullptr && theirs != nullptr && ours->GetDistance(theirs) <= 1)
                        return true;
        return false;
    }

    TargetEnemyUnitTypeSelector::TargetEnemyUnitTypeSelector()
        : TargetEnemyUnitTypeSelector(std::make_shared<RandomEnemyTargetUnitSelector>())
    {
    }

    // The selector is held through a shared pointer, so several owners can use the same one. A
    // null is accepted, and SelectTarget then returns no target.
    TargetEnemyUnitTypeSelector::TargetEnemyUnitTypeSelector(std::shared_ptr<ITargetUnitSelector> mDafaultSelector)
        : m_DafaultSelector(std::move(mDafaultSelector))
    {
    }

    UnitList TargetEnemyUnitTypeSelector::GetTargets(BattleContext& battleContext)
    {
        return BattleQueries::EnemiesWhere(battleContext,
                                           [this](IUnit* enemy)
                                           {
                                               // Types are compared by value, not by address, so a
                                               // separate but equal type object matches. An empty
                                               // Types list matches no enemy, and neither does an
                                               // enemy without a type.
                                               const auto* kind = enemy->UnitType();
                                               for (const auto& type : Types)
                                                   if (kind != nullptr && type != nullptr && *kind == *type)
                                                       return true;
                                               return false;
                                           });
    }

    IUnit* TargetEnemyUnitTypeSelector::SelectTarget(const UnitList& targets, BattleContext& battleContext)
    {
        // The empty case is handled here, so the delegate is not asked to choose from nothing,
        // whatever selector was supplied.
        if (targets.empty() || m_DafaultSelector == nullptr)
            return nullptr;
        return m_DafaultSelector->SelectTarget(targets, battleContext);
    }
} // namespace Scripts::AI::Brains
