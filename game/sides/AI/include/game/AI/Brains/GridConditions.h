#pragma once

#include "game/AI/Brains/IGridCondition.h"
#include "game/AI/Brains/ISpellSelector.h"
#include "game/AI/Brains/ISpellTargetSelector.h"
#include "game/Rewards/ConditionType.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::AI::Brains
{
    using CellList = std::vector<External_Assets::HexCombat::Scripts::Core::Grid::Cell*>;

    // Every condition (And) or one of them (Or), in order, stopping at the first that decides;
    // the conditions after it, and their random draws, are skipped.
    class CompositeGridCondition : public IGridCondition
    {
    public:
        CompositeGridCondition(Scripts::Runtime::Rewards::ConditionType mConditionType,
                               std::vector<std::shared_ptr<IGridCondition>> mConditions);
        bool Evaluate(BattleContext& battleContext) override;

    private:
        Scripts::Runtime::Rewards::ConditionType m_ConditionType;
        std::vector<std::shared_ptr<IGridCondition>> m_Conditions;
    };

    // Some enemy passes the filter (an empty one passes every enemy).
    class EnemyExistsGridCondition : public IGridCondition
    {
    public:
        explicit EnemyExistsGridCondition(UnitFilter mUnitFilter);
        bool Evaluate(BattleContext& battleContext) override;

    private:
        UnitFilter m_UnitFilter;
    };

    // The spell selector offers at least one spell.
    class HaveCastableSpell : public IGridCondition
    {
    public:
        explicit HaveCastableSpell(std::shared_ptr<ISpellSelector> mSpellSelector);
        bool Evaluate(BattleContext& battleContext) override;

    private:
        std::shared_ptr<ISpellSelector> m_SpellSelector;
    };

    // The turn's number is at most the maximum.
    class MaxTurnGridCondition : public IGridCondition
    {
    public:
        explicit MaxTurnGridCondition(int mMaxTurn);
        bool Evaluate(BattleContext& battleContext) override;

    private:
        int m_MaxTurn;
    };

    // A random value at most the chance (drawn on every evaluation), and the side may cast.
    class ShouldCastCondition : public IGridCondition
    {
    public:
        explicit ShouldCastCondition(float mCastChance);
        bool Evaluate(BattleContext& battleContext) override;

    private:
        float m_CastChance;
    };

    // The turn and the unit allow passing; only then a random value, at most the chance.
    class ShouldWaitCondition : public IGridCondition
    {
    public:
        explicit ShouldWaitCondition(float mWaitChance);
        bool Evaluate(BattleContext& battleContext) override;

    private:
        float m_WaitChance;
    };

    // Some enemy the unit can attack from where it stands.
    class UnitHaveTargetNearbyBase
    {
    public:
        virtual ~UnitHaveTargetNearbyBase() = default;
        virtual bool Evaluate(BattleContext& battleContext);
        virtual bool Evaluate(BattleContext& battleContext, const UnitFilter& targetFilter);
    };

    class UnitHaveNearbyTargets : public UnitHaveTargetNearbyBase, public IGridCondition
    {
    public:
        bool Evaluate(BattleContext& battleContext) override
        {
            return UnitHaveTargetNearbyBase::Evaluate(battleContext);
        }
        using UnitHaveTargetNearbyBase::Evaluate;
    };

    class UnitHaveRangedTargetNearby : public UnitHaveTargetNearbyBase, public IGridCondition
    {
    public:
        bool Evaluate(BattleContext& battleContext) override;
        bool Evaluate(BattleContext& battleContext, const UnitFilter& targetFilter) override;
    };

    // Some enemy the unit could attack after moving within its reach.
    class UnitHaveTargetInRangeBase : public IGridCondition
    {
    public:
        bool Evaluate(BattleContext& battleContext) override;
        bool Evaluate(BattleContext& battleContext, const UnitFilter& targetFilter);

        static bool IsTargetInRange(BattleContext& battleContext,
                                    External_Assets::HexCombat::Scripts::Core::IUnit* target,
                                    const CellList& reachableCells);
    };

    class UnitHaveTargetInRange : public UnitHaveTargetInRangeBase
    {
    };

    class UnitHaveRangedTargetInRange : public UnitHaveTargetInRangeBase
    {
    public:
        bool Evaluate(BattleContext& battleContext) override;
        using UnitHaveTargetInRangeBase::Evaluate;
    };

    // Some melee enemy could attack the unit at one of the cells it can move to.
    class WillMovePutMeInRangeCondition : public IGridCondition
    {
    public:
        bool Evaluate(BattleContext& battleContext) override;
    };
} // namespace Scripts::AI::Brains
