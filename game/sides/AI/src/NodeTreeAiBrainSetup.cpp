/*
 * Carries a data asset's AI settings into a behaviour-tree brain. GetAIBrain builds the brain from
 * this setup, and SetupBlackboard writes the chances and strategy graphs into a tree instance's
 * blackboard under the BlackboardConstants names. RegisterNodeTreeAiBrainSetup makes the asset
 * type known to the engine.
 */
#include "game/AI/NodeTree/NodeTreeAiBrainSetup.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/bt/GraphOwner.h"
#include "game/AI/NodeTree/BlackboardConstants.h"
#include "game/AI/NodeTree/GraphKinds.h"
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
        // Both chances are written unconditionally, replacing whatever the blackboard held under
        // those names, unlike the graph overrides below.
        blackboard.SetValue(BlackboardConstants::WaitChance, WaitChance);
        blackboard.SetValue(BlackboardConstants::CastChance, CastChance);
        // An override whose file cannot be used (logged by its link) leaves the graph's own.
        const auto setOverride = [&blackboard](const char* name, const Engine::Bt::GraphLink& link)
        {
            if (const Engine::Bt::GraphRef& graph = link.Get(); graph != nullptr)
                blackboard.SetValue(name, graph);
        };
        setOverride(BlackboardConstants::WaitingStrategy, WaitTreeOverride);
        setOverride(BlackboardConstants::CastingStrategy, CastingStrategyOverride);
        setOverride(BlackboardConstants::AttackingStrategy, AttackStrategyOverride);
        setOverride(BlackboardConstants::MovingStrategy, MovementStrategyOverride);
    }

    // Nothing is applied to the owner; the settings handled here travel through the blackboard.
    void NodeTreeAiBrainSetup::SetupAgent(TestableBehaviourTreeOwner&) {}

    void RegisterNodeTreeAiBrainSetup()
    {
        RegisterGraphKinds();
        // The check lets this function be called more than once without registering the asset type
        // a second time.
        if (!Engine::DataAssetTypes::IsRegistered("NodeTreeAiBrainSetup"))
            Engine::DataAssetTypes::Register<NodeTreeAiBrainSetup>("NodeTreeAiBrainSetup");
    }
} // namespace Scripts::AI::NodeTree
