#pragma once

#include "engine/bt/Tasks.h"
#include "engine/log/Logger.h"
#include "game/AI/Brains/GridConditions.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::AI::NodeTree
{
    // Unit types are named by id.
    using UnitTypeIds = std::vector<std::string>;

    // The base of the game's graph conditions: the battle from the blackboard.
    class BattleConditionBaseTask : public Engine::Bt::ConditionTask
    {
    public:
        using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;
        std::optional<std::string> OnInit() override;

    protected:
        BattleContext* m_BattleContext = nullptr;
    };

    class HaveEnemyTypeCondition final : public BattleConditionBaseTask
    {
    public:
        explicit HaveEnemyTypeCondition(Engine::Bt::Parameter<std::string> type) : Type(std::move(type)) {}
        bool OnCheck() override;

    private:
        Engine::Bt::Parameter<std::string> Type;
    };

    class IsUnitTypeCondition final : public BattleConditionBaseTask
    {
    public:
        explicit IsUnitTypeCondition(Engine::Bt::Parameter<std::string> type) : Type(std::move(type)) {}
        bool OnCheck() override;

    private:
        Engine::Bt::Parameter<std::string> Type;
    };

    class UnitHaveTargetInRangeCondition final : public BattleConditionBaseTask
    {
    public:
        explicit UnitHaveTargetInRangeCondition(
            Engine::Bt::Parameter<std::shared_ptr<Brains::UnitHaveTargetInRangeBase>> condition)
            : Condition(std::move(condition))
        {
        }
        bool OnCheck() override;

    private:
        Engine::Bt::Parameter<std::shared_ptr<Brains::UnitHaveTargetInRangeBase>> Condition;
    };

    // An enemy of one of the types within reach for an attack; none when there is no list.
    class UnitHaveTargetTypeInRangeCondition final : public BattleConditionBaseTask
    {
    public:
        explicit UnitHaveTargetTypeInRangeCondition(Engine::Bt::Parameter<UnitTypeIds> types) : Types(std::move(types))
        {
        }
        bool OnCheck() override;

    private:
        Engine::Bt::Parameter<UnitTypeIds> Types;
        Brains::UnitHaveTargetInRangeBase m_Condition;
    };

    class UnitHaveTargetNearbyCondition final : public BattleConditionBaseTask
    {
    public:
        explicit UnitHaveTargetNearbyCondition(
            Engine::Bt::Parameter<std::shared_ptr<Brains::UnitHaveTargetNearbyBase>> condition);
        bool OnCheck() override;

    private:
        Engine::Bt::Parameter<std::shared_ptr<Brains::UnitHaveTargetNearbyBase>> Condition;
        Engine::Logger m_Log;
    };

    class UnitHaveTargetTypeNearbyCondition final : public BattleConditionBaseTask
    {
    public:
        explicit UnitHaveTargetTypeNearbyCondition(Engine::Bt::Parameter<UnitTypeIds> types) : Types(std::move(types))
        {
        }
        bool OnCheck() override;

    private:
        Engine::Bt::Parameter<UnitTypeIds> Types;
        Brains::UnitHaveTargetNearbyBase m_Condition;
    };

    class CanAttackCondition final : public BattleConditionBaseTask
    {
    public:
        bool OnCheck() override;
    };

    class CanMoveCondition final : public BattleConditionBaseTask
    {
    public:
        bool OnCheck() override;
    };

    // Some cell of some enemy (every cell a large one occupies) within Distance of the
    // unit's front cell.
    class IsEnemyInDistance final : public BattleConditionBaseTask
    {
    public:
        explicit IsEnemyInDistance(Engine::Bt::Parameter<int> distance) : Distance(std::move(distance)) {}
        bool OnCheck() override;

    private:
        Engine::Bt::Parameter<int> Distance;
    };

    // The turn number is at most m_Number (the name says "less than"; equal counts too).
    class TurnLessThanCondition final : public BattleConditionBaseTask
    {
    public:
        explicit TurnLessThanCondition(Engine::Bt::Parameter<int> number) : m_Number(std::move(number)) {}
        bool OnCheck() override;

    private:
        Engine::Bt::Parameter<int> m_Number;
    };

    // Moving could put the unit where a melee enemy could attack it.
    class WillBecomeTargetAfterMove final : public BattleConditionBaseTask
    {
    public:
        bool OnCheck() override;
    };
} // namespace Scripts::AI::NodeTree
