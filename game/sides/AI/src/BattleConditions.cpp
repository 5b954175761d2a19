/*
 * Answers yes-or-no questions about the battle for the behaviour tree. OnInit takes the battle
 * context pointer from the blackboard, and the OnCheck methods dereference it without a check, so
 * OnInit must have run first. The checks that look through enemies take them from ActivationCache,
 * while the range and nearby checks hand the context to a condition from Brains. Type lists reach
 * those conditions as a filter built by TypeFilter.
 */
#include "game/AI/NodeTree/BattleConditions.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/ActivationCache.h"
#include "game/AI/NodeTree/BlackboardConstants.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IUnit.h"
#include "game/Units/UnitType.h"

#include <algorithm>

namespace Scripts::AI::NodeTree
{
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // A null unit or a unit without a type counts as no match, so callers can pass
        // CurrentPlayingUnit without checking it.
        bool IsOfType(const IUnit* unit, const std::string& type)
        {
            return unit != nullptr && unit->UnitType() != nullptr && unit->UnitType()->ID() == type;
        }

        // Accepts an enemy of one of the types; nothing without a list.
        Brains::UnitFilter TypeFilter(const UnitTypeIds* types)
        {
            // The lambda captures the pointer and not the list, so the list must outlive the
            // filter. The callers here build the filter inside the Evaluate call, while the
            // parameter or blackboard still holds the list.
            return [types](IUnit* enemy)
            {
                return types != nullptr &&
                       std::any_of(types->begin(), types->end(),
                                   [enemy](const std::string& type) { return IsOfType(enemy, type); });
            };
        }

        // The list the parameter holds, or none (a bound variable that is not there).
        const UnitTypeIds* ListOf(const Engine::Bt::Parameter<UnitTypeIds>& types,
                                  const Engine::Bt::Blackboard& blackboard)
        {
            return types.IsBound() ? blackboard.Find<UnitTypeIds>(types.BoundName()) : &types.InlineValue();
        }
    } // namespace

    std::optional<std::string> BattleConditionBaseTask::OnInit()
    {
        // The pointer is borrowed from the blackboard and kept for later checks.
        m_BattleContext = GetBlackboard().GetValue<BattleContext*>(BlackboardConstants::BattleContext);
        return std::nullopt;
    }

    bool HaveEnemyTypeCondition::OnCheck()
    {
        // Read once before the loop, so all enemies are compared with the same type.
        const std::string type = Read(Type);
        for (IUnit* enemy : Brains::ActivationCache::Enemies(*m_BattleContext))
            if (IsOfType(enemy, type))
                return true;
        return false;
    }

    bool IsUnitTypeCondition::OnCheck()
    {
        return IsOfType(m_BattleContext->CurrentPlayingUnit, Read(Type));
    }

    bool UnitHaveTargetInRangeCondition::OnCheck()
    {
        // An unset condition makes the check false and is not treated as an error.
        const auto condition = Read(Condition);
        return condition != nullptr && condition->Evaluate(*m_BattleContext);
    }

    bool UnitHaveTargetTypeInRangeCondition::OnCheck()
    {
        return m_Condition.Evaluate(*m_BattleContext, TypeFilter(ListOf(Types, GetBlackboard())));
    }

    UnitHaveTargetNearbyCondition::UnitHaveTargetNearbyCondition(
        Engine::Bt::Parameter<std::shared_ptr<Brains::UnitHaveTargetNearbyBase>> condition)
        : Condition(std::move(condition)), m_Log(LoggingConfiguration::GetLogger<UnitHaveTargetNearbyCondition>())
    {
    }

    bool UnitHaveTargetNearbyCondition::OnCheck()
    {
        // The result goes into a local first so that the logged value and the returned one are the
        // same evaluation.
        const auto condition = Read(Condition);
        const bool result = condition != nullptr && condition->Evaluate(*m_BattleContext);
        m_Log.Debug("Have target nearby {0}", result);
        return result;
    }

    bool UnitHaveTargetTypeNearbyCondition::OnCheck()
    {
        return m_Condition.Evaluate(*m_BattleContext, TypeFilter(ListOf(Types, GetBlackboard())));
    }

    bool CanAttackCondition::OnCheck()
    {
        return m_BattleContext->CurrentPlayingUnit != nullptr && m_BattleContext->CurrentPlayingUnit->CanAttack();
    }

    bool CanMoveCondition::OnCheck()
    {
        return m_BattleContext->CurrentPlayingUnit != nullptr && m_BattleContext->CurrentPlayingUnit->CanMove();
    }

    bool IsEnemyInDistance::OnCheck()
    {
        // Distance runs from the unit's front cell to each cell an enemy occupies, and the first
        // one close enough settles it. With a distance of 2, an enemy on cells 3 and 2 steps away
        // counts because of the second cell. A unit that is not on a cell gives false.
        const IUnit* unit = m_BattleContext->CurrentPlayingUnit;
        if (unit == nullptr || unit->FrontCell() == nullptr)
            return false;
        const int distance = Read(Distance);
        for (IUnit* enemy : Brains::ActivationCache::Enemies(*m_BattleContext))
            for (const auto* cell : enemy->OccupiedCells())
                if (cell->GetDistance(unit->FrontCell()) <= distance)
                    return true;
        return false;
    }

    bool TurnLessThanCondition::OnCheck()
    {
        // The limit itself passes: with m_Number at 3, turn 3 is true and turn 4 is false. Without
        // a current turn the answer is false.
        return m_BattleContext->Turn != nullptr && m_BattleContext->Turn->Number <= Read(m_Number);
    }

    bool WillBecomeTargetAfterMove::OnCheck()
    {
        // The same question the scripted brains' grid condition answers.
        return Brains::WillMovePutMeInRangeCondition().Evaluate(*m_BattleContext);
    }
} // namespace Scripts::AI::NodeTree
