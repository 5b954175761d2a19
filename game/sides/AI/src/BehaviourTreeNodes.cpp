/*
 * Evaluates a decision tree against one battle context. Leaves do not run their action; they queue
 * it on the context through AddAction and report Success, or Fail when the context or the
 * condition does not fit. Composite nodes hand the same context down to their children and fold
 * the children's results into one, kept in m_NodeState and returned. Actions already queued are
 * not taken back when a later node fails.
 */
#include "game/AI/BehaviourTree/Nodes.h"

#include "engine/core/Random.h"
#include "framework/Core/Randomization/IRandom.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/AI/Brains/IGameAction.h"
#include "game/AI/Brains/IGridCondition.h"

#include <algorithm>

namespace Scripts::AI::BehaviourTree
{
    ActionNode::ActionNode(GameActionPtr action) : m_Action(std::move(action)) {}

    NodeState ActionNode::Evaluate(ITreeContext* context)
    {
        auto* battle = dynamic_cast<BattleTreeContext*>(context);
        if (battle == nullptr)
            return NodeState::Fail;
        battle->AddAction(m_Action);
        return NodeState::Success;
    }

    ConditionActionNode::ConditionActionNode(GridConditionPtr condition, GameActionPtr action, int weight)
        : m_Condition(std::move(condition)), m_Action(std::move(action)), m_Weight(weight)
    {
    }

    NodeState ConditionActionNode::Evaluate(ITreeContext* context)
    {
        auto* battle = dynamic_cast<BattleTreeContext*>(context);
        // The null checks must come first: || stops at the first true operand, so the condition
        // only runs with a battle to look at.
        if (battle == nullptr || battle->BattleContext == nullptr || !m_Condition->Evaluate(*battle->BattleContext))
            return NodeState::Fail;
        battle->AddAction(m_Action);
        return NodeState::Success;
    }

    Selector::Selector(std::vector<NodePtr> nodes) : m_Nodes(std::move(nodes)) {}

    NodeState Selector::Evaluate(ITreeContext* context)
    {
        for (const auto& node : m_Nodes)
            if (node->Evaluate(context) == NodeState::Success)
                return m_NodeState = NodeState::Success;
        return m_NodeState = NodeState::Fail;
    }

    Sequence::Sequence(std::vector<NodePtr> nodes) : m_Nodes(std::move(nodes)) {}

    NodeState Sequence::Evaluate(ITreeContext* context)
    {
        // Stops at the first Fail, but actions queued by the children before it stay on the
        // context. An empty list gives Success, where an empty Selector gives Fail.
        for (const auto& node : m_Nodes)
            if (node->Evaluate(context) == NodeState::Fail)
                return m_NodeState = NodeState::Fail;
        return m_NodeState = NodeState::Success;
    }

    WeightedSelector::WeightedSelector(std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> random,
                                       std::vector<WeightedNodePtr> nodes)
        : m_Nodes(std::move(nodes)), m_Random(std::move(random))
    {
    }

    NodeState WeightedSelector::Evaluate(ITreeContext* context)
    {
        const auto* tree = dynamic_cast<BattleTreeContext*>(context);
        const auto* battle = tree != nullptr ? tree->BattleContext : nullptr;
        // Failed picks are removed from this copy, so m_Nodes keeps its full list for the next
        // call.
        std::vector<WeightedNodePtr> working = m_Nodes;
        while (!working.empty())
        {
            // Summed anew each round, since the span to draw from shrinks with every node removed.
            int total = 0;
            for (const auto& node : working)
                total += node->Weight();
            WeightedNodePtr picked = PickupNode(working, total, battle);
            if (picked->Evaluate(context) == NodeState::Success)
                return m_NodeState = NodeState::Success;
            working.erase(std::find(working.begin(), working.end(), picked));
        }
        return m_NodeState = NodeState::Fail;
    }

    int32_t WeightedSelector::Draw(const External_Assets::HexCombat::Scripts::Core::BattleContext* battle, int32_t from,
                                   int32_t to) const
    {
        if (battle != nullptr)
            return ::Scripts::AI::Brains::DecisionDraws::Range(*battle, m_Random.get(), from, to);
        return m_Random != nullptr ? m_Random->Range(from, to) : Engine::Random::Range(from, to);
    }

    WeightedSelector::WeightedNodePtr WeightedSelector::PickupNode(
        const std::vector<WeightedNodePtr>& nodes, int total,
        const External_Assets::HexCombat::Scripts::Core::BattleContext* battle)
    {
        // With weights 3 and 1 the total is 4: draws 0 to 2 pick the first node, and draw 3
        // becomes 0 after the subtraction and picks the second.
        int draw = Draw(battle, 0, total);
        for (const auto& node : nodes)
        {
            // Strictly greater: draws 0 to w-1 of the remaining span belong to a node of weight w.
            if (node->Weight() > draw)
                return node;
            draw -= node->Weight();
        }
        // Reached when no weight exceeded the draw, as when every weight is 0; the remaining nodes
        // then share the chance equally. The upper bound has to be exclusive, since size() is not
        // a valid index.
        return nodes[static_cast<size_t>(Draw(battle, 0, static_cast<int32_t>(nodes.size())))];
    }
} // namespace Scripts::AI::BehaviourTree
