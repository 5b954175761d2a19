/*
 * Turns the set-up into a brain and copies its tuning into a graph instance's blackboard. Only the
 * blackboard step has logic: both chances are written unconditionally, a sub-tree only when it is
 * set.
 */
#include "game/AI/NodeTree/NodeTreeAiBrainSetup.h"

#include "engine/bt/GraphOwner.h"
#include "game/AI/NodeTree/BlackboardConstants.h"
#include "game/AI/NodeTree/TavrelBehaviourBrain.h"

namespace Scripts::AI::NodeTree
{
    std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> NodeTreeAiBrainSetup::GetAIBrain(
        Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        return std::make_shared<TavrelBehaviourBrain>(context, *this);
    }

    void NodeTreeAiBrainSetup::SetupBlackboard(Engine::Bt::GraphInstance& treeInstance)
    {
        Engine::Bt::Blackboard& blackboard = treeInstance.GetBlackboard();
        blackboard.SetValue(BlackboardConstants::WaitChance, WaitChance);
        blackboard.SetValue(BlackboardConstants::CastChance, CastChance);
        // An unset override is skipped, not written as null, so the value already under that key
        // stays. The four checks are independent of one another.
        if (WaitTreeOverride != nullptr)
            blackboard.SetValue(BlackboardConstants::WaitingStrategy, WaitTreeOverride);
        if (CastingStrategyOverride != nullptr)
            blackboard.SetValue(BlackboardConstants::CastingStrategy, CastingStrategyOverride);
        if (AttackStrategyOverride != nullptr)
            blackboard.SetValue(BlackboardConstants::AttackingStrategy, AttackStrategyOverride);
        if (MovementStrategyOverride != nullptr)
            blackboard.SetValue(BlackboardConstants::MovingStrategy, MovementStrategyOverride);
    }

    // Empty by default, so a derived set-up need not call it.
    void NodeTreeAiBrainSetup::SetupAgent(TestableBehaviourTreeOwner&) {}
} // namespace Scripts::AI::NodeTree
