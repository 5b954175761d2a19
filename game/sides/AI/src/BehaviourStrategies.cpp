/*
 * Assembles the behaviour trees that decide what a unit does in its turn. Each strategy's
 * BuildTree returns nodes made of conditions and actions, and the composite strategies join the
 * trees of the strategies they hold. The order of children is the order of preference: a Selector
 * goes on to its next child when one fails, and a Sequence stops at the first failure. The setup
 * classes at the end take services from the game context and choose which strategy to create.
 */
#include "game/AI/BehaviourTree/Strategies.h"

#include "game/AI/Brains/CellSelectors.h"
#include "game/AI/Brains/GameActions.h"
#include "game/AI/Brains/GridConditions.h"
#include "game/AI/Brains/MostDamagedPowerUnitSelector.h"
#include "game/AI/Brains/SpellSelectors.h"
#include "game/AI/Brains/SpellTargetSelectors.h"
#include "game/AI/Brains/TargetUnitSelectors.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/IUnit.h"
#include "game/Units/UnitType.h"
#include "game/Utils/VeyraRandom.h"

namespace Scripts::AI::BehaviourTree
{
    using namespace Scripts::AI::Brains;
    using Scripts::Runtime::Rewards::ConditionType;
    using Scripts::Runtime::Spells::SpellType;

    namespace
    {
        // Returns the base pointer type, so nodes of different classes can stand together in one
        // braced list of NodePtr.
        template <typename T, typename... Args> NodePtr Make(Args&&... args)
        {
            return std::make_shared<T>(std::forward<Args>(args)...);
        }

        // Ties an action to the condition that must hold for it. The weight has meaning for a
        // weighted parent; callers in this file leave it at 1 because their parents go by order.
        NodePtr When(GridConditionPtr condition, GameActionPtr action, int weight = 1)
        {
            return std::make_shared<ConditionActionNode>(std::move(condition), std::move(action), weight);
        }

        // Built from the inside out: the closest-cell selector is handed to the fewest-threats
        // selector, and that one to the archer-blocking selector. The nesting order is part of the
        // behaviour, so swapping layers changes which cell is chosen.
        std::shared_ptr<ICellSelector> AttackPositionSelector()
        {
            return std::make_shared<BlockingNearbyArcherAttackCellSelector>(
                std::make_shared<FewestPossibleThreatsCellSelector>(std::make_shared<ClosestCellSelector>()));
        }

        // All three parts are joined with And, so a unit waits only if the turn limit, the chance
        // and the threat after moving all agree. One that does not hold is enough to send the tree
        // on to its next option.
        GridConditionPtr WaitCondition(float waitChance)
        {
            return std::make_shared<CompositeGridCondition>(
                ConditionType::And,
                std::vector<std::shared_ptr<IGridCondition>>{std::make_shared<MaxTurnGridCondition>(2),
                                                             std::make_shared<ShouldWaitCondition>(waitChance),
                                                             std::make_shared<WillMovePutMeInRangeCondition>()});
        }

        // Has the signature that EnemyExistsGridCondition takes as its test. A missing unit or
        // type counts as not ranged.
        bool IsRangedUnit(External_Assets::HexCombat::Scripts::Core::IUnit* unit)
        {
            const auto* kind = unit != nullptr ? unit->UnitType() : nullptr;
            return kind != nullptr && kind->Ranged;
        }
    } // namespace

    // One target selector is created here and shared by the move and attack nodes of the tree. The
    // power service is a borrowed raw pointer and must outlive the strategy and its trees.
    DefaultAttackStrategy::DefaultAttackStrategy(Power::IPowerCalculatorService* power, int variability)
        : m_powerCalculator(power), m_TargetSelector(std::make_shared<MostDamagedPowerUnitSelector>(power, variability))
    {
    }

    // Prefers to move to a target in range and then attack it. If that sequence fails, for example
    // because nothing is in range or the move cannot be made, the second branch attacks an enemy
    // that is already nearby.
    NodePtr DefaultAttackStrategy::BuildTree()
    {
        const auto positions = AttackPositionSelector();
        return Make<Selector>(std::vector<NodePtr>{
            Make<Sequence>(
                std::vector<NodePtr>{When(std::make_shared<UnitHaveTargetInRange>(),
                                          std::make_shared<MoveToTargetInRange>(m_TargetSelector, positions)),
                                     Make<ActionNode>(std::make_shared<AttackNearbyTarget>(m_TargetSelector))}),
            When(std::make_shared<UnitHaveNearbyTargets>(), std::make_shared<AttackNearbyTarget>(m_TargetSelector))});
    }

    // Four branches in falling preference: attack a ranged enemy nearby, move to a ranged enemy in
    // range and attack it, attack any enemy nearby, move to any enemy in range and attack it.
    // Unlike the default attack, nearby enemies come before moving within each kind. The ranged
    // branches must stay in front, since the later ones accept enemies of all types.
    NodePtr RangedFirstAttackStrategy::BuildTree()
    {
        const auto positions = AttackPositionSelector();
        return Make<Selector>(std::vector<NodePtr>{
            When(std::make_shared<UnitHaveRangedTargetNearby>(),
                 std::make_shared<AttackNearbyTarget>(std::make_shared<RandomRangedEnemyTargetSelector>())),
            Make<Sequence>(std::vector<NodePtr>{
                When(std::make_shared<UnitHaveRangedTargetInRange>(),
                     std::make_shared<MoveToTargetInRange>(std::make_shared<RandomRangedEnemyTargetSelector>(),
                                                           positions)),
                Make<ActionNode>(
                    std::make_shared<AttackNearbyTarget>(std::make_shared<RandomRangedEnemyTargetSelector>()))}),
            When(std::make_shared<UnitHaveNearbyTargets>(),
                 std::make_shared<AttackNearbyTarget>(std::make_shared<RandomEnemyTargetUnitSelector>())),
            Make<Sequence>(std::vector<NodePtr>{When(std::make_shared<UnitHaveTargetInRange>(),
                                                     std::make_shared<MoveToTargetInRange>(
                                                         std::make_shared<RandomEnemyTargetUnitSelector>(), positions)),
                                                Make<ActionNode>(std::make_shared<AttackNearbyTarget>(
                                                    std::make_shared<RandomEnemyTargetUnitSelector>()))})});
    }

    // Has no condition in front of the action, so it can serve as the last resort of a larger
    // tree.
    NodePtr ClosestEnemyMovementStrategy::BuildTree()
    {
        return Make<ActionNode>(std::make_shared<MoveToCellInRange>(
            std::make_shared<ClosestToTargetCellSelector>(std::make_shared<RandomEnemyTargetUnitSelector>())));
    }

    NodePtr ClosestRangedEnemyMovementStrategy::BuildTree()
    {
        // Goes after ranged enemies while there are some and otherwise falls back to the general
        // movement tree. The temporary strategy may vanish after the call because the returned
        // nodes hold what they need through shared pointers.
        return Make<Selector>(
            std::vector<NodePtr>{When(std::make_shared<EnemyExistsGridCondition>(IsRangedUnit),
                                      std::make_shared<MoveToCellInRange>(std::make_shared<ClosestToTargetCellSelector>(
                                          std::make_shared<RandomRangedEnemyTargetSelector>()))),
                                 ClosestEnemyMovementStrategy().BuildTree()});
    }

    DefaultMovementStrategy::DefaultMovementStrategy(std::shared_ptr<ICellSelector> cellSelector)
        : m_CellSelector(std::move(cellSelector))
    {
    }

    // The selector is shared with the node, so trees built from this strategy use the same
    // instance.
    NodePtr DefaultMovementStrategy::BuildTree()
    {
        return Make<ActionNode>(std::make_shared<MoveToCellInRange>(m_CellSelector));
    }

    FightWaitFlightStrategy::FightWaitFlightStrategy(StrategyPtr attackStrategy, StrategyPtr flightStrategy,
                                                     GridConditionPtr waitCondition)
        : m_AttackStrategy(std::move(attackStrategy)), m_FlightStrategy(std::move(flightStrategy)),
          m_waitCondition(std::move(waitCondition))
    {
    }

    // Waiting comes between attack and flight: it is considered once the attack tree has failed,
    // and it keeps the unit from moving if its condition holds.
    NodePtr FightWaitFlightStrategy::BuildTree()
    {
        NodePtr attack = m_AttackStrategy->BuildTree();
        NodePtr wait = When(m_waitCondition, std::make_shared<WaitAction>());
        NodePtr flight = m_FlightStrategy->BuildTree();
        return Make<Selector>(std::vector<NodePtr>{attack, wait, flight});
    }

    CompositeStrategy::CompositeStrategy(StrategyPtr attackStrategy, StrategyPtr castStrategy,
                                         StrategyPtr movementStrategy)
        : m_AttackStrategy(std::move(attackStrategy)), m_CastStrategy(std::move(castStrategy)),
          m_GridMovementStrategy(std::move(movementStrategy))
    {
    }

    // Tries cast followed by attack, then attack alone, then movement. If the cast fails, the
    // second branch still lets the unit attack. If the cast succeeds and the attack fails, attack
    // is tried once more before movement.
    NodePtr CompositeStrategy::BuildTree()
    {
        NodePtr attack = m_AttackStrategy->BuildTree();
        NodePtr cast = m_CastStrategy->BuildTree();
        NodePtr movement = m_GridMovementStrategy->BuildTree();
        // The same attack node is placed in two branches, so any state it keeps is shared between
        // them.
        return Make<Selector>(
            std::vector<NodePtr>{Make<Sequence>(std::vector<NodePtr>{cast, attack}), attack, movement});
    }

    CastingStrategy::CastingStrategy(GridConditionPtr castCondition, std::shared_ptr<ISpellSelector> spellSelector,
                                     std::shared_ptr<ISpellTargetSelector> spellTargetSelector)
        : m_CastCondition(std::move(castCondition)), m_SpellSelector(std::move(spellSelector)),
          m_SpellTargetSelector(std::move(spellTargetSelector))
    {
    }

    // The cast is a single conditional node. When the condition fails the node fails, and the
    // parent tree goes on without a spell.
    NodePtr CastingStrategy::BuildTree()
    {
        return When(m_CastCondition, std::make_shared<SpellCastAction>(m_SpellSelector, m_SpellTargetSelector));
    }

    WeightedCastingStrategy::WeightedCastingStrategy(Power::IPowerCalculatorService* powerCalculator, RandomPtr random,
                                                     std::vector<SpellTypeSelector> spellTypes)
        : m_PowerCalculator(powerCalculator), m_Random(std::move(random)), m_SpellTypes(std::move(spellTypes))
    {
    }

    // Makes one branch per spell type, each guarded by a check that its selector has a castable
    // spell. The same selector goes into the check and the cast, so both ask about the same kind
    // of spell.
    NodePtr WeightedCastingStrategy::BuildTree()
    {
        std::vector<WeightedSelector::WeightedNodePtr> nodes;
        // Entries with a weight of zero or less get no node. Weights of 5, 0 and 1 give two
        // branches; if no weight is positive, the selector is created without children.
        for (const auto& entry : m_SpellTypes)
            if (entry.Weight > 0)
                nodes.push_back(std::make_shared<ConditionActionNode>(
                    std::make_shared<HaveCastableSpell>(entry.Selector),
                    std::make_shared<SpellCastAction>(
                        entry.Selector, std::make_shared<SpellTypeSpellTargetSelector>(m_PowerCalculator)),
                    entry.Weight));
        return std::make_shared<WeightedSelector>(m_Random, std::move(nodes));
    }

    // Attack spells carry 6 of a total weight of 9, buffs 2 and the random choice 1. The random
    // selector is an entry of its own and not a fallback for the others.
    AttackCastingStrategy::AttackCastingStrategy(Power::IPowerCalculatorService* powerCalculator, RandomPtr random)
        : WeightedCastingStrategy(powerCalculator, std::move(random),
                                  {{std::make_shared<AttackSpellSelector>(), 6},
                                   {std::make_shared<BuffSpellSelector>(), 2},
                                   {std::make_shared<RandomSpellSelector>(), 1}})
    {
    }

    // Same scheme with healing in front: weights 5, 2 and 1 out of 8.
    HealCastingStrategy::HealCastingStrategy(Power::IPowerCalculatorService* powerCalculator, RandomPtr random)
        : WeightedCastingStrategy(powerCalculator, std::move(random),
                                  {{std::make_shared<HealSpellSelector>(), 5},
                                   {std::make_shared<BuffSpellSelector>(), 2},
                                   {std::make_shared<RandomSpellSelector>(), 1}})
    {
    }

    // Debuffs and buffs weigh the same, 5 each out of 11, which leaves 1 for a random spell.
    BuffDebuffCastingStrategy::BuffDebuffCastingStrategy(Power::IPowerCalculatorService* powerCalculator,
                                                         RandomPtr random)
        : WeightedCastingStrategy(powerCalculator, std::move(random),
                                  {{std::make_shared<DebuffSpellSelector>(), 5},
                                   {std::make_shared<BuffSpellSelector>(), 5},
                                   {std::make_shared<RandomSpellSelector>(), 1}})
    {
    }

    DefaultStrategy::DefaultStrategy(Power::IPowerCalculatorService* powerCalculator, float waitChance,
                                     float castChance)
        : m_PowerCalculator(powerCalculator), m_WaitChance(waitChance), m_CastChance(castChance)
    {
    }

    // Combines casting, fighting, waiting and moving in one tree. The fight strategy already ends
    // in movement, so after a successful cast the unit can still attack, wait or move within the
    // same sequence.
    NodePtr DefaultStrategy::BuildTree()
    {
        // Used twice, as the last step of the fight and as the final movement branch. BuildTree
        // runs for each use, so the two places get separate nodes.
        auto flight = std::make_shared<ClosestRangedEnemyMovementStrategy>();
        auto attack = std::make_shared<DefaultAttackStrategy>(m_PowerCalculator, 1);
        auto fight = std::make_shared<FightWaitFlightStrategy>(attack, flight, WaitCondition(m_WaitChance));
        auto cast = std::make_shared<CastingStrategy>(
            std::make_shared<ShouldCastCondition>(m_CastChance), std::make_shared<RandomSpellSelector>(),
            std::make_shared<SpellTypeSpellTargetSelector>(m_PowerCalculator));
        // The composite is needed only while the tree is being built; the returned nodes do not
        // refer back to it.
        return CompositeStrategy(fight, cast, flight).BuildTree();
    }

    // Sets up attack, wait and movement without any casting. The wait chance comes from the setup
    // object and is copied into the condition, so later changes to it do not affect a strategy
    // already handed out.
    StrategyPtr CombatBehaviourStrategySetup::GetStrategy(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        Power::IPowerCalculatorService* power = context.ServiceLocator().Get<Power::IPowerCalculatorService>();
        return std::make_shared<FightWaitFlightStrategy>(std::make_shared<DefaultAttackStrategy>(power, 1),
                                                         std::make_shared<ClosestRangedEnemyMovementStrategy>(),
                                                         WaitCondition(WaitChance));
    }

    // Produces a strategy that only casts, so attacking and moving have to come from elsewhere in
    // the tree. The random service is wrapped with an empty deleter, so releasing the last pointer
    // does not destroy it, and the service must outlive the strategy. If there is no such service,
    // a null random is passed on.
    StrategyPtr CastingBehaviourStrategySetup::GetStrategy(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        Power::IPowerCalculatorService* power = context.ServiceLocator().Get<Power::IPowerCalculatorService>();
        Scripts::Runtime::Utils::IRandomService* service =
            context.ServiceLocator().Get<Scripts::Runtime::Utils::IRandomService>();
        // The service belongs to the container; the strategy only borrows it.
        RandomPtr random =
            service != nullptr ? RandomPtr(service, [](Korvel::Framework::Core::Randomization::IRandom*) {}) : nullptr;
        // Each configured weight gets its own selector limited to that one spell type, which keeps
        // the weights separate per type. Entries that are not positive are still copied here and
        // are dropped later in BuildTree.
        std::vector<SpellTypeSelector> selectors;
        for (const auto& weight : SpellWeights)
            selectors.push_back(
                {std::make_shared<SpellTypeSpellSelector>(std::vector<SpellType>{weight.Type}), weight.Weight});
        return std::make_shared<WeightedCastingStrategy>(power, random, std::move(selectors));
    }
} // namespace Scripts::AI::BehaviourTree
