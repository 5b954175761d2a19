#pragma once

#include "framework/Core/Randomization/IRandom.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
}

namespace Scripts::AI::Brains
{
    class IGameAction;
    class IGridCondition;
} // namespace Scripts::AI::Brains

// A behaviour tree written in code. Evaluating it does not act: the reached nodes append the
// game actions they stand for to the tree context, in order, for whoever evaluates the tree
// to perform.
namespace Scripts::AI::BehaviourTree
{
    enum class NodeState
    {
        Success = 0,
        Fail = 1,
    };

    class ITreeContext
    {
    public:
        virtual ~ITreeContext() = default;
    };

    class INode
    {
    public:
        virtual ~INode() = default;
        // The context may be none.
        virtual NodeState Evaluate(ITreeContext* context) = 0;
    };

    class IWeightedNode : public virtual INode
    {
    public:
        virtual int Weight() const = 0;
    };

    class Node : public virtual INode
    {
    protected:
        // The last result of a composite node.
        NodeState m_NodeState = NodeState::Fail;
    };

    using NodePtr = std::shared_ptr<Node>;
    using GameActionPtr = std::shared_ptr<Scripts::AI::Brains::IGameAction>;
    using GridConditionPtr = std::shared_ptr<Scripts::AI::Brains::IGridCondition>;

    // The actions collected for the playing unit during one evaluation.
    class BattleTreeContext : public ITreeContext
    {
    public:
        // Set by the evaluating brain.
        External_Assets::HexCombat::Scripts::Core::BattleContext* BattleContext = nullptr;

        const std::vector<GameActionPtr>& Actions() const { return m_TurnActions; }
        void AddAction(GameActionPtr action) { m_TurnActions.push_back(std::move(action)); }
        // Empties the list before each evaluation.
        void OnNewTurn() { m_TurnActions.clear(); }

    private:
        std::vector<GameActionPtr> m_TurnActions;
    };

    // Always collects its action (in a battle tree context).
    class ActionNode : public Node
    {
    public:
        explicit ActionNode(GameActionPtr action);
        NodeState Evaluate(ITreeContext* context) override;

    private:
        GameActionPtr m_Action;
    };

    // Collects its action when the condition holds.
    class ConditionActionNode : public Node, public IWeightedNode
    {
    public:
        ConditionActionNode(GridConditionPtr condition, GameActionPtr action, int weight);
        NodeState Evaluate(ITreeContext* context) override;
        int Weight() const override { return m_Weight; }
        void SetWeight(int weight) { m_Weight = weight; }

    private:
        GridConditionPtr m_Condition;
        GameActionPtr m_Action;
        int m_Weight;
    };

    // The first child that succeeds; fails when none does.
    class Selector : public Node
    {
    public:
        explicit Selector(std::vector<NodePtr> nodes);
        NodeState Evaluate(ITreeContext* context) override;

    private:
        std::vector<NodePtr> m_Nodes;
    };

    // Every child in order, failing at the first that fails (what the earlier ones collected
    // stays).
    class Sequence : public Node
    {
    public:
        explicit Sequence(std::vector<NodePtr> nodes);
        NodeState Evaluate(ITreeContext* context) override;

    private:
        std::vector<NodePtr> m_Nodes;
    };

    // Tries its nodes in a random order weighted by their weights, each at most once, until
    // one succeeds. Each node wins exactly its weight's share of first picks.
    class WeightedSelector : public Node
    {
    public:
        using WeightedNodePtr = std::shared_ptr<IWeightedNode>;

        // Draws from the evaluated battle's own stream; `random` (none: the engine's global
        // one) stands in only for a battle built without preparation or no battle at all.
        WeightedSelector(std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> random,
                         std::vector<WeightedNodePtr> nodes);
        NodeState Evaluate(ITreeContext* context) override;

    private:
        WeightedNodePtr PickupNode(const std::vector<WeightedNodePtr>& nodes, int total,
                                   const External_Assets::HexCombat::Scripts::Core::BattleContext* battle);
        int32_t Draw(const External_Assets::HexCombat::Scripts::Core::BattleContext* battle, int32_t from,
                     int32_t to) const;

        std::vector<WeightedNodePtr> m_Nodes;
        std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> m_Random;
    };
} // namespace Scripts::AI::BehaviourTree
