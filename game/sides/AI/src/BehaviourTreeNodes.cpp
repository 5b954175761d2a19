#include "game/AI/BehaviourTree/Nodes.h"

#include "engine/core/Random.h"
#include "game/AI/Brains/IGameAction.h"
#include "game/AI/Brains/IGridCondition.h"
#include "game/Utils/VeyraRandom.h"

#include <algorithm>

namespace Scripts::AI::BehaviourTree
{
    std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> WeightedSelector::s_Random;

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
        for (const auto& node : m_Nodes)
            if (node->Evaluate(context) == NodeState::Fail)
                return m_NodeState = NodeState::Fail;
        return m_NodeState = NodeState::Success;
    }

    WeightedSelector::WeightedSelector(std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> random,
                                       std::vector<WeightedNodePtr> nodes)
        : m_Nodes(std::move(nodes))
    {
        s_Random = random != nullptr ? std::move(random) : std::make_shared<Scripts::Runtime::Utils::VeyraRandom>();
    }

    void WeightedSelector::ResetSharedRandom()
    {
        s_Random.reset();
    }

    NodeState WeightedSelector::Evaluate(ITreeContext* context)
    {
        std::vector<WeightedNodePtr> working = m_Nodes;
        while (!working.empty())
        {
            int total = 0;
            for (const auto& node : working)
                total += node->Weight();
            WeightedNodePtr picked = PickupNode(working, total);
            if (picked->Evaluate(context) == NodeState::Success)
                return m_NodeState = NodeState::Success;
            working.erase(std::find(working.begin(), working.end(), picked));
        }
        return m_NodeState = NodeState::Fail;
    }

    WeightedSelector::WeightedNodePtr WeightedSelector::PickupNode(const std::vector<WeightedNodePtr>& nodes, int total)
    {
        if (s_Random == nullptr)
            s_Random = std::make_shared<Scripts::Runtime::Utils::VeyraRandom>();
        int draw = s_Random->Range(0, total);
        for (const auto& node : nodes)
        {
            // Strictly greater: draws 0 to w-1 of the remaining span belong to a node of weight w.
            if (node->Weight() > draw)
                return node;
            draw -= node->Weight();
        }
        return nodes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(nodes.size())))];
    }
} // namespace Scripts::AI::BehaviourTree
