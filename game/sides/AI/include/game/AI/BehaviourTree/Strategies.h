#pragma once

#include "game/AI/BehaviourTree/Nodes.h"
#include "game/Spells/SpellType.h"

#include <memory>
#include <vector>

namespace Scripts::AI::Brains
{
    class ICellSelector;
    class ISpellSelector;
    class ISpellTargetSelector;
    class MostDamagedPowerUnitSelector;
} // namespace Scripts::AI::Brains

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::AI::BehaviourTree
{
    using RandomPtr = std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom>;

    // Builds a typical tree.
    class IBehaviourStrategy
    {
    public:
        virtual ~IBehaviourStrategy() = default;
        virtual NodePtr BuildTree() = 0;
    };

    using StrategyPtr = std::shared_ptr<IBehaviourStrategy>;

    // Moves into range of the target an attack would hurt most and strikes, or strikes what
    // is in reach; one target selector serves the whole tree.
    class DefaultAttackStrategy : public IBehaviourStrategy
    {
    public:
        DefaultAttackStrategy(Power::IPowerCalculatorService* power, int variability);
        NodePtr BuildTree() override;

    private:
        Power::IPowerCalculatorService* m_powerCalculator;
        std::shared_ptr<Brains::MostDamagedPowerUnitSelector> m_TargetSelector;
    };

    // Enemy archers first, in reach and then in range; then anybody.
    class RangedFirstAttackStrategy : public IBehaviourStrategy
    {
    public:
        NodePtr BuildTree() override;
    };

    class ClosestEnemyMovementStrategy : public IBehaviourStrategy
    {
    public:
        NodePtr BuildTree() override;
    };

    // Towards an enemy archer while there is one, else towards any enemy.
    class ClosestRangedEnemyMovementStrategy : public IBehaviourStrategy
    {
    public:
        NodePtr BuildTree() override;
    };

    class DefaultMovementStrategy : public IBehaviourStrategy
    {
    public:
        explicit DefaultMovementStrategy(std::shared_ptr<Brains::ICellSelector> cellSelector);
        NodePtr BuildTree() override;

    private:
        std::shared_ptr<Brains::ICellSelector> m_CellSelector;
    };

    // Fight; else wait when the condition says so; else flee.
    class FightWaitFlightStrategy : public IBehaviourStrategy
    {
    public:
        FightWaitFlightStrategy(StrategyPtr attackStrategy, StrategyPtr flightStrategy, GridConditionPtr waitCondition);
        NodePtr BuildTree() override;

    private:
        StrategyPtr m_AttackStrategy;
        StrategyPtr m_FlightStrategy;
        GridConditionPtr m_waitCondition;
    };

    // Cast then attack; else attack; else move. The attack tree is one node used twice.
    class CompositeStrategy : public IBehaviourStrategy
    {
    public:
        CompositeStrategy(StrategyPtr attackStrategy, StrategyPtr castStrategy, StrategyPtr movementStrategy);
        NodePtr BuildTree() override;

    private:
        StrategyPtr m_AttackStrategy;
        StrategyPtr m_CastStrategy;
        StrategyPtr m_GridMovementStrategy;
    };

    class CastingStrategy : public IBehaviourStrategy
    {
    public:
        CastingStrategy(GridConditionPtr castCondition, std::shared_ptr<Brains::ISpellSelector> spellSelector,
                        std::shared_ptr<Brains::ISpellTargetSelector> spellTargetSelector);
        NodePtr BuildTree() override;

    private:
        GridConditionPtr m_CastCondition;
        std::shared_ptr<Brains::ISpellSelector> m_SpellSelector;
        std::shared_ptr<Brains::ISpellTargetSelector> m_SpellTargetSelector;
    };

    struct SpellTypeSelector
    {
        std::shared_ptr<Brains::ISpellSelector> Selector;
        int Weight = 0;
    };

    // One weighted cast per spell kind; kinds of weight 0 or less are left out.
    class WeightedCastingStrategy : public IBehaviourStrategy
    {
    public:
        WeightedCastingStrategy(Power::IPowerCalculatorService* powerCalculator, RandomPtr random,
                                std::vector<SpellTypeSelector> spellTypes);
        NodePtr BuildTree() override;

    private:
        Power::IPowerCalculatorService* m_PowerCalculator;
        RandomPtr m_Random;
        std::vector<SpellTypeSelector> m_SpellTypes;
    };

    // Attack spells 6, buffs 2, any spell 1.
    class AttackCastingStrategy final : public WeightedCastingStrategy
    {
    public:
        AttackCastingStrategy(Power::IPowerCalculatorService* powerCalculator, RandomPtr random);
    };

    // Heals 5, buffs 2, any spell 1.
    class HealCastingStrategy final : public WeightedCastingStrategy
    {
    public:
        HealCastingStrategy(Power::IPowerCalculatorService* powerCalculator, RandomPtr random);
    };

    // Debuffs 5, buffs 5, any spell 1.
    class BuffDebuffCastingStrategy final : public WeightedCastingStrategy
    {
    public:
        BuffDebuffCastingStrategy(Power::IPowerCalculatorService* powerCalculator, RandomPtr random);
    };

    // Cast with a chance, then fight, wait early on or flee towards archers.
    class DefaultStrategy : public IBehaviourStrategy
    {
    public:
        DefaultStrategy(Power::IPowerCalculatorService* powerCalculator, float waitChance, float castChance);
        NodePtr BuildTree() override;

    private:
        Power::IPowerCalculatorService* m_PowerCalculator;
        float m_WaitChance;
        float m_CastChance;
    };

    // Designer data that makes a ready strategy.
    class BehaviourStrategySetup
    {
    public:
        virtual ~BehaviourStrategySetup() = default;
        virtual StrategyPtr GetStrategy(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) = 0;
    };

    class CombatBehaviourStrategySetup : public BehaviourStrategySetup
    {
    public:
        float WaitChance = 0.0f;
        StrategyPtr GetStrategy(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
    };

    struct SpellTypeWeight
    {
        Scripts::Runtime::Spells::SpellType Type = Scripts::Runtime::Spells::SpellType::Attack;
        int Weight = 0;
    };

    class CastingBehaviourStrategySetup : public BehaviourStrategySetup
    {
    public:
        std::vector<SpellTypeWeight> SpellWeights;
        StrategyPtr GetStrategy(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
    };
} // namespace Scripts::AI::BehaviourTree
